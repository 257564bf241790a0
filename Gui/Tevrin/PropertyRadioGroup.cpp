/*
 * Maps between the checked button of a list and the value paired with it. Both directions walk the
 * choices in order and stop at the first hit, so of two choices with equal values SetValue()
 * checks the earlier. A value without a match is logged and leaves the buttons as they are.
 */
#include "PropertyRadioGroup.h"

#include "Logging.h"
#include "PropertyUtils.h"

#include <QRadioButton>

namespace Zelnor::Gui {

Conf::ConsumerPtr PropertyRadioGroup::Create(const Choices& choices)
{
    return new PropertyRadioGroup(choices);
}

PropertyRadioGroup::PropertyRadioGroup(Choices choices)
    : m_choices(std::move(choices))
{}

Core::Property PropertyRadioGroup::GetValue() const
{
    for (const auto& [choice, button] : m_choices) {
        if (button->isChecked())
            return choice;
    }
    LOG(WARNING) << "No radio button is checked!";
    return Core::Property("");
}

void PropertyRadioGroup::SetValue(const Core::Property& value)
{
    // A value of another kind counts only where no choice holds the value itself.
    const auto checkFirst = [this](const auto& isChosen) {
        for (const auto& [choice, button] : m_choices) {
            if (isChosen(choice)) {
                button->setChecked(true);
                return true;
            }
        }
        return false;
    };
    if (checkFirst([&value](const Core::Property& choice) { return choice.HasSameData(value); }))
        return;
    // The text "2" checks the button for the integer 2 here, unless another button stands for the
    // text "2" itself.
    if (checkFirst([&value](const Core::Property& choice) { return HoldsSameValue(choice, value); }))
        return;
    LOG(WARNING) << "Radio button is not found!";
}

} // namespace Zelnor::Gui
