#pragma once

#include <Gui/Tevrin/PropertyRangeControl.h>

#include <QSpinBox>

namespace Zelnor::Gui {

/// Binds a spin box to an integer with a range and a step.
class TEVRIN_EXPORT PropertySpinBox final : public PropertyRangeControl<QSpinBox>
{
public:
    static Conf::ConsumerPtr Create(QSpinBox* spinBox);

private:
    using PropertyRangeControl::PropertyRangeControl;
};

} // namespace Zelnor::Gui
