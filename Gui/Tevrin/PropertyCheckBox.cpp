/*
 * Reads a check box as an unnamed bool and sets it from one; a value of another kind is logged and
 * leaves the box as it was.
 */
#include "PropertyCheckBox.h"

#include <QCheckBox>

namespace Zelnor::Gui {

Conf::ConsumerPtr PropertyCheckBox::Create(QCheckBox* checkBox)
{
    return new PropertyCheckBox(checkBox);
}

PropertyCheckBox::PropertyCheckBox(QCheckBox* checkBox)
    : m_checkBox(checkBox)
{}

Core::Property PropertyCheckBox::GetValue() const
{
    return {"", m_checkBox->checkState() == Qt::Checked};
}

void PropertyCheckBox::SetValue(const Core::Property& value)
{
    if (value.GetType() == PropertyTypes::Bool)
        m_checkBox->setChecked(value.GetBool());
    else
        LogValueOfAnotherKind("QCheckBox", value);
}

} // namespace Zelnor::Gui
