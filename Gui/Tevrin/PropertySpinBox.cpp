/*
 * Creates the spin box's adapter, which takes its behaviour from PropertyRangeControl.
 */
#include "PropertySpinBox.h"

namespace Zelnor::Gui {

Conf::ConsumerPtr PropertySpinBox::Create(QSpinBox* spinBox)
{
    return new PropertySpinBox(spinBox);
}

} // namespace Zelnor::Gui
