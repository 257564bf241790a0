/*
 * Keeps the format node in a member of its own instead of spreading it over controls, so GetData()
 * returns what SetData() stored, or an empty format node before the first load.
 */
#include "SettingsWidgetFormatMp3.h"
#include "ui_SettingsWidgetFormatMp3.h"

#include <Conf/IPreset.h>

namespace Zelnor::Gui {

SettingsWidgetFormatMp3::SettingsWidgetFormatMp3(QWidget* parent)
    : SettingsWidgetFormat("", parent)
    , m_ui(std::make_unique<Ui_SettingsWidgetFormatMp3>())
    , m_formatData(Conf::IPreset::KEY_FORMAT)
{
    m_ui->setupUi(this);
}

SettingsWidgetFormatMp3::~SettingsWidgetFormatMp3() = default;

void SettingsWidgetFormatMp3::SetData(const Core::Property& data)
{
    m_formatData = data;
}

Core::Property SettingsWidgetFormatMp3::GetData()
{
    return m_formatData;
}

} // namespace Zelnor::Gui
