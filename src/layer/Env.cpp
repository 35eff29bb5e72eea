#include "Env.h"

#include "EnvTimes.h"
#include "ModBlockKeys.h"
#include "ModBlockLayouts.h"
#include "constants/ProgramKeys.h"
#include "constants/Tables.h"

namespace
{
/* The segments and their live edits: block 9, instance = the envelope index; each
   parameter is its byte's place in the image less one. */
struct Segment
{
    DeclaredKey timeKey;
    int timeParameter;
    DeclaredKey levelKey;
    int levelParameter;
    const char* caption;
};

const std::array<Segment, Env::numSegments>& segments()
{
    using namespace ModBlockKeys;

    static const std::array<Segment, Env::numSegments> rows { {
        { att1time, 2, att1level, 1, "Attack 1" },
        { att2time, 4, att2level, 3, "Attack 2" },
        { att3time, 6, att3level, 5, "Attack 3" },
        { dectime, 8, devlevel, 7, "Decay" },
        { rel1time, 10, rel1level, 9, "Release 1" },
        { rel2time, 12, rel2level, 11, "Release 2" },
        { rel3time, 14, rel3level, 13, "Release 3" },
    } };
    return rows;
}

constexpr juce::uint8 envelopeBlock = 9;
constexpr juce::uint8 envelopeControlBlock = 6;
constexpr int loopParameter = 0;
constexpr int modeParameter = 0;
constexpr int naturalMode = 1;
constexpr int release1 = 4;
constexpr int release2 = 5;
constexpr int release3 = 6;
} // namespace

Env::Env (juce::String title, int envelopeIndexToUse, int owningLayerIndex, juce::ValueTree* programTreeToUse)
    : programTree (programTreeToUse)
    , envelopeIndex (envelopeIndexToUse)
    , layerIndex (owningLayerIndex)
{
    titleLine = std::make_unique<LabelLine> (title);
    addAndMakeVisible (*titleLine);

    addCombos();

    timesLabel.setText ("Times", juce::dontSendNotification);
    addAndMakeVisible (timesLabel);
    addTimeDials();

    levelsLabel.setText ("Levels", juce::dontSendNotification);
    addAndMakeVisible (levelsLabel);
    addLevelDials();

    // The amplitude envelope's last level is read, written and sent, but has no dial to turn.
    if (envelopeIndex == 0)
        levelDials[release3]->getDial().setVisible (false);

    display = std::make_unique<EnvDisplay> (745, 170, envelopeIndex == 0 ? 0.0f : 0.5f, envelopeIndex == 0 ? 150 : 100, 60.0f, numSegments, 5);
    addAndMakeVisible (*display);

    setSize (1410, 190);
}

Env::~Env() = default;

void Env::addCombos()
{
    // Only the amplitude envelope shows the mode; the others build its combo box and keep it off the page.
    auto mode = std::make_unique<KLabeledComboBox> (ModBlockKeys::envcflags.toString(), tree.get(), "Mode", envModeLabels, std::vector<int>());
    modeBox = mode.get();

    if (envelopeIndex == 0)
        addAndMakeVisible (*modeBox);

    using Kind = Binding::Kind;
    Binding modeRow { Kind::combo, ModBlockKeys::envcflags };
    modeRow.parameter = modeParameter;
    modeRow.block = envelopeControlBlock;
    modeRow.action = [this] (KBase&, int v)
    { showSegments (v != naturalMode); };
    controls.adopt (std::move (mode), modeBox, modeRow);

    controls.add ({ Kind::combo, ModBlockKeys::looptype, "Loop Type", 0, 0, &envLoopTypeLabels, &envLoopTypeValues, "", 0, loopParameter }, tree.get(), *this);
    controls.add ({ Kind::combo, ModBlockKeys::loops, "# Loops", 0, 0, &envLoopCountLabels, nullptr, "", 0, loopParameter }, tree.get(), *this);
    loopTypeBox = controls.combo (ModBlockKeys::looptype);
    loopsBox = controls.combo (ModBlockKeys::loops);
    bindLoop();
}

void Env::bindLoop()
{
    auto& bindings = controls.getBindings();
    auto& loopType = *bindings.find (ModBlockKeys::looptype);
    auto& loops = *bindings.find (ModBlockKeys::loops);

    // Both go out as the byte that holds them.
    loopType.sent = loops.sent = SendAs::field;

    // A loop is drawn from the first attack's start, so that segment is drawn again, with
    // its time as stored.
    loopType.action = [this] (KBase&, int v)
    {
        display->setLoopType (v & 7);
        display->setSegmentTime (0, envTimeSeconds (readStoredValue (getTree()[ModBlockKeys::att1time], ReadAs::int16)));
    };
}

