#include "ProgramImages.h"

namespace ProgramImages
{
namespace
{
    /** Writes a block's fields by name: each takes the value a test gave for its name, else
    its own default, a number distinct from its neighbours'. */
    class NamedFields
    {
    public:
        NamedFields (ImageBuilder& imageToWrite, const FieldValues& valuesToUse)
            : image (imageToWrite), values (valuesToUse) {}

        juce::int64 valueOf (const std::string& name, juce::int64 fallback) const
        {
            const auto found = values.find (name);
            return found != values.end() ? found->second : fallback;
        }

        NamedFields& u8 (const std::string& name) { return u8 (name, nextDefault()); }
        NamedFields& u16 (const std::string& name) { return u16 (name, nextDefault() * 0x0101); }
        NamedFields& u32 (const std::string& name) { return u32 (name, nextDefault() * 0x01010101); }

        NamedFields& u8 (const std::string& name, juce::int64 fallback)
        {
            image.u8 (name, static_cast<int> (valueOf (name, fallback)));
            return *this;
        }

        NamedFields& u16 (const std::string& name, juce::int64 fallback)
        {
            image.u16 (name, static_cast<int> (valueOf (name, fallback)));
            return *this;
        }

        NamedFields& u32 (const std::string& name, juce::int64 fallback)
        {
            image.u32 (name, valueOf (name, fallback));
            return *this;
        }

    private:
        juce::int64 nextDefault() { return (++fieldsWritten % 0x70) + 1; }

        ImageBuilder& image;
        const FieldValues& values;
        int fieldsWritten = 0;
    };

    std::string indexed (const std::string& stem, int index)
    {
        return stem + std::to_string (index);
    }

    void addArpeggiator (NamedFields& f, juce::int64 version)
    {
        f.u8 ("arpegversmaj", version).u8 ("arpegversmin", f.valueOf ("arpversmin", 1));
        f.u8 ("arpeglowkey").u8 ("arpeghighkey").u8 ("arpeginitialstate").u8 ("arpeglatchmode");
        f.u8 ("arpegplayorder").u8 ("arpegglissando");
        f.u16 ("arpegvelpattern").u16 ("arpegclocksperbeat").u16 ("arpegdurperbeat").u16 ("arpeginittempo");
        f.u8 ("arpegvelmode").u8 ("arpegvelfixed").u8 ("arpegvelctrl").u8 ("arpegnoteshift");
        f.u8 ("arpegshiftlimit").u8 ("arpeglimitoption").u8 ("arpegsimultaneous");
        f.u16 ("arpegshiftmode").u16 ("arpegnsynctype").u16 ("arpegnsynctozone");
        f.u8 ("arpegnbeatspermeasure").u16 ("arpegnsynctyperel").u16 ("arpegnsynctozonerel");
    }

