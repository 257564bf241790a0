#pragma once

#include <ZelnorHostExport.h>

#include <QSettings>

#include <string>

namespace Zelnor::App {

/// Values kept between runs. A getter answers its default for a missing or unreadable value.
class ZELNOR_HOST_EXPORT ApplicationSettings
{
public:
    explicit ApplicationSettings(const QString& fileName);

    void SetBool(const std::string& key, bool value);
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);

    bool GetBool(const std::string& key, bool defaultValue) const;
    int GetInt(const std::string& key, int defaultValue) const;
    std::string GetString(const std::string& key, const std::string& defaultValue) const;

private:
    QSettings m_store;
};

} // namespace Zelnor::App
