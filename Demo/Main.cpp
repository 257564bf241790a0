/*
 * Starts the demo: it reads the command line, checks for a display, sets up the data folder and
 * the log, then opens the window and runs the event loop. The order matters: the command line is
 * parsed with a short-lived console application that is gone before the real one is made, and the
 * log and the preset storage both use the data folder settled just before. Exit code 1 is returned
 * when there is no display.
 */
#include "DemoWindow.h"

#include <App/Application.h>
#include <StandIn/Storage.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>

#include <glog/logging.h>

#include <iostream>

namespace {

// An empty dataFolder means that no folder was given; main() then leaves the application's own in
// place.
struct Options
{
    bool debug = false;
    QString dataFolder;
};

/// Handles --help and --version itself, which need no display.
Options ParseCommandLine(int argc, char** argv)
{
    // Qt allows one application object at a time, so this one has to be destroyed on return,
    // before main() makes the next.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tevrin-demo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TEVRIN_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Picks and edits export presets with the Tevrin library."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption debug(QStringLiteral("debug"), QStringLiteral("Show the preset dialog's debug panel."));
    const QCommandLineOption dataFolder(QStringLiteral("data-dir"),
                                        QStringLiteral("Keep the settings, the user presets and the log in <dir>."),
                                        QStringLiteral("dir"));
    parser.addOptions({debug, dataFolder});
    // Ends the process itself for --help, --version and options it does not know.
    parser.process(application);
    return {parser.isSet(debug), parser.value(dataFolder)};
}

bool HasDisplay()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // A platform plugin other than xcb or wayland needs neither variable below: with
    // QT_QPA_PLATFORM=offscreen the answer is true even without DISPLAY.
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

/// The log goes to files in the data folder, and none of it to the terminal.
void LogTo(const QString& folder)
{
    const QString logs = QDir(folder).filePath(QStringLiteral("logs"));
    QDir().mkpath(logs);
    FLAGS_logtostderr = false;
    FLAGS_alsologtostderr = false;
    // One above the highest severity, so that not even fatal messages are copied to stderr.
    FLAGS_stderrthreshold = google::NUM_SEVERITIES;
    FLAGS_logbufsecs = 0;
    const std::string prefix = QFile::encodeName(QDir(logs).filePath(QStringLiteral("tevrin-demo."))).toStdString();
    google::SetLogDestination(google::GLOG_INFO, prefix.c_str());
    // glog writes a message to the files of its own and of all lower severities, so the INFO file
    // already holds everything; the loop turns the separate files off.
    for (int severity = google::GLOG_WARNING; severity < google::NUM_SEVERITIES; ++severity)
        google::SetLogDestination(severity, "");
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = ParseCommandLine(argc, argv);
    if (!HasDisplay()) {
        std::cerr << "tevrin-demo: there is no display to open a window on; set DISPLAY or run it under Xvfb.\n";
        return 1;
    }

    google::InitGoogleLogging(argv[0]);
    Zelnor::App::Application application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tevrin-demo"));
    if (!options.dataFolder.isEmpty())
        application.SetDataFolder(QDir(options.dataFolder).absolutePath());
    LogTo(application.GetDataFolder());

    // Which window takes the keys: whoever drives the program waits for it before typing.
    QObject::connect(&application, &QApplication::focusChanged, [](QWidget* /*old*/, QWidget* now) {
        if (now)
            LOG(INFO) << "The keys go to the window '" << now->window()->windowTitle().toStdString() << "'";
    });

    QFile styleSheet(QStringLiteral(":/demo/demo.qss"));
    if (styleSheet.open(QIODevice::ReadOnly))
        application.setStyleSheet(QString::fromUtf8(styleSheet.readAll()));

    // Declared after the application and therefore destroyed before it, as widgets need a living
    // application object.
    Zelnor::Demo::DemoWindow window(Zelnor::StandIn::OpenPresetStorage(application.GetDataFolder()), options.debug);
    window.show();
    return Zelnor::App::Application::exec();
}
