#pragma once

#include "support/ImageBuilder.h"

#include <array>
#include <map>
#include <string>
#include <vector>

/** The FM data of a layer as the instrument sends it: the voice header and eight operators,
    each field given by its name (a field not given is 0). */
struct FmOperatorImage
{
    // The 4-byte fields, the 1-byte fields and the last 4-byte fields, in image order.
    static const std::vector<std::string>& wideNamesBefore()
    {
        static const std::vector<std::string> names { "fmopertag", "fmopermode", "fmoperfcoarse", "fmoperffine", "fmoperoplevel", "fmoperdetune", "fmopercom2", "fmoperlevelenv0", "fmoperlevelenv1", "fmoperlevelenv2", "fmoperlevelenv3", "fmoperrateenv0", "fmoperrateenv1", "fmoperrateenv2", "fmoperrateenv3", "fmoperkrscale", "fmoperkvscale", "fmoperamsens", "fmoperbreakpoint", "fmoperldepth", "fmoperrdepth", "fmoperlcurve", "fmoperrcurve", "fmoperunk3" };
        return names;
    }

    static const std::vector<std::string>& byteNames()
    {
        static const std::vector<std::string> names { "fmoperpm1src", "fmoperpm1dep", "fmoperpm2dep", "fmoperpm2min", "fmoperpm2max", "fmoperpm2ctl", "fmoperlm1src", "fmoperlm1dep", "fmoperlm2dep", "fmoperlm2min", "fmoperlm2max", "fmoperlm2ctl" };
        return names;
    }

    static const std::vector<std::string>& wideNamesAfter()
    {
        static const std::vector<std::string> names { "fmoperunk41", "fmoperunk42", "fmoperunk43", "fmoperunk44", "fmoperunk45" };
        return names;
    }

    std::map<std::string, juce::int64> fields;

    juce::int64 valueOf (const std::string& name) const
    {
        const auto found = fields.find (name);
        return found != fields.end() ? found->second : 0;
    }

    ImageBuilder build() const
    {
        ImageBuilder b;

        for (const auto& name : wideNamesBefore())
            b.u32 (name, valueOf (name));

        for (const auto& name : byteNames())
            b.u8 (name, static_cast<int> (valueOf (name)));

        for (const auto& name : wideNamesAfter())
            b.u32 (name, valueOf (name));

        return b;
    }
};

struct FmImage
{
    // The header's 32-bit fields in image order.
    static const std::vector<std::string>& headerNames()
    {
        static const std::vector<std::string> names { "fmhtag", "fmhalgorithm", "fmhunk1", "fmhfeedback", "fmhunk2", "fmhunk3", "fmhtag2", "fmhlfosync", "fmhlfospeed", "fmhlfodelay", "fmhlfowave", "fmhampmoddepth", "fmhpitchmoddepth", "fmhpitchmodsense", "fmhtag3", "fmhpitchenvlevelenv0", "fmhpitchenvlevelenv1", "fmhpitchenvlevelenv2", "fmhpitchenvlevelenv3", "fmhpitchenvrateenv0", "fmhpitchenvrateenv1", "fmhpitchenvrateenv2", "fmhpitchenvrateenv3", "fmhunk4", "fmhunk5", "fmhmwlfopitch", "fmhmwlfoamp", "fmhunk61", "fmhunk62", "fmhunk63", "fmhunk64", "fmhunk65", "fmhunk66", "fmhunk67", "fmhunk68", "fmhunk69", "fmhunk610", "fmhpresslfopitch", "fmhpresslfoamp", "fmhunk7", "fmhdetune", "fmhunk81", "fmhunk82", "fmhunk83", "fmhunk84", "fmhunk85", "fmhunk86", "fmhunk87" };
        return names;
    }

    std::map<std::string, juce::int64> header;
    std::array<FmOperatorImage, 8> operators;

    // The header's fields by name; the operators' follow as "op0." ... "op7.".
    ImageBuilder build() const
    {
        ImageBuilder b;

        for (const auto& name : headerNames())
        {
            const auto found = header.find (name);
            b.u32 (name, found != header.end() ? found->second : 0);
        }

        for (size_t i = 0; i < operators.size(); ++i)
            b.append ("op" + std::to_string (i), operators[i].build());

        return b;
    }
};
