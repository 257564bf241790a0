/*
 * Runs the registered benchmarks without a visible window and closes with a table that sets each
 * measured library time against its floor. Other units fill the list behind Ratios() through
 * AddRatio() while statics are initialised, so it is complete when main() starts. During the run
 * the reporter gathers times under the full benchmark name, and PrintRatios() afterwards looks up
 * both names of a ratio there. Its result becomes the exit code: 1 when a ratio is above its
 * target, otherwise 0.
 */
#include "Ratio.h"

#include <App/Application.h>

#include <benchmark/benchmark.h>
#include <glog/logging.h>

#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>

namespace Zelnor::Bench {

std::vector<Ratio>& Ratios()
{
    // Local to the function, so that it is constructed at the first AddRatio(), in whatever order
    // the units' statics are initialised.
    static std::vector<Ratio> ratios;
    return ratios;
}

namespace {

/// Reports as the console does, and keeps each benchmark's times for the closing table: one for each
/// repetition (--benchmark_repetitions), in the order of the repetitions.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions the library also reports aggregates such as the mean; counted as
            // times, they would distort the median and the pairing by repetition.
            if (run.run_type == Run::RT_Iteration)
                m_times[run.benchmark_name()].push_back(run.GetAdjustedRealTime());
        }
    }

    /// Prints each ratio as that of the medians, with the lowest and the highest ratio of one repetition
    /// beside it, and the machine's load; false when a ratio misses its target.
    bool PrintRatios() const
    {
        bool allMet = true;
        std::cout << "\n"
                  << std::left << std::setw(48) << "work" << std::right << std::setw(8) << "ratio" << std::setw(14)
                  << "spread" << std::setw(9) << "target" << '\n';
        for (const Ratio& ratio : Ratios()) {
            const auto library = m_times.find(ratio.library);
            const auto floor = m_times.find(ratio.floor);
            // A ratio is left out when either benchmark did not run, as under a filter, and does
            // not count as missed. A name that is found has at least one time, which Median()
            // relies on.
            if (library == m_times.end() || floor == m_times.end())
                continue;
            const auto value = [&ratio](double libraryTime, double floorTime) {
                const double plain = libraryTime / floorTime;
                // Spreads the growth evenly over the powers of ten: with 100 times the presets and
                // 400 times the time, 400 to the power 1/2 gives 20 for each tenfold step. A
                // factor of 10 leaves the quotient as it is.
                return ratio.presetsFactor > 0 ? std::pow(plain, 1 / std::log10(ratio.presetsFactor)) : plain;
            };
            const double median = value(Median(library->second), Median(floor->second));
            // Starting from the median keeps the printed ratio inside the spread, even where no
            // single repetition gives it.
            double lowest = median;
            double highest = median;
            for (std::size_t i = 0; i < std::min(library->second.size(), floor->second.size()); ++i) {
                lowest = std::min(lowest, value(library->second[i], floor->second[i]));
                highest = std::max(highest, value(library->second[i], floor->second[i]));
            }
            const bool met = median <= ratio.target;
            allMet = allMet && met;
            std::ostringstream spread;
            // Built as one string, because setw() pads only the next item written.
            spread << std::fixed << std::setprecision(2) << lowest << " to " << highest;
            std::cout << std::left << std::setw(48) << ratio.work << std::right << std::setw(8) << std::fixed
                      << std::setprecision(2) << median << std::setw(16) << spread.str() << std::setw(9) << ratio.target
                      << (met ? "" : "  missed") << '\n';
        }
        std::array<double, 3> load{};
        // getloadavg() returns how many samples it got, or -1, so the line appears only when all
        // three are there.
        if (getloadavg(load.data(), static_cast<int>(load.size())) == static_cast<int>(load.size()))
            std::cout << "\nLoad average at the end: " << load[0] << ", " << load[1] << ", " << load[2] << '\n';
        return allMet;
    }

private:
    // Sorts a copy, as the spread needs the times in the order of repetitions. Times of 4, 1, 3
    // and 2 give (2 + 3) / 2 = 2.5.
    static double Median(std::vector<double> times)
    {
        std::sort(times.begin(), times.end());
        const std::size_t middle = times.size() / 2;
        return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    }

    std::map<std::string, std::vector<double>> m_times;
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

    // Has to come before the application is constructed, as Qt picks its platform then; a platform
    // set by the caller is kept.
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