void Env::addTimeDials()
{
    for (int s = 0; s < numSegments; ++s)
    {
        const auto& segment = segments()[static_cast<size_t> (s)];
        // The dial reads "0" wherever the time rule takes a value as 0.
        const auto threshold = effectiveTime (s, 1) == 0 ? 4 : 0;
        auto dial = std::make_unique<KDial> (0, 255, segment.timeKey.get().toString(), tree.get(), &envTimeLabels, "s", threshold, false, 4);
        auto* shown = dial.get();
        timeDials[static_cast<size_t> (s)] = shown;
        addAndMakeVisible (*shown);

        Binding row { Binding::Kind::none, segment.timeKey };
        row.parameter = segment.timeParameter;
        row.sent = SendAs::own;
        row.ownRule = [this, s] (const KBase&, int v)
        { return static_cast<int> (static_cast<juce::int8> (static_cast<juce::uint8> (effectiveTime (s, v)))); };
        row.action = [this, s] (KBase&, int v)
        { display->setSegmentTime (s, envTimeSeconds (effectiveTime (s, v))); };
        controls.adopt (std::move (dial), shown, row);
    }
}

void Env::addLevelDials()
{
    const auto amplitude = envelopeIndex == 0;

    for (int s = 0; s < numSegments; ++s)
    {
        const auto& segment = segments()[static_cast<size_t> (s)];
        const auto releaseReachesPast100 = amplitude && (s == release1 || s == release2);
        const auto minimum = amplitude ? 0 : -100;
        const auto maximum = releaseReachesPast100 ? 150 : 100;
        auto dial = std::make_unique<KLabeledDial> (minimum, maximum, segment.levelKey.get().toString(), segment.caption, tree.get(), nullptr, "%", 0, 4);
        auto* shown = dial.get();
        levelDials[static_cast<size_t> (s)] = shown;
        addAndMakeVisible (*shown);

        // The amplitude envelope's release 1 and 2 levels are unsigned bytes; every level from
        // release 1 on goes out as a signed byte.
        Binding row { Binding::Kind::none, segment.levelKey };
        row.parameter = segment.levelParameter;
        row.read = releaseReachesPast100 ? ReadAs::uint8 : ReadAs::int16;
        row.sent = s >= release1 ? SendAs::signedByte : SendAs::value;
        row.action = [this, s] (KBase&, int v)
        { display->setSegmentLevel (s, static_cast<float> (v)); };
        controls.adopt (std::move (dial), shown, row);
    }
}

void Env::showSegments (bool shouldShow)
{
    loopTypeBox->setVisible (shouldShow);
    loopsBox->setVisible (shouldShow);
    timesLabel.setVisible (shouldShow);
    levelsLabel.setVisible (shouldShow);
    display->setVisible (shouldShow);

    for (auto* dial : timeDials)
        dial->setVisible (shouldShow);

    for (auto* dial : levelDials)
        dial->setVisible (shouldShow);
}

int Env::effectiveTime (int segment, int value) const noexcept
{
    if (envelopeIndex == 0 && segment == 0)
        return value;

    return value < 4 ? 0 : value;
}

const BlockLayout* Env::getLayout() const
{
    const auto organ = envelopeIndex == 1 && programTree != nullptr && storedInt (programTree->getProperty (ProgramKeys::kb3)) != 0;

    if (organ)
        return &ModBlockLayouts::organSecondEnvelope();

    return envelopeIndex == 0 ? &ModBlockLayouts::amplitudeEnvelope() : &ModBlockLayouts::freeEnvelope();
}

BlockTrees Env::getTrees()
{
    return { tree.get(), nullptr, programTree };
}

LiveEditAddress Env::getLiveEditAddress() const
{
    return { 2, layerIndex, envelopeBlock, envelopeIndex };
}

void Env::resized()
{
    titleLine->setBounds (10, 0, getRight(), 20);
    loopTypeBox->setTopLeftPosition (10, titleLine->getBottom());
    loopsBox->setTopLeftPosition (10, loopTypeBox->getBottom());
    modeBox->setTopLeftPosition (10, loopsBox->getBottom());
    timesLabel.setBounds (loopTypeBox->getRight(), 35, 40, 20);

    // Each dial overlaps its left neighbour by 10 pixels.
    auto timeX = timesLabel.getRight() - 5;
    auto levelX = timeX;

    for (size_t s = 0; s < timeDials.size(); ++s)
    {
        timeDials[s]->setTopLeftPosition (timeX, 10);
        levelDials[s]->setTopLeftPosition (levelX, timeDials[0]->getBottom());
        timeX = timeDials[s]->getRight() - 10;
        levelX = levelDials[s]->getRight() - 10;
    }

    levelsLabel.setBounds (loopTypeBox->getRight(), timeDials[0]->getBottom() + 35, 40, 20);
    display->setBounds (levelDials.back()->getRight(), titleLine->getBottom(), 745, 170);
}
