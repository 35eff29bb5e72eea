#include "ModelSocketServer.h"

#include <csignal>
#include <fstream>
#include <iostream>
#include <pthread.h>

namespace
{
const char* const helpText = R"(orvel-instrument-model: a model of a Kurzweil instrument on Orvel's virtual MIDI port.

Usage: orvel-instrument-model --socket PATH [options]

Listens on the Unix-domain socket PATH (start Orvel with ORVEL_MIDI_SOCKET=PATH) and
answers the object protocol until SIGTERM or SIGINT. Prints "listening on PATH" once the
socket is ready.

  --socket PATH          the socket to listen on (required)
  --family HEX           family byte of the identity reply (default 00)
  --model HEX            model code (default 40, a PC3)
  --version TEXT         software version, up to 4 characters (default 1.00)
  --object T:N:NAME:HEX  holds object type T, number N (both decimal) with that name and
                         image (hex digits, two per byte, no separators; may be empty);
                         the name is everything between the second and the last colon.
                         Repeatable. Any type is served: 138 Program, 103 intonation,
                         173 tuning, 105 pressure and 104 velocity map, 149 Algorithm,
                         156 FX chain, 133 keymap, 112 song.
  --log FILE             one line per received message: its raw bytes as uppercase hex
                         pairs separated by blanks ("F0 7E 7F 06 01 F7"), flushed at once
  --state FILE           the objects held, rewritten (atomically) at start and after every
                         stored object, one line per object in type, then number order:
                           TYPE NUMBER "NAME" HEX
                         TYPE and NUMBER decimal; NAME with \ and " written as \\ and \";
                         HEX as for --object (the line ends after the name when the
                         image is empty)

Faults (a step is the k-th Kurzweil object message received, from 1):
  --drop-reply-at K          handle step K but send no reply
  --dnak-at K                refuse step K with Dnak
  --other-type-at K[:TYPE]   the InfoReply or Load for step K carries TYPE (default 105)
  --short-reply-at K[:BYTES] cut the reply to step K BYTES bytes after its header (default 0)
  --close-at K               close the connection when step K arrives, without acting on
                             it or replying (the model goes on listening)
  --bad-load-checksum        every Load sent has a wrong checksum
  --dnak-object T:N          refuse with Dnak every request, New, Load and Save naming
                             object type T, number N (repeatable)
  --silent-object T:N        the same, but with no reply at all (repeatable)
)";

struct Options
{
    juce::String socketPath, logPath, statePath;
    InstrumentModel model;
};

[[noreturn]] juce::String fail (const juce::String& message)
{
    std::cerr << "orvel-instrument-model: " << message << "\n(--help lists the options)" << std::endl;
    std::exit (2);
}

bool isHexText (const juce::String& text)
{
    return text.containsOnly ("0123456789abcdefABCDEF");
}

juce::uint8 parseByte (const juce::String& text, const char* option)
{
    if (text.isEmpty() || text.length() > 2 || ! isHexText (text) || text.getHexValue32() > 0x7F)
        fail (juce::String (option) + " needs a hex byte from 00 to 7F, not \"" + text + "\"");

    return static_cast<juce::uint8> (text.getHexValue32());
}

int parseNumber (const juce::String& text, const juce::String& what)
{
    if (text.isEmpty() || ! text.containsOnly ("0123456789") || text.length() > 7)
        fail (what + " needs a decimal number, not \"" + text + "\"");

    return text.getIntValue();
}

std::vector<juce::uint8> parseHexBytes (const juce::String& text)
{
    if (text.length() % 2 != 0 || ! isHexText (text))
        fail ("an image needs hex digits, two per byte, not \"" + text + "\"");

    std::vector<juce::uint8> bytes;

    for (int i = 0; i < text.length(); i += 2)
        bytes.push_back (static_cast<juce::uint8> (text.substring (i, i + 2).getHexValue32()));

    return bytes;
}

void parseObject (const juce::String& argument, InstrumentModel& model)
{
    const int firstColon = argument.indexOfChar (':');
    const int secondColon = argument.indexOfChar (firstColon + 1, ':');
    const int lastColon = argument.lastIndexOfChar (':');

    if (firstColon < 0 || secondColon < 0 || lastColon <= secondColon)
        fail ("--object needs TYPE:NUMBER:NAME:HEX, not \"" + argument + "\"");

    model.storeObject (parseNumber (argument.substring (0, firstColon), "--object's type"),
                       parseNumber (argument.substring (firstColon + 1, secondColon), "--object's number"),
                       argument.substring (secondColon + 1, lastColon),
                       parseHexBytes (argument.substring (lastColon + 1)));
}

// "T:N": an object's type and number.
InstrumentModel::ObjectKey parseObjectKey (const juce::String& text, const juce::String& option)
{
    if (! text.containsChar (':'))
        fail (option + " needs TYPE:NUMBER, not \"" + text + "\"");

    return { parseNumber (text.upToFirstOccurrenceOf (":", false, false), option),
             parseNumber (text.fromFirstOccurrenceOf (":", false, false), option) };
}

