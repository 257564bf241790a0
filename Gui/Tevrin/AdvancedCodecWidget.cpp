/*
 * Base of video codec widgets that embed a bitrate block: the constructor binds the block's
 * controls to this widget, and three slots turn their changes into Notify() with the matching tag.
 */
#include "AdvancedCodecWidget.h"

#include <Conf/IFormatCodec.h>
#include <Conf/IPreset.h>

#include <QVariant>

namespace Zelnor::Gui {

using Conf::IFormatCodec;

AdvancedCodecWidget::AdvancedCodecWidget(const std::string& localizationDomain, QWidget* parent)
    : SettingsWidget(Conf::IPreset::KEY_FILTER_VIDEO_CODEC, parent)
    , m_bitrateWidget(false, localizationDomain, this)
    , m_localization(Core::GetLocalizationManagerForDomain(localizationDomain))
{
    setProperty(HAS_ADVANCED_SETTINGS, true);
    // The slots are found by name through metaObject(), which during this constructor is this
    // class's own, so a derived class cannot supply them.
    m_bitrateWidget.Bind(this, *this, *this,
                         {IFormatCodec::TAG_BITRATE_MODE, IFormatCodec::TAG_BITRATE, IFormatCodec::TAG_QUALITY});
}

void AdvancedCodecWidget::showAdvancedSettings(bool show)
{
    // SetAdvancedPart() must have been called before, as the pointer starts out null.
    m_advancedPart->setVisible(show);
}

void AdvancedCodecWidget::onBitrateModeChanged()
{
    Notify(IFormatCodec::TAG_BITRATE_MODE);
}

void AdvancedCodecWidget::onBitrateValueChanged()
{
    Notify(IFormatCodec::TAG_BITRATE);
}

void AdvancedCodecWidget::onQualityChanged()
{
    Notify(IFormatCodec::TAG_QUALITY);
}

} // namespace Zelnor::Gui
