/*
 * Base of codec widgets that are themselves a bitrate block: the constructor binds the inherited
 * controls, and each slot reports a change under its tag.
 */
#include "BitrateCodecWidget.h"

#include <Conf/IFormatCodec.h>

namespace Zelnor::Gui {

using Conf::IFormatCodec;

BitrateCodecWidget::BitrateCodecWidget(const std::string& rootKey, bool audio, bool alignQualityLabels,
                                       const std::string& localizationDomain, QWidget* parent)
    : SettingsWidget(rootKey, audio, localizationDomain, parent)
    , m_localization(Core::GetLocalizationManagerForDomain(localizationDomain))
{
    // The widget plays all three parts: receiver of the change signals, registry of the controls
    // and keeper of the label column.
    Bind(this, *this, *this,
         {IFormatCodec::TAG_BITRATE_MODE, IFormatCodec::TAG_BITRATE, IFormatCodec::TAG_QUALITY, alignQualityLabels});
}

void BitrateCodecWidget::onBitrateModeChanged()
{
    Notify(IFormatCodec::TAG_BITRATE_MODE);
}

void BitrateCodecWidget::onBitrateValueChanged()
{
    Notify(IFormatCodec::TAG_BITRATE);
}

void BitrateCodecWidget::onQualityChanged()
{
    Notify(IFormatCodec::TAG_QUALITY);
}

} // namespace Zelnor::Gui
