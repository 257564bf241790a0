#include "PropertyRadioGroup.h"

#include "Logging.h"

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
    for (const auto& [choice, button] : m_choices) {
        if (choice.HasSameData(value)) {
            button->setChecked(true);
            return;
        }
    }
    LOG(WARNING) << "Radio button is not found!";
}

} // namespace Zelnor::Gui
