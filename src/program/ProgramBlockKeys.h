#pragma once

#include "protocol/IndexedKeys.h"

#include <juce_core/juce_core.h>

/* Keys of the Program blocks' own trees. A block that the image repeats (a sequencer
   row, a CC sequencer row, a parameter item) keeps each copy's fields under its stems with
   the copy's name or index added: "notearprowversmaj", "ccrowenabled2", "vtype5". */
namespace ProgramBlockKeys
{
// The Prog block ("numlayers" is the Program's key) and its twelve MIDI bytes.
inline const juce::Identifier progversmaj { "progversmaj" };
inline const juce::Identifier progversmin { "progversmin" };
inline const juce::Identifier progtag { "progtag" };
inline const juce::Identifier format { "format" };
inline const juce::Identifier progflagbit5 { "progflagbit5" };
inline const IndexedKeys midi { "midi" };

// The common header's versions and channel, its texts, each beside the bytes it was read
// from, and its keyword count.
inline const juce::Identifier comversmaj { "comversmaj" };
inline const juce::Identifier comversmin { "comversmin" };
inline const juce::Identifier rechannel { "rechannel" };
inline const juce::Identifier comheader { "comheader" };
inline const juce::Identifier comheaderbytes { "comheaderbytes" };
inline const juce::Identifier keywordlen { "keywordlen" };
inline const juce::Identifier keywords { "keywords" };
inline const juce::Identifier keywordbytes { "keywordbytes" };

// The sixteen reserved bytes after the Program's FX slots; the second common block's
// versions and the bytes it carries through (indexed from the end of the versions).
inline const IndexedKeys rfu { "rfu" };
inline const juce::Identifier com2versmaj { "com2versmaj" };
inline const juce::Identifier com2versmin { "com2versmin" };
inline const IndexedKeys com2bytes { "com2bytes" };

// The pads' blocks.
inline const juce::Identifier padsversmaj { "padsversmaj" };
inline const juce::Identifier padsversmin { "padsversmin" };
inline const juce::Identifier padsprogram { "padsprogram" };
inline const juce::Identifier padsauxfxsend { "padsauxfxsend" };
inline const juce::Identifier padsmode { "padsmode" };
inline const IndexedKeys padskeys { "padskeys" };
inline const juce::Identifier pad16tag { "pad16tag" };
inline const juce::Identifier pad16len { "pad16len" };
inline const juce::Identifier pad16param1 { "pad16param1" };
inline const juce::Identifier pad16controlbits { "pad16controlbits" };
inline const juce::Identifier pad16noter { "pad16noter" };
inline const juce::Identifier pad16velocityr { "pad16velocityr" };

// The 16-pad block keeps each pad's notes and velocities one key per column: the stem
// above, the pad, "c" and the column ("pad16noter3c5").
inline juce::Identifier padGridKey (const juce::Identifier& stem, int pad, int column)
{
    return juce::Identifier (stem.toString() + juce::String (pad) + "c" + juce::String (column));
}
inline const IndexedKeys pad16velmoder { "pad16velmoder" };

// The parameter list's counts and the Program's parse marker.
inline const juce::Identifier pnumitems { "pnumitems" };
inline const juce::Identifier vnumitems { "vnumitems" };
inline const juce::Identifier programparse { "programparse" };

// The arpeggiator block's own version, which chooses its layout.
inline const juce::Identifier arpversmaj { "arpversmaj" };
inline const juce::Identifier arpversmin { "arpversmin" };

// The arpeggiator.
inline const juce::Identifier arpegversmaj { "arpegversmaj" };
inline const juce::Identifier arpegversmin { "arpegversmin" };
inline const juce::Identifier arpeglowkey { "arpeglowkey" };
inline const juce::Identifier arpeghighkey { "arpeghighkey" };
inline const juce::Identifier arpeginitialstate { "arpeginitialstate" };
inline const juce::Identifier arpeglatchmode { "arpeglatchmode" };
inline const juce::Identifier arpegplayorder { "arpegplayorder" };
inline const juce::Identifier arpegglissando { "arpegglissando" };
inline const juce::Identifier arpegvelpattern { "arpegvelpattern" };
inline const juce::Identifier arpegclocksperbeat { "arpegclocksperbeat" };
inline const juce::Identifier arpegdurperbeat { "arpegdurperbeat" };
inline const juce::Identifier arpeginittempo { "arpeginittempo" };
inline const juce::Identifier arpegvelmode { "arpegvelmode" };
inline const juce::Identifier arpegvelfixed { "arpegvelfixed" };
inline const juce::Identifier arpegvelctrl { "arpegvelctrl" };
inline const juce::Identifier arpegnoteshift { "arpegnoteshift" };
inline const juce::Identifier arpegshiftlimit { "arpegshiftlimit" };
inline const juce::Identifier arpeglimitoption { "arpeglimitoption" };
inline const juce::Identifier arpegsimultaneous { "arpegsimultaneous" };
inline const juce::Identifier arpegshiftmode { "arpegshiftmode" };
inline const juce::Identifier arpegnsynctype { "arpegnsynctype" };
inline const juce::Identifier arpegnsynctozone { "arpegnsynctozone" };
inline const juce::Identifier arpegnbeatspermeasure { "arpegnbeatspermeasure" };
inline const juce::Identifier arpegnsynctyperel { "arpegnsynctyperel" };
inline const juce::Identifier arpegnsynctozonerel { "arpegnsynctozonerel" };

// The step sequencer: its header (whose switch says whether the rows follow), the stems of
// each row's keys (after the row's name, "note", "vel", "dur" or "beat") and its length.
inline const juce::Identifier seqdurtagmaj { "seqdurtagmaj" };
inline const juce::Identifier seqdurtagmin { "seqdurtagmin" };
inline const juce::Identifier seqdurpattern { "seqdurpattern" };
inline const juce::Identifier seqstepseqon { "seqstepseqon" };
inline const juce::Identifier seqshifttag { "seqshifttag" };
inline const juce::Identifier seqshiftpattern { "seqshiftpattern" };
inline const juce::Identifier arprowversmaj { "arprowversmaj" };
inline const juce::Identifier arprowversmin { "arprowversmin" };
inline const juce::Identifier arprowunkmaj { "arprowunkmaj" };
inline const juce::Identifier arprowunkmin { "arprowunkmin" };
inline const juce::Identifier arpwownsteps { "arpwownsteps" };
inline const juce::Identifier arprowvalue { "arprowvalue" }; // the row's steps, as one run of bytes
inline const juce::Identifier arpseqlen { "arpseqlen" };

// The CC sequencer: its header (whose step count sizes the rows) and the stems of each
// row's keys (before the row's index).
inline const juce::Identifier ccseqtag { "ccseqtag" };
inline const juce::Identifier ccseqlen { "ccseqlen" };
inline const juce::Identifier ccseqversion { "ccseqversion" };
inline const juce::Identifier ccseqstate { "ccseqstate" };
inline const juce::Identifier ccseqtempo { "ccseqtempo" };
inline const juce::Identifier ccseqbeatsperclock { "ccseqbeatsperclock" };
inline const juce::Identifier ccseqnumsteps { "ccseqnumsteps" };
inline const juce::Identifier ccseqmididestination { "ccseqmididestination" };
inline const juce::Identifier ccseqsynctype { "ccseqsynctype" };
inline const juce::Identifier ccseqrfu1 { "ccseqrfu1" };
inline const juce::Identifier ccseqrfu2 { "ccseqrfu2" };
inline const juce::Identifier ccseqrfu3 { "ccseqrfu3" };
inline const juce::Identifier ccseqrfu4 { "ccseqrfu4" };
inline const juce::Identifier ccrowenabled { "ccrowenabled" };
inline const juce::Identifier ccrowmidicc { "ccrowmidicc" };
inline const juce::Identifier ccrowalgo { "ccrowalgo" };
inline const juce::Identifier ccrowscale { "ccrowscale" };
inline const juce::Identifier ccrowoffset { "ccrowoffset" };
inline const juce::Identifier ccrowmodscale { "ccrowmodscale" };
inline const juce::Identifier ccrowmodoffset { "ccrowmodoffset" };
inline const juce::Identifier ccrowrfu1 { "ccrowrfu1" };
inline const juce::Identifier ccrowrfu2 { "ccrowrfu2" };
inline const juce::Identifier ccrowrfu3 { "ccrowrfu3" };
inline const juce::Identifier ccrowrfu4 { "ccrowrfu4" };
inline const IndexedKeys ccrowstep { "ccrowstep" }; // a row's steps, as one run of bytes

// The parameter list's versions, the VPS block's versions and the stems of each item's keys
// (before the item's index).
inline const juce::Identifier pinfoversmaj { "pinfoversmaj" };
inline const juce::Identifier pinfoversmin { "pinfoversmin" };
inline const juce::Identifier vpsversmaj { "vpsversmaj" };
inline const juce::Identifier vpsversmin { "vpsversmin" };
inline const juce::Identifier vtype { "vtype" };
inline const juce::Identifier vdestination { "vdestination" };
inline const juce::Identifier vvalue { "vvalue" };
inline const juce::Identifier vcontrol { "vcontrol" };

// The VPS items past the Parameters window's rows, which nothing shows, as their bytes.
inline const juce::Identifier vpstailbytes { "vpstailbytes" };
} // namespace ProgramBlockKeys
