#pragma once

#include <Gui/Tevrin/PropertyControl.h>

class QCheckBox;

namespace Zelnor::Gui {

/// Binds a check box to a bool. Values of other kinds are ignored; partially checked reads as false.
class TEVRIN_EXPORT PropertyCheckBox final : public PropertyControl
{
public:
    static Conf::ConsumerPtr Create(QCheckBox* checkBox);

    Core::Property GetValue() const override;
    void SetValue(const Core::Property& value) override;

private:
    explicit PropertyCheckBox(QCheckBox* checkBox);

    QCheckBox* m_checkBox;
};

} // namespace Zelnor::Gui
