#pragma once

#include <App/ApplicationSettings.h>

#include <QApplication>

#include <memory>

namespace Zelnor::App {

/// The host's application object.
class ZELNOR_HOST_EXPORT Application : public QApplication
{
    Q_OBJECT

public:
    using QApplication::QApplication;

    /// Throws Exception when the running application is of another class.
    static Application& Instance();

    /// Where the settings and the user's presets are kept; the platform's usual place by default.
    QString GetDataFolder() const;
    /// Opens the settings anew, in \a folder.
    void SetDataFolder(const QString& folder);

    std::shared_ptr<ApplicationSettings> GetSettings();

private:
    QString m_dataFolder;
    std::shared_ptr<ApplicationSettings> m_settings;
};

} // namespace Zelnor::App