// "K" or "K:VALUE"; the value is left as it is when not given.
int parseStep (const juce::String& text, const juce::String& option, int& value)
{
    const auto stepText = text.upToFirstOccurrenceOf (":", false, false);

    if (text.containsChar (':'))
        value = parseNumber (text.fromFirstOccurrenceOf (":", false, false), option);

    return parseNumber (stepText, option);
}

Options parseOptions (int argc, char** argv)
{
    Options options;
    auto identity = options.model.getIdentity();
    auto faults = options.model.getFaults();

    for (int i = 1; i < argc; ++i)
    {
        const juce::String option (argv[i]);

        if (option == "--help" || option == "-h")
        {
            std::cout << helpText;
            std::exit (0);
        }

        if (option == "--bad-load-checksum")
        {
            faults.badLoadChecksum = true;
            continue;
        }

        if (i + 1 >= argc)
            fail (option + " needs a value");

        const juce::String value (argv[++i]);

        if (option == "--socket")
            options.socketPath = value;
        else if (option == "--family")
            identity.family = parseByte (value, "--family");
        else if (option == "--model")
            identity.model = parseByte (value, "--model");
        else if (option == "--version")
            identity.version = value.length() <= 4 ? value : fail ("--version takes up to 4 characters");
        else if (option == "--object")
            parseObject (value, options.model);
        else if (option == "--log")
            options.logPath = value;
        else if (option == "--state")
            options.statePath = value;
        else if (option == "--drop-reply-at")
            faults.dropReplyAt = parseNumber (value, option);
        else if (option == "--dnak-at")
            faults.dnakAt = parseNumber (value, option);
        else if (option == "--other-type-at")
            faults.otherTypeAt = parseStep (value, option, faults.otherType);
        else if (option == "--short-reply-at")
            faults.shortReplyAt = parseStep (value, option, faults.shortReplyFieldBytes);
        else if (option == "--close-at")
            faults.closeAt = parseNumber (value, option);
        else if (option == "--dnak-object")
            faults.dnakObjects.insert (parseObjectKey (value, option));
        else if (option == "--silent-object")
            faults.silentObjects.insert (parseObjectKey (value, option));
        else
            fail ("unknown option " + option);
    }

    if (options.socketPath.isEmpty())
        fail ("--socket PATH is required");

    options.model.setIdentity (identity);
    options.model.setFaults (faults);
    return options;
}

//==============================================================================
juce::String quoted (const juce::String& name)
{
    return "\"" + name.replace ("\\", "\\\\").replace ("\"", "\\\"") + "\"";
}

juce::String stateText (const InstrumentModel& model)
{
    juce::String text;

    for (const auto& [key, object] : model.getObjects())
    {
        text << key.first << " " << key.second << " " << quoted (object.name);

        if (! object.image.empty())
            text << " " << juce::String::toHexString (object.image.data(), static_cast<int> (object.image.size()), 0).toUpperCase();

        text << "\n";
    }

    return text;
}

// Keeps the --log and --state files up to date; runs under the server's lock.
class Recorder
{
public:
    Recorder (const juce::String& logPath, const juce::String& statePathToUse)
        : statePath (statePathToUse)
    {
        if (logPath.isNotEmpty())
        {
            log.open (logPath.toStdString(), std::ios::out | std::ios::trunc);

            if (! log)
                fail ("cannot write the log " + logPath);
        }
    }

    void messageReceived (const juce::MidiMessage& message, const InstrumentModel& model)
    {
        if (log.is_open())
            log << rawBytesAsHex (message) << std::endl;

        if (model.getStoreCount() != writtenStoreCount)
            writeState (model);
    }

    void writeState (const InstrumentModel& model)
    {
        writtenStoreCount = model.getStoreCount();

        if (statePath.isNotEmpty() && ! juce::File (statePath).replaceWithText (stateText (model), false, false, "\n"))
            std::cerr << "orvel-instrument-model: cannot write the state " << statePath << std::endl;
    }

private:
    juce::String statePath;
    std::ofstream log;
    int writtenStoreCount = -1;
};
} // namespace

int main (int argc, char** argv)
{
    auto options = parseOptions (argc, argv);

    if (options.statePath.isNotEmpty())
        options.statePath = juce::File::getCurrentWorkingDirectory().getChildFile (options.statePath).getFullPathName();

    // The server's thread inherits this mask, so the signals reach only sigwait below.
    sigset_t stopSignals;
    sigemptyset (&stopSignals);
    sigaddset (&stopSignals, SIGINT);
    sigaddset (&stopSignals, SIGTERM);
    pthread_sigmask (SIG_BLOCK, &stopSignals, nullptr);

    Recorder recorder (options.logPath, options.statePath);
    recorder.writeState (options.model);

    ModelSocketServer server (std::move (options.model));
    server.setMessageListener ([&recorder] (const juce::MidiMessage& m, const InstrumentModel& model)
                               { recorder.messageReceived (m, model); });

    if (! server.start (options.socketPath))
    {
        std::cerr << "orvel-instrument-model: " << server.getLastError() << std::endl;
        return 1;
    }

    std::cout << "listening on " << options.socketPath << std::endl;

    int signalNumber = 0;
    sigwait (&stopSignals, &signalNumber);

    server.stop();
    return 0;
}
