#pragma once

#include <Gui/Tevrin/PropertyRangeControl.h>

#include <QSlider>

namespace Zelnor::Gui {

/// Binds a slider to an integer with a range and a step.
class TEVRIN_EXPORT PropertySlider final : public PropertyRangeControl<QSlider>
{
public:
    static Conf::ConsumerPtr Create(QSlider* slider);

private:
    using PropertyRangeControl::PropertyRangeControl;
};

} // namespace Zelnor::Gui
