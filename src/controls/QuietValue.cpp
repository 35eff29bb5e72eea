#include "QuietValue.h"

namespace
{
class QuietValueSource : public juce::Value::ValueSource
{
public:
    explicit QuietValueSource (const juce::var& initialValue)
        : value (initialValue) {}

    juce::var getValue() const override { return value; }
    void setValue (const juce::var& newValue) override { value = newValue; }

private:
    juce::var value;
};
} // namespace

void makeQuiet (juce::Value& value)
{
    if (dynamic_cast<QuietValueSource*> (&value.getValueSource()) == nullptr)
        value.referTo (juce::Value (new QuietValueSource (value.getValue())));
}

void makeQuiet (juce::Label& label)
{
    makeQuiet (label.getTextValue());
}

void makeChildLabelsQuiet (juce::Component& component)
{
    for (auto* child : component.getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child))
            makeQuiet (*label);
}
