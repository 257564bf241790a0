#pragma once

#include <App/Application.h>
#include <Gui/ISettingsWidget.h>
#include <Gui/Tevrin/PropertyUtils.h>
#include <StandIn/DataHelpers.h>
#include <StandIn/Storage.h>

#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <glog/logging.h>
#include <gmock/gmock.h>

#include <functional>

class QComboBox;
class QLineEdit;

void PrintTo(const QString& text, std::ostream* stream);

namespace Zelnor::Core {
void PrintTo(const Property& property, std::ostream* stream);
}

/// Every test runs headless with a data folder of its own, and fails on any warning from Qt.
namespace Zelnor::Test {

using Core::Property;
using Gui::JoinPath;

/// The property with this name and this value in the serializer's JSON form.
Property Tree(const std::string& name, const std::string& json);

/// An unnamed value, as controls return them.
template <class T>
Property Value(const T& value)
{
    return Property("", value);
}

QString DataFolder();
/// Opens the storage in the data folder; to open it again is to restart.
ClientAPI::PresetStoragePtr OpenStorage();
Conf::PresetPtr BuiltIn(const std::string& id);
Conf::EditablePresetPtr CopyOf(const Conf::PresetPtr& preset);
/// The nodes of that name anywhere in the built-in presets, in their order.
std::vector<Property> BuiltInNodes(const std::string& name);

void WriteFile(const QString& path, const QByteArray& content);
QByteArray ReadFile(const QString& path);

/// Delivers what is pending, deferred deletions included.
void ProcessEvents();
/// Shows a window and makes it the active one.
void Show(QWidget& window);
/// Tries to show a widget that may refuse for a while, as the browser does after a hide, until it shows; false
/// when it still refuses after some seconds.
bool ShowOnceAllowed(QWidget& widget);
/// Delivers events until no widget of the window moves or changes its size over a turn of the event loop;
/// false when it still moves after many turns.
bool SettleLayout(const QWidget& window);

/// The descendant with that object name, or the first of that class. Throws when there is none.
template <class T = QWidget>
T* Find(const QObject* parent, const QString& name = QString())
{
    T* child = parent->findChild<T*>(name);
    if (!child)
        throw std::runtime_error("No such child: " + name.toStdString());
    return child;
}

QStringList Items(const QComboBox* box);
/// Walks to the item with this text with the arrow keys of the box's list, and picks it.
void Choose(QComboBox* box, const QString& text);
/// Focuses the edit and types over its text, without ending the edit.
void TypeOver(QLineEdit* edit, const QString& text);

/// Expects that no visible label, button, box or edit is cut off or lies over another. When the
/// environment variable TEVRIN_SCREENSHOTS names a folder, the window is saved there as <name>.png.
void ExpectCleanLayout(QWidget& window, const QString& name);

/// Answers the modal windows that open while it lives, from a timer that runs inside their own event loops.
class ModalResponder
{
public:
    /// The window is looked for every \a interval milliseconds.
    explicit ModalResponder(int interval);
    virtual ~ModalResponder() = default;

protected:
    /// The active modal window, still active when its turn comes.
    virtual void Answer(QWidget* modal) = 0;

private:
    QTimer m_timer;
    bool m_answering = false;
};

/// Records the log while it lives.
class Log : public google::LogSink
{
public:
    Log();
    ~Log() override;

    const std::vector<std::string>& Infos() const { return m_lines[google::GLOG_INFO]; }
    const std::vector<std::string>& Warnings() const { return m_lines[google::GLOG_WARNING]; }
    const std::vector<std::string>& Errors() const { return m_lines[google::GLOG_ERROR]; }

private:
    void send(google::LogSeverity severity, const char* fullFileName, const char* baseFileName, int line,
              const google::LogMessageTime& time, const char* message, std::size_t length) override;

    std::array<std::vector<std::string>, google::NUM_SEVERITIES> m_lines;
};

/// Records the paths that a settings widget announces, and may react to them.
struct RecordingSink : Gui::ISettingsWidgetNotificationSink
{
    void OnSettingChanged(const std::string& fullPath) override
    {
        paths.push_back(fullPath);
        if (reaction)
            reaction();
    }

    std::vector<std::string> paths;
    std::function<void()> reaction;
};

/// While it lives, the application speaks a language in which every text reads "[context] text".
class OtherLanguage : public QTranslator
{
public:
    OtherLanguage();
    ~OtherLanguage() override;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* text, const char* disambiguation, int n) const override;
};

} // namespace Zelnor::Test
