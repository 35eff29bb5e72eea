#pragma once

#include "support/ImageBuilder.h"

/** A pitch and keymap segment as the instrument sends it: each field holds its byte (or its
    16-bit number) as it stands in the image; signed fields may be given negative. The field
    names are those of the image, so a test can find a byte by name. */
struct CsegImage
{
    int csegtag = 0x20;
    int altinput = 0x7F; // a layer counted from 0, or 0x7F for none
    int trans = 0;
    int csegdtune = 0;
    int keymapkeytrack = 0;
    int keymapveltrack = 0;
    int csegtcontrol = 0;
    int csegtrange = 0;
    int keymap2 = 0;
    int csegsroot = 0;
    int csegsflags = 0; // bit 5: the Alternative method
    int keymap1 = 0;
    int csegroot = 0;
    int altctrl = 0;
    int timbreshift = 0;
    int ccsegwiringed = 0;
    int pitch = 0;
    int fine = 0;
    int keytrack = 0;
    int veltrack = 0;
    int source1 = 0;
    int depth = 0;
    int depthcontrol = 0;
    int mindepth = 0;
    int maxdepth = 0;
    int source2 = 0;
    int algorithm = 1; // its high byte goes to "highalg", its low byte two bytes later
    int ccsegccr = 0;  // bits 0 to 2: the playback mode
    int finehz = 0;

    ImageBuilder build() const
    {
        ImageBuilder b;
        b.u8 ("csegtag", csegtag)
            .u8 ("altinput", altinput)
            .u8 ("trans", trans)
            .u8 ("csegdtune", csegdtune)
            .u8 ("keymapkeytrack", keymapkeytrack)
            .u8 ("keymapveltrack", keymapveltrack)
            .u8 ("csegtcontrol", csegtcontrol)
            .u8 ("csegtrange", csegtrange)
            .u16 ("keymap2", keymap2)
            .u8 ("csegsroot", csegsroot)
            .u8 ("csegsflags", csegsflags)
            .u16 ("keymap1", keymap1)
            .u8 ("csegroot", csegroot)
            .u8 ("altctrl", altctrl)
            .u8 ("timbreshift", timbreshift)
            .u8 ("ccsegwiringed", ccsegwiringed)
            .u8 ("pitch", pitch)
            .u8 ("fine", fine)
            .u8 ("keytrack", keytrack)
            .u8 ("veltrack", veltrack)
            .u8 ("source1", source1)
            .u8 ("depth", depth)
            .u8 ("depthcontrol", depthcontrol)
            .u8 ("mindepth", mindepth)
            .u8 ("maxdepth", maxdepth)
            .u8 ("source2", source2)
            .u8 ("highalg", algorithm >> 8)
            .u8 ("ccsegccr", ccsegccr)
            .u8 ("algorithm", algorithm)
            .u8 ("finehz", finehz);
        return b;
    }
};
