#pragma once

#include <Gui/ISettingsWidget.h>

#include <QImage>

namespace Zelnor::Gui {

/// The settings widget of an effect.
class ZELNOR_HOST_EXPORT IEffectGui : public virtual ISettingsWidget
{
public:
    virtual std::string ClassID() const = 0;
    virtual std::string GetEffectName() const = 0;
    virtual std::string GetEffectCategory() const = 0;
    virtual QImage GetEffectIcon() const = 0;
};

} // namespace Zelnor::Gui
