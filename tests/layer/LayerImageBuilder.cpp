#include "LayerImageBuilder.h"

#include <string>

std::vector<juce::uint8> LayerImage::nameField (const juce::String& text, int length, juce::uint8 padding)
{
    std::vector<juce::uint8> field;

    for (int i = 0; i < length; ++i)
    {
        if (i < text.length())
            field.push_back (static_cast<juce::uint8> (text[i]));
        else
            field.push_back (i == text.length() ? juce::uint8 (0) : padding);
    }

    return field;
}

ImageBuilder LayerImage::build() const
{
    using namespace ModBlockImages;

    ImageBuilder b;
    b.u8 ("lyrtag", lyrtag)
        .u8 ("enablelow", enableLowByte)
        .u8 ("lowkey", lowkey)
        .u8 ("highkey", highkey)
        .u8 ("velocity", velocity)
        .u8 ("enable", enable)
        .u8 ("blockflags", blockFlags)
        .u8 ("moreflags", moreFlags)
        .u8 ("vtrig", vtrig)
        .u8 ("enablehigh", enableHighByte)
        .u8 ("delaycontrol", delaycontrol)
        .u8 ("mindelay", mindelay)
        .u8 ("maxdelay", maxdelay)
        .u8 ("crossfade", crossfade)
        .u8 ("layerversmaj", layerversmaj)
        .u8 ("layerversmin", layerversmin)
        .u8 ("layercategory", layercategory)
        .u8 ("layerflags", layerFlags)
        .u8 ("pc88maptag", pc88maptag)
        .u8 ("pantable", pantable)
        .u8 ("pc88mapexcl", pc88mapexcl);

    b.append ("asr0", asr (asrs[0])).append ("asr1", asr (asrs[1]));
    b.append ("fun0", fun (funs[0])).append ("fun1", fun (funs[1]));
    b.append ("lfo0", lfo (lfos[0])).append ("lfo1", lfo (lfos[1]));
    b.append ("fun2", fun (funs[2])).append ("fun3", fun (funs[3]));
    b.append ("envc", envC (envelopeControl));

    for (size_t i = 0; i < envelopes.size(); ++i)
        b.append ("env" + std::to_string (i), env (envelopes[i]));

    b.append ("cseg", cseg.build());
    b.append ("f1", segments[1].build()).append ("f2", segments[2].build()).append ("amp", segments[0].build());
    b.append ("f3", segments[3].build()).append ("f4", segments[4].build());
    b.append ("fx", fx.build());

    b.u16 ("screenxpos", screenxpos)
        .u16 ("screentimbre", screentimbre)
        .u16 ("stringlen", stringLength.value_or (static_cast<int> (name.size())))
        .bytes ("name", name)
        .bytes ("layerrfu", rfu);
    return b;
}
