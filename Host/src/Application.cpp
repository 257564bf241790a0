/*
 * Keeps settings as text in an INI file in the data folder and gives typed access to the running
 * application object. The bool and int setters end in SetString(), which skips unchanged values
 * and syncs each change at once. GetSettings() opens the file on first use and shares that one
 * object until SetDataFolder() drops it.
 */
#include <App/Application.h>

#include <Core/Interfaces/Exception.h>

#include <QDir>
#include <QStandardPaths>

#include <glog/logging.h>

namespace Zelnor::App {

ApplicationSettings::ApplicationSettings(const QString& fileName)
    : m_store(fileName, QSettings::IniFormat)
{}

void ApplicationSettings::SetBool(const std::string& key, bool value)
{
    SetString(key, value ? "true" : "false");
}

void ApplicationSettings::SetInt(const std::string& key, int value)
{
    SetString(key, std::to_string(value));
}

void ApplicationSettings::SetString(const std::string& key, const std::string& value)
{
    const QString name = QString::fromStdString(key);
    // An absent key reads as empty text here, so without contains() a first empty value would not
    // be stored.
    if (m_store.contains(name) && GetString(key, {}) == value)
        return;

    m_store.setValue(name, QString::fromStdString(value));
    m_store.sync();
    LOG_IF(WARNING, m_store.status() == QSettings::AccessError) << "The setting " << key << " could not be saved.";
}

bool ApplicationSettings::GetBool(const std::string& key, bool defaultValue) const
{
    const std::string text = GetString(key, {});
    // Absent or unrecognised text gives the default: "1" reads as true only if defaultValue is
    // true.
    return text == "true" || (text != "false" && defaultValue);
}

int ApplicationSettings::GetInt(const std::string& key, int defaultValue) const
{
    bool isNumber = false;
    const int value = m_store.value(QString::fromStdString(key)).toInt(&isNumber);
    return isNumber ? value : defaultValue;
}

std::string ApplicationSettings::GetString(const std::string& key, const std::string& defaultValue) const
{
    const QVariant value = m_store.value(QString::fromStdString(key));
    return value.isValid() ? value.toString().toStdString() : defaultValue;
}

Application& Application::Instance()
{
    // The cast gives null both for an application of another class and for none at all.
    auto* application = qobject_cast<Application*>(instance());
    if (!application)
        BOOST_THROW_EXCEPTION(Exception() << TagDescription("The running application is no Zelnor::App::Application."));
    return *application;
}

QString Application::GetDataFolder() const
{
    return m_dataFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : m_dataFolder;
}

void Application::SetDataFolder(const QString& folder)
{
    m_dataFolder = folder;
    // Holders of the earlier pointer keep using the earlier file; the next GetSettings() opens the
    // one in the new folder.
    m_settings.reset();
}

std::shared_ptr<ApplicationSettings> Application::GetSettings()
{
    if (!m_settings)
        m_settings =
            std::make_shared<ApplicationSettings>(QDir(GetDataFolder()).filePath(QStringLiteral("settings.ini")));
    return m_settings;
}

} // namespace Zelnor::App
