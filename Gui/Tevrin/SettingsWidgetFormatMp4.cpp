/*
 * Ties two check boxes to their tags and loads them from a reduced copy of the format node, so
 * that the streams never enter the tree that GetData() builds. The toggle slots only announce
 * which tag changed; the value itself is read from its box when the tree is asked for.
 */
#include "SettingsWidgetFormatMp4.h"
#include "ui_SettingsWidgetFormatMp4.h"

#include "PropertyCheckBox.h"

#include <Conf/IFormatFile.h>
#include <Conf/IPreset.h>

namespace Zelnor::Gui {

using Conf::IFormatFile;
using Conf::IPreset;

SettingsWidgetFormatMp4::SettingsWidgetFormatMp4(QWidget* parent)
    : SettingsWidgetFormat(IPreset::KEY_FORMAT, parent)
    , m_ui(std::make_unique<Ui_SettingsWidgetFormatMp4>())
{
    m_ui->setupUi(this);
    setProperty(HAS_ADVANCED_SETTINGS, true);

    RegisterControl(IFormatFile::TAG_PROGRESSIVE_READ, PropertyCheckBox::Create(m_ui->progressiveRead));
    RegisterControl(IFormatFile::TAG_PSP_MODE, PropertyCheckBox::Create(m_ui->pspMode));
}

SettingsWidgetFormatMp4::~SettingsWidgetFormatMp4() = default;

void SettingsWidgetFormatMp4::SetData(const Core::Property& data)
{
    // In the order that the tree holds them, which GetData() keeps, so that giving back what it gave gives the
    // same tree again.
    Core::Property flags("");
    for (const Core::Property& setting : data) {
        const std::string& tag = setting.GetName();
        // If a tag occurs twice, the first one counts.
        if ((tag == IFormatFile::TAG_PROGRESSIVE_READ || tag == IFormatFile::TAG_PSP_MODE) && !flags.ChildExists(tag))
            flags.SetChild(tag, setting);
    }
    // With neither flag in the tree nothing is loaded, and both boxes stay as they are.
    if (!flags.IsEmpty())
        SettingsWidget::SetData(flags);

    // A tree without a stream list keeps the last count, which starts at 2.
    if (data.ChildExists(IPreset::KEY_STREAMS))
        m_streamCount = static_cast<unsigned>(data[IPreset::KEY_STREAMS].Count());
}

void SettingsWidgetFormatMp4::onProgressiveReadToggled(bool /*checked*/)
{
    Notify(IFormatFile::TAG_PROGRESSIVE_READ);
}

void SettingsWidgetFormatMp4::onPspModeToggled(bool /*checked*/)
{
    Notify(IFormatFile::TAG_PSP_MODE);
}

void SettingsWidgetFormatMp4::showAdvancedSettings(bool visible)
{
    setVisible(visible);
}

void SettingsWidgetFormatMp4::Retranslate()
{
    m_ui->retranslateUi(this);
}

} // namespace Zelnor::Gui
