/*
 * Adds a preset box and a tune box to the inherited bitrate block. Each slot announces the same
 * CodecOptionPath() under which its box was registered; changing one of the two alone would leave
 * sinks with a path that leads to no control.
 */
#include "SettingsWidgetVideoCodecX265.h"
#include "ui_SettingsWidgetVideoCodecX265.h"

#include "CodecOptionPath.h"
#include "PropertyComboBox.h"

#include <Conf/IFormatCodecVideo.h>

namespace Zelnor::Gui {

using Conf::IFormatCodec;
using Conf::IFormatCodecVideo;

SettingsWidgetVideoCodecX265::SettingsWidgetVideoCodecX265(const std::string& localizationDomain, QWidget* parent)
    : AdvancedCodecWidget(localizationDomain, parent)
    , m_ui(std::make_unique<Ui_SettingsWidgetVideoCodecX265>())
{
    m_ui->setupUi(this);
    m_ui->baseLayout->addWidget(&BitrateBlock());
    SetAdvancedPart(m_ui->testFrame);

    const std::string& domain = LocalizationDomain();
    // The preset is held by the box called qualityBox, and onPresetBoxCurrentIndexChanged()
    // reports it.
    RegisterControl(CodecOptionPath(IFormatCodec::TAG_PRESET), PropertyComboBox::Create(m_ui->qualityBox, domain));
    RegisterControl(CodecOptionPath(IFormatCodecVideo::TAG_X265_TUNE), PropertyComboBox::Create(m_ui->tuneBox, domain));
}

SettingsWidgetVideoCodecX265::~SettingsWidgetVideoCodecX265() = default;

void SettingsWidgetVideoCodecX265::Retranslate()
{
    m_ui->retranslateUi(this);
}

void SettingsWidgetVideoCodecX265::onPresetBoxCurrentIndexChanged()
{
    Notify(CodecOptionPath(IFormatCodec::TAG_PRESET));
}

void SettingsWidgetVideoCodecX265::onTuneBoxCurrentIndexChanged()
{
    Notify(CodecOptionPath(IFormatCodecVideo::TAG_X265_TUNE));
}

} // namespace Zelnor::Gui
