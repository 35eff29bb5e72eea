#pragma once

#include <set>

/** The numbers whose names one name label has asked for and not been given yet.

    Replies come in the order the requests went out, but the label's number may have moved on
    before they arrive. So a reply ends the wait for the number it answers, and the label
    shows it only while it still holds that number: an earlier number's reply never
    overwrites a later number's name, which that number's own reply brings.
*/
class AwaitedNames
{
public:
    void asked (int number) { numbers.insert (number); }

    /** Ends the wait for the number a reply answers. True when the name is the label's to
        show: it asked for that number and holds it now (compared in the 16 bits a number has). */
    bool answered (int answeredNumber, int heldNumber)
    {
        return numbers.erase (answeredNumber) != 0 && (answeredNumber & 0xFFFF) == (heldNumber & 0xFFFF);
    }

    bool isWaiting() const noexcept { return ! numbers.empty(); }

private:
    std::set<int> numbers;
};
