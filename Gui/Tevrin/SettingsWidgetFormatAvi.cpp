#include "SettingsWidgetFormatAvi.h"
#include "ui_SettingsWidgetFormatAvi.h"

#include "Logging.h"

#include <Conf/IPreset.h>

#include <limits>

namespace Zelnor::Gui {

using Conf::IPreset;

SettingsWidgetFormatAvi::SettingsWidgetFormatAvi(QWidget* parent)
    : SettingsWidgetFormat("", parent)
    , m_ui(std::make_unique<Ui_SettingsWidgetFormatAvi>())
    , m_formatData(IPreset::KEY_FORMAT)
{
    m_ui->setupUi(this);
}

SettingsWidgetFormatAvi::~SettingsWidgetFormatAvi() = default;

void SettingsWidgetFormatAvi::SetData(const Core::Property& data)
{
    try {
        m_formatData = data;
        m_streamCount = static_cast<unsigned>(m_formatData[IPreset::KEY_STREAMS].Count());
    } catch (const Core::PropertyException& error) {
        LOG(ERROR) << boost::diagnostic_information(error);
    }
}

Core::Property SettingsWidgetFormatAvi::GetData()
{
    return m_formatData;
}

void SettingsWidgetFormatAvi::onAddStreamClicked()
{
    if (m_streamCount < std::numeric_limits<unsigned>::max())
        SetStreamCount(m_streamCount + 1);
}

void SettingsWidgetFormatAvi::onRemoveStreamClicked()
{
    if (m_streamCount > 0)
        SetStreamCount(m_streamCount - 1);
}

void SettingsWidgetFormatAvi::SetStreamCount(unsigned count)
{
    m_streamCount = count;
    NotifyStreamCount(count);
}

} // namespace Zelnor::Gui
