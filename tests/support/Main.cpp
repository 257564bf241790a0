/*
 * Prepares the process in which the tests run: logging goes to no file, Qt draws offscreen with a
 * fixed style and font, and a Qt warning fails the running test. One application object serves all
 * tests, while a listener gives each test its own temporary data folder.
 */
#include "Support.h"

#include <Proc/Filters.h>

#include <QTemporaryDir>

#include <iostream>

// The offscreen platform never deletes its screen.
extern "C" Q_DECL_EXPORT const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    // LeakSanitizer looks this function up by name, hence the C linkage, and reads one suppression
    // per line.
    return "leak:QPlatformScreen::QPlatformScreen\nleak:QOffscreenIntegration::QOffscreenIntegration\n";
}

namespace {

/// Gives every test a data folder of its own, and so fresh settings and no user presets.
class FreshDataFolder : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo& /*test*/) override
    {
        m_folder = std::make_unique<QTemporaryDir>();
        Zelnor::App::Application::Instance().SetDataFolder(m_folder->path());
    }

    void OnTestEnd(const testing::TestInfo& /*test*/) override
    {
        // Pending events must run while the folder still exists; the reset below deletes it.
        Zelnor::Test::ProcessEvents();
        Zelnor::App::Application::Instance().SetDataFolder(m_folder->path());
        m_folder.reset();
    }

    std::unique_ptr<QTemporaryDir> m_folder;
};

void FailOnQtWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    // These messages concern the machine or the platform plugin, not the tested code, and are
    // dropped.
    const bool isAboutThePlatform =
        message.startsWith("This plugin does not support") || message.contains("XDG_RUNTIME_DIR");
    if (type == QtDebugMsg || type == QtInfoMsg)
        std::cerr << message.toStdString() << '\n';
    else if (!isAboutThePlatform)
        ADD_FAILURE() << "Qt warns: " << message.toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    // Tests read the log through Test::Log; it goes to no file.
    google::InitGoogleLogging(argv[0]);
    for (int severity = 0; severity < google::NUM_SEVERITIES; ++severity)
        google::SetLogDestination(severity, "");
    FLAGS_stderrthreshold = google::GLOG_FATAL;

    // Qt chooses its platform while the application object is built, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(FailOnQtWarning);
    Zelnor::App::Application application(argc, argv);
    QApplication::setStyle("Fusion");
    QApplication::setFont(QFont("DejaVu Sans", 9));

    using Zelnor::Proc::IResize;
    if (QApplication::arguments().contains("--expect-reordered-host") && IResize::FRAME_SIZE_MODE < IResize::MODE) {
        std::cerr << "The reordered host was not loaded.\n";
        return 1;
    }

    // The listener list takes ownership of the object.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshDataFolder);
    return RUN_ALL_TESTS();
}
