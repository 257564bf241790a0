/*
 * Creates the slider's adapter, which takes its behaviour from PropertyRangeControl.
 */
#include "PropertySlider.h"

namespace Zelnor::Gui {

Conf::ConsumerPtr PropertySlider::Create(QSlider* slider)
{
    return new PropertySlider(slider);
}

} // namespace Zelnor::Gui
