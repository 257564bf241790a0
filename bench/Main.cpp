#include "Ratio.h"

#include <App/Application.h>

#include <benchmark/benchmark.h>
#include <glog/logging.h>

#include <QTemporaryDir>

#include <iomanip>
#include <iostream>
#include <map>

namespace Zelnor::Bench {

std::vector<Ratio>& Ratios()
{
    static std::vector<Ratio> ratios;
    return ratios;
}

namespace {

/// Reports as the console does, and keeps each benchmark's time for the closing table: with repetitions
/// (--benchmark_repetitions), the median of its repetitions.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration)
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
            else if (run.aggregate_name == "median")
                m_times[run.run_name.str()] = run.GetAdjustedRealTime();
        }
    }

    /// False when a ratio misses its target.
    bool PrintRatios() const
    {
        bool allMet = true;
        std::cout << "\n"
                  << std::left << std::setw(44) << "work" << std::right << std::setw(10) << "ratio" << std::setw(10)
                  << "target" << '\n';
        for (const Ratio& ratio : Ratios()) {
            const auto library = m_times.find(ratio.library);
            const auto floor = m_times.find(ratio.floor);
            if (library == m_times.end() || floor == m_times.end())
                continue;
            const double value = library->second / floor->second;
            const bool met = value <= ratio.target;
            allMet = allMet && met;
            std::cout << std::left << std::setw(44) << ratio.work << std::right << std::setw(10) << std::fixed
                      << std::setprecision(2) << value << std::setw(10) << ratio.target << (met ? "" : "  missed")
                      << '\n';
        }
        return allMet;
    }

private:
    std::map<std::string, double> m_times;
};

QtMessageHandler standardHandler = nullptr;

/// The offscreen platform says at every shown window what it cannot do; the rest goes on to the terminal.
void QuietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QStringLiteral("This plugin does not support")))
        standardHandler(type, context, message);
}

} // namespace

} // namespace Zelnor::Bench

int main(int argc, char** argv)
{
    google::InitGoogleLogging(argv[0]);
    FLAGS_logtostderr = false;
    for (int severity = 0; severity < google::NUM_SEVERITIES; ++severity)
        google::SetLogDestination(severity, "");

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Zelnor::Bench::standardHandler = qInstallMessageHandler(Zelnor::Bench::QuietPlatform);
    Zelnor::App::Application application(argc, argv);
    QTemporaryDir dataFolder;
    application.SetDataFolder(dataFolder.path());

    benchmark::Initialize(&argc, argv);
    Zelnor::Bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.PrintRatios() ? 0 : 1;
}
