#include "WholeProgramImage.h"

#include <iostream>

/* Prints the objects of the exchange Program as the instrument model's --object arguments,
   one per line ("TYPE:NUMBER:NAME:HEX"); with --flags-byte, the offset of the Prog block's
   flags byte in the Program's image. For the end-to-end test of the application. */

namespace
{
juce::String hexOf (const std::vector<juce::uint8>& bytes)
{
    return juce::String::toHexString (bytes.data(), static_cast<int> (bytes.size()), 0).toUpperCase();
}
} // namespace

int main (int argc, char** argv)
{
    if (argc > 1 && juce::String (argv[1]) == "--flags-byte")
    {
        std::cout << ExchangeProgram::image().build().offsetOf ("common.prog.flags") << std::endl;
        return 0;
    }

    for (const auto& object : ExchangeProgram::objects())
        std::cout << object.type << ":" << object.number << ":" << object.name << ":" << hexOf (object.image) << std::endl;

    return 0;
}
