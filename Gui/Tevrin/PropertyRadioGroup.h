#pragma once

#include <Gui/Tevrin/PropertyControl.h>

#include <utility>
#include <vector>

class QRadioButton;

namespace Zelnor::Gui {

/// Binds a fixed list of radio buttons to a setting; each button stands for one value.
class TEVRIN_EXPORT PropertyRadioGroup final : public PropertyControl
{
public:
    using Choices = std::vector<std::pair<Core::Property, QRadioButton*>>;

    static Conf::ConsumerPtr Create(const Choices& choices);

    /// The value of the first checked button, or an empty property.
    Core::Property GetValue() const override;
    /// Checks the first button that stands for \a value, whatever the two properties are named.
    void SetValue(const Core::Property& value) override;

private:
    explicit PropertyRadioGroup(Choices choices);

    Choices m_choices;
};

} // namespace Zelnor::Gui
