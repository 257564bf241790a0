#pragma once

#include <Gui/Tevrin/PropertyControl.h>
#include <Gui/Tevrin/PropertyUtils.h>

namespace Zelnor::Gui {

/// Binds a control that holds an int within a range to a 64-bit integer. Numbers beyond an int saturate.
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
    void SetValue(const Core::Property& value) override { m_control->setValue(SaturateToInt(value.GetInt64())); }

protected:
    explicit PropertyRangeControl(QtControl* control)
        : m_control(control)
    {}

private:
    QtControl* m_control;
};

} // namespace Zelnor::Gui
