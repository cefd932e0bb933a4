/*
 * Runs the registered benchmarks and turns their figures into an exit status. The reporter prints
 * each run beside its budget and remembers whether one failed or went over; the program then
 * returns 1. Every benchmark that succeeds must set a `budget` counter, or the lookup throws.
 */
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

/// Prints one line a benchmark: its figure beside its budget.
class BudgetReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override
    {
        std::printf("%-52s %10s %10s\n", "", "measured", "budget");
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.error_occurred) {
                std::printf("%-52s FAILED: %s\n", name.c_str(), run.error_message.c_str());
                missed = true;
                // A failed run may have set no budget, so it must not reach the lookup below.
                continue;
            }
            // The accumulated time is in seconds for all iterations: 2.5 s over 5 gives 500 ms.
            const double milliseconds = 1000 * run.real_accumulated_time / static_cast<double>(run.iterations);
            // A figure measured by the benchmark itself takes precedence over the loop's time.
            const double figure = run.counters.contains("figure") ? run.counters.at("figure").value : milliseconds;
            const double budget = run.counters.at("budget").value;
            std::printf("%-52s %10.2f %10.2f %-6s%s\n", name.c_str(), figure, budget, run.report_label.c_str(),
                        figure > budget ? " MISSED" : "");
            std::fflush(stdout);
            missed |= figure > budget;
        }
    }

    bool missed = false;
};

} // namespace

int main(int argc, char** argv)
{
    // Takes the benchmark library's own options out of the arguments before Qt reads them.
    benchmark::Initialize(&argc, argv);
    // Set before any audio opens; programs started by the benchmarks inherit it.
    qputenv("SDL_AUDIODRIVER", "dummy");
    const QApplication application(argc, argv);

    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.missed ? 1 : 0;
}
