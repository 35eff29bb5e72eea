#pragma once

#include "support/ImageBuilder.h"

#include <array>
#include <string>

/** The organ block as the instrument sends it, 92 bytes: each field holds its byte as it
    stands in the image (signed fields may be given negative). The field names are the
    image's, indexed ones with their index ("drawbars3"), so a test can find a byte by name. */
struct KB3BlockImage
{
    int tag = 0;
    int version = 0;
    int basekey = 0;
    int nwheels = 0;
    int toneswap = 0;
    int nopreamp = 0; // 0: the preamp is on
    int perctrig = 0;
    int livebars = 0;
    int barquant = 0; // not 0: the drawbars move in steps
    int keynoise = 0;
    int noizmulti = 0;
    int noizfiltr = 0;
    int toneleak = 0;
    int resmap = 0;
    std::array<int, 9> bartones {};
    int volmap = 0;
    int volume = 0;
    int balance = 0;
    int emph_g = 0;
    int emph_f = 0;
    int bass_g = 0;
    int bass_f = 0;
    int par1_g = 0;
    int par1_f = 0;
    int par1_q = 0;
    int par2_g = 0;
    int par2_f = 0;
    int par2_q = 0;
    int treb_g = 0;
    int treb_f = 0;
    int noizvol = 0;
    int tag2 = 0;
    int noizpitch = 0;
    int noizlevel = 0;
    int noizdecay = 0;
    int percmode = 0;
    int percharm = 0;
    int percfast = 0;
    int percloud = 0;
    int percbart = 0;
    int percbarl = 0;
    int percbarh = 0;
    int noizvel = 0;
    int percvel = 0;
    std::array<int, 4> perclevel {};
    std::array<int, 4> percdecay {};
    std::array<int, 4> perclcomp {};
    int bass_q = 0;
    int treb_q = 0;
    int noizrtrig = 0;
    int leakmode = 0;
    int lesliectl = 0;
    int chorusctl = 0;
    int chorusselect = 0;
    int tag3 = 0;
    std::array<int, 9> drawbars {};
    int keyclick = 0;
    int relclick = 0;
    int noizran = 0;
    int templivedrawbars = 0;
    int lotune = 0;
    int rcvmap = 0;
    int leslie_pedal = 0;
    std::array<int, 4> kb3 {};

    ImageBuilder build() const
    {
        ImageBuilder b;
        b.u8 ("tag", tag)
            .u8 ("version", version)
            .u8 ("basekey", basekey)
            .u8 ("nwheels", nwheels)
            .u8 ("toneswap", toneswap)
            .u8 ("nopreamp", nopreamp)
            .u8 ("perctrig", perctrig)
            .u8 ("livebars", livebars)
            .u8 ("barquant", barquant)
            .u8 ("keynoise", keynoise)
            .u8 ("noizmulti", noizmulti)
            .u8 ("noizfiltr", noizfiltr)
            .u8 ("toneleak", toneleak)
            .u8 ("resmap", resmap);
        indexed (b, "bartones", bartones);
        b.u8 ("volmap", volmap)
            .u8 ("volume", volume)
            .u8 ("balance", balance)
            .u8 ("emph_g", emph_g)
            .u8 ("emph_f", emph_f)
            .u8 ("bass_g", bass_g)
            .u8 ("bass_f", bass_f)
            .u8 ("par1_g", par1_g)
            .u8 ("par1_f", par1_f)
            .u8 ("par1_q", par1_q)
            .u8 ("par2_g", par2_g)
            .u8 ("par2_f", par2_f)
            .u8 ("par2_q", par2_q)
            .u8 ("treb_g", treb_g)
            .u8 ("treb_f", treb_f)
            .u8 ("noizvol", noizvol)
            .u8 ("tag2", tag2)
            .u8 ("noizpitch", noizpitch)
            .u8 ("noizlevel", noizlevel)
            .u8 ("noizdecay", noizdecay)
            .u8 ("percmode", percmode)
            .u8 ("percharm", percharm)
            .u8 ("percfast", percfast)
            .u8 ("percloud", percloud)
            .u8 ("percbart", percbart)
            .u8 ("percbarl", percbarl)
            .u8 ("percbarh", percbarh)
            .u8 ("noizvel", noizvel)
            .u8 ("percvel", percvel);
        indexed (b, "perclevel", perclevel);
        indexed (b, "percdecay", percdecay);
        indexed (b, "perclcomp", perclcomp);
        b.u8 ("bass_q", bass_q)
            .u8 ("treb_q", treb_q)
            .u8 ("noizrtrig", noizrtrig)
            .u8 ("leakmode", leakmode)
            .u8 ("lesliectl", lesliectl)
            .u8 ("chorusctl", chorusctl)
            .u8 ("chorusselect", chorusselect)
            .u8 ("tag3", tag3);
        indexed (b, "drawbars", drawbars);
        b.u8 ("keyclick", keyclick)
            .u8 ("relclick", relclick)
            .u8 ("noizran", noizran)
            .u8 ("templivedrawbars", templivedrawbars)
            .u8 ("lotune", lotune)
            .u8 ("rcvmap", rcvmap)
            .u8 ("leslie_pedal", leslie_pedal);
        indexed (b, "kb3", kb3);
        return b;
    }

private:
    template <std::size_t n>
    static void indexed (ImageBuilder& b, const std::string& stem, const std::array<int, n>& values)
    {
        for (std::size_t i = 0; i < n; ++i)
            b.u8 (stem + std::to_string (i), values[i]);
    }
};
