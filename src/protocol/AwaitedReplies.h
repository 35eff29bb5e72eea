#pragma once

#include <set>

/** The numbers one part has asked the instrument for and not had the reply to yet: the names
    a label asked for, or the data an FX slot or a layer asked for.

    Replies come in the order the requests went out, but the part's number may have moved on
    before they arrive. So each reply ends one wait for the number it answers (a number asked
    for twice awaits two replies), and the part uses it only while it still holds that number:
    an earlier number's reply never overwrites what a later number's own reply brings.
*/
class AwaitedReplies
{
public:
    void asked (int number) { numbers.insert (number); }

    /** Ends one wait for the number a reply answers. True when the reply is the part's to use:
        it asked for that number and holds it now (compared in the 16 bits a number has). */
    bool answered (int answeredNumber, int heldNumber)
    {
        const auto found = numbers.find (answeredNumber);

        if (found == numbers.end())
            return false;

        numbers.erase (found);
        return (answeredNumber & 0xFFFF) == (heldNumber & 0xFFFF);
    }

    bool awaits (int number) const { return numbers.count (number) != 0; }
    bool isWaiting() const noexcept { return ! numbers.empty(); }

private:
    std::multiset<int> numbers;
};