    void addSequencerRow (ImageBuilder& image, const std::string& name, const SequencerRow& row)
    {
        NamedFields f (image, row.values);

        for (const auto* stem : { "arprowversmaj", "arprowversmin", "arprowunkmaj", "arprowunkmin" })
            image.u8 (name + stem, static_cast<int> (f.valueOf (stem, 0)));

        image.u16 (name + "arpwownsteps", row.arpwownsteps.value_or (static_cast<int> (row.steps.size())));
        image.bytes (name + "arprowvalue", row.steps);
    }
} // namespace

std::vector<juce::uint8> textBytes (const std::string& text, std::size_t length)
{
    std::vector<juce::uint8> bytes (text.begin(), text.end());
    bytes.resize (length, 0);
    return bytes;
}

std::vector<juce::uint8> nameRecord (const std::string& name, const std::vector<juce::uint8>& leftover)
{
    auto bytes = textBytes (name, name.size() + 1);
    bytes.insert (bytes.end(), leftover.begin(), leftover.end());
    return bytes;
}

ImageBuilder prog (const FieldValues& values)
{
    ImageBuilder image;
    NamedFields f (image, values);
    f.u8 ("progversmaj").u8 ("progversmin").u8 ("progtag").u8 ("format").u8 ("numlayers");
    f.u8 ("flags", 0x18).u8 ("bendrange").u8 ("portslope").u8 ("exclmapid").u8 ("remapen");

    for (int i = 0; i < 12; ++i)
        f.u8 (indexed ("midi", i));

    f.u8 ("bendrangedown").u16 ("outputgain").u16 ("outputpanmode").u8 ("outputpan1").u8 ("outputpan2");
    return image;
}

ImageBuilder commonHeader (const CommonHeader& header)
{
    ImageBuilder image;
    NamedFields f (image, header.values);
    image.bytes ("comheader", header.comheader);
    f.u8 ("comversmaj").u8 ("comversmin").u8 ("category").u8 ("subcategory").u16 ("songid").u8 ("rechannel");
    image.u16 ("keywordlen", header.keywordlen.value_or (static_cast<int> (header.keywords.size())));
    image.bytes ("keywords", header.keywords);
    return image;
}

ImageBuilder progCommon (const CommonHeader& header, const FieldValues& progValues)
{
    auto image = commonHeader (header);
    image.append ("prog", prog (progValues));
    return image;
}

ImageBuilder progCommon2 (const FieldValues& values)
{
    ImageBuilder image;
    NamedFields f (image, values);
    f.u8 ("com2versmaj").u8 ("com2versmin").u16 ("intonationmap").u16 ("intonationkey");

    for (int k = 4; k <= 43; ++k)
        f.u8 (indexed ("com2bytes", k));

    f.u16 ("tuningmap");

    for (int k = 46; k <= 53; ++k)
        f.u8 (indexed ("com2bytes", k));

    return image;
}

ImageBuilder pads (const FieldValues& values)
{
    ImageBuilder image;
    NamedFields f (image, values);
    f.u8 ("padsversmaj").u8 ("padsversmin").u32 ("padsprogram").u32 ("padsauxfxsend").u32 ("padsmode");

    for (int k = 0; k < 8; ++k)
        f.u8 (indexed ("padskeys", k));

    return image;
}

ImageBuilder pad16 (const FieldValues& values)
{
    ImageBuilder image;
    NamedFields f (image, values);
    f.u32 ("pad16tag").u32 ("pad16len").u32 ("pad16param1");
    f.u32 ("pad16control", 2).u32 ("pad16program").u32 ("pad16channel", 5);

    for (const auto* stem : { "pad16noter", "pad16velocityr" })
        for (int pad = 0; pad < 16; ++pad)
            for (int column = 0; column < 8; ++column)
                f.u8 (indexed (stem, pad) + "c" + std::to_string (column));

    for (int pad = 0; pad < 16; ++pad)
        f.u8 (indexed ("pad16velmoder", pad));

    return image;
}

ImageBuilder arp (const Arp& block)
{
    ImageBuilder image;
    NamedFields f (image, block.values);
    const auto version = f.valueOf ("arpversmaj", 0);

    if (version != 0)
    {
        addArpeggiator (f, version);
        return image;
    }

    f.u8 ("arpversmaj", 0).u8 ("arpversmin");
    addArpeggiator (f, f.valueOf ("arpegversmaj", 2));
    f.u8 ("seqdurtagmaj").u8 ("seqdurtagmin").u16 ("seqdurpattern").u16 ("seqstepseqon", 1);
    f.u16 ("seqshifttag").u16 ("seqshiftpattern");
    addSequencerRow (image, "note", block.note);
    addSequencerRow (image, "vel", block.vel);
    addSequencerRow (image, "dur", block.dur);
    f.u32 ("arpseqlen");
    addSequencerRow (image, "beat", block.beat);
    return image;
}

ImageBuilder ccSeq (const CCSeq& block)
{
    ImageBuilder image;
    NamedFields f (image, block.values);
    f.u32 ("ccseqtag").u32 ("ccseqlen").u32 ("ccseqversion").u32 ("ccseqstate").u32 ("ccseqtempo");
    f.u32 ("ccseqbeatsperclock").u32 ("ccseqnumsteps", block.count.value_or (block.stepsPerRow));
    f.u32 ("ccseqmididestination").u32 ("ccseqsynctype");
    f.u32 ("ccseqrfu1").u32 ("ccseqrfu2").u32 ("ccseqrfu3").u32 ("ccseqrfu4");

    for (int row = 0; row < 4; ++row)
    {
        for (const auto* stem : { "ccrowenabled", "ccrowmidicc", "ccrowalgo", "ccrowscale", "ccrowoffset", "ccrowmodscale", "ccrowmodoffset", "ccrowrfu1", "ccrowrfu2", "ccrowrfu3", "ccrowrfu4" })
            f.u32 (indexed (stem, row));

        for (int step = 0; step < block.stepsPerRow; ++step)
            f.u32 (indexed ("ccrowstep", row) + indexed ("step", step));
    }

    return image;
}

ImageBuilder parameters (const Parameters& block)
{
    ImageBuilder image;
    NamedFields f (image, block.values);
    f.u8 ("pinfoversmaj").u8 ("pinfoversmin");
    image.u16 ("pnumitems", block.pnumitems.value_or (static_cast<int> (block.items.size())));

    for (std::size_t i = 0; i < block.items.size(); ++i)
    {
        const auto& item = block.items[i];
        const auto name = indexed ("item", static_cast<int> (i)) + ".";
        image.u32 (name + "pdestination", item.destination);
        image.u16 (name + "pvalue", item.value);
        image.u16 (name + "pinnamlen", item.pinnamlen.value_or (static_cast<int> (item.record.size())));
        image.bytes (name + "record", item.record);
    }

    f.u8 ("vpsversmaj").u8 ("vpsversmin");
    image.u16 ("vnumitems", block.vnumitems.value_or (static_cast<int> (block.vpsItems.size())));

    for (std::size_t k = 0; k < block.vpsItems.size(); ++k)
    {
        const auto& item = block.vpsItems[k];
        const auto name = indexed ("vps", static_cast<int> (k)) + ".";
        image.u8 (name + "vtype", item.type);
        image.u8 (name + "vdestination", item.destination);
        image.u8 (name + "vvalue", item.value);
        image.u8 (name + "vcontrol", item.controller);
    }

    return image;
}
} // namespace ProgramImages
