#pragma once

#include <Gui/Tevrin/PropertyControl.h>
#include <Gui/Tevrin/PropertyUtils.h>

namespace Zelnor::Gui {

/// Binds a control that holds an int within a range to a 64-bit integer. Numbers beyond an int saturate;
/// a value of another kind is shown where it stands for an integer (3.0 as 3), and is otherwise refused.
template <class QtControl>
class PropertyRangeControl : public PropertyControl
{
public:
    using PropertyControl::SetMaxValue;
    using PropertyControl::SetMinValue;
    using PropertyControl::SetStep;

    void SetMaxValue(long long value) override { m_control->setMaximum(SaturateToInt(value)); }
    void SetMinValue(long long value) override { m_control->setMinimum(SaturateToInt(value)); }
    void SetStep(long long value) override { m_control->setSingleStep(SaturateToInt(value)); }

    Core::Property GetValue() const override { return {"", m_control->value()}; }
    void SetValue(const Core::Property& value) override
    {
        if (const std::optional<Core::Property> integer = SameValueAs(PropertyTypes::Int64, value))
            m_control->setValue(SaturateToInt(integer->GetInt64()));
        else
            LogValueOfAnotherKind(QtControl::staticMetaObject.className(), value);
    }

protected:
    explicit PropertyRangeControl(QtControl* control)
        : m_control(control)
    {}

private:
    QtControl* m_control;
};

} // namespace Zelnor::Gui
