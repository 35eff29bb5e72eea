#include "MidiStreamSplitter.h"

#include "SysExFrame.h"

static int dataBytesOf (juce::uint8 status)
{
    switch (status & 0xF0)
    {
        case 0xC0:
        case 0xD0:
            return 1;
        case 0xF0:
            break;
        default:
            return 2;
    }

    switch (status)
    {
        case 0xF1:
        case 0xF3:
            return 1;
        case 0xF2:
            return 2;
        default:
            return 0;
    }
}

void MidiStreamSplitter::push (const juce::uint8* bytes, std::size_t numBytes)
{
    for (std::size_t i = 0; i < numBytes; ++i)
        pushByte (bytes[i]);
}

void MidiStreamSplitter::pushByte (juce::uint8 byte)
{
    if (byte >= 0xF8) // real time: may come anywhere, even inside System Exclusive
    {
        deliver (&byte, 1);
        return;
    }

    if (inSysEx)
    {
        if (byte == 0xF7)
        {
            pending.push_back (byte);
            inSysEx = false;
            deliver (pending.data(), static_cast<int> (pending.size()));
            pending.clear();
            return;
        }

        if (byte < 0x80)
        {
            // Room is left for the F7.
            if (pending.size() + 1 < maxObjectMessageSize)
                pending.push_back (byte);
            else
                dropSysEx();

            return;
        }

        // A status byte ends an unterminated System Exclusive message, which is dropped.
        dropSysEx();
    }

    if (byte == 0xF0)
    {
        inSysEx = true;
        runningStatus = 0;
        pending.assign (1, byte);
        return;
    }

    if (byte >= 0x80)
    {
        pending.assign (1, byte);
        bytesExpected = dataBytesOf (byte);
        runningStatus = byte < 0xF0 ? byte : juce::uint8 (0);

        if (bytesExpected == 0)
        {
            if (byte != 0xF7)
                deliver (pending.data(), 1);

            pending.clear();
        }

        return;
    }

    if (pending.empty())
    {
        if (runningStatus == 0)
            return; // a data byte with no status to belong to

        pending.assign (1, runningStatus);
        bytesExpected = dataBytesOf (runningStatus);
    }

    pending.push_back (byte);

    if (static_cast<int> (pending.size()) == bytesExpected + 1)
    {
        deliver (pending.data(), static_cast<int> (pending.size()));
        pending.clear();
    }
}

void MidiStreamSplitter::reset()
{
    dropSysEx();
    runningStatus = 0;
    bytesExpected = 0;
}

// Its data bytes that are still to come find no status and are ignored.
void MidiStreamSplitter::dropSysEx()
{
    inSysEx = false;
    std::vector<juce::uint8>().swap (pending);
}

void MidiStreamSplitter::deliver (const juce::uint8* bytes, int numBytes)
{
    handler (juce::MidiMessage (bytes, numBytes));
}
