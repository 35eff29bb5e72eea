#include "AlgorithmPayloadBuilder.h"

#include <string>

ImageBuilder AlgorithmPayload::build() const
{
    ImageBuilder image;

    for (size_t i = 0; i < blockCodes.size(); ++i)
        image.u8 ("blockcode" + std::to_string (i + 1), blockCodes[i]);

    for (size_t i = 0; i < inputA.size(); ++i)
    {
        image.u8 ("blockinputa" + std::to_string (i + 1), inputA[i]);
        image.u8 ("blockinputb" + std::to_string (i + 1), inputB[i]);
    }

    for (size_t i = 0; i < noInputs.size(); ++i)
        image.u8 ("blocknoinputs" + std::to_string (i), noInputs[i]);

    for (size_t i = 0; i < outputs.size(); ++i)
        image.u8 ("blockoutput" + std::to_string (i + 1), outputs[i]);

    return image;
}
