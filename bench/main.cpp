/*
 * Runs the registered benchmarks and prints their counters as plain lines of name and value after
 * the table. The exit code is 1 if an argument is unknown or a benchmark reports an error.
 */
#include <benchmark/benchmark.h>

#include <iostream>

namespace {

/// Every counter that a benchmark sets is a figure. They are kept out of the table, and listed after it.
class FigureReporter final : public benchmark::ConsoleReporter
{
public:
    FigureReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& reports) override
    {
        // The reports are const, so the counters are cleared in a copy, after their values are
        // saved.
        std::vector<Run> runs = reports;
        for (Run& run : runs) {
            for (const auto& [name, counter] : run.counters)
                figures_.emplace_back(name, counter.value);
            run.counters.clear();
            // Once set it stays set, so one failed run among many still fails the program.
            failed_ |= run.error_occurred;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        std::cout << '\n';
        for (const auto& [name, value] : figures_)
            std::cout << name << ' ' << value << '\n';
    }

    bool failed() const { return failed_; }

private:
    // A list keeps the order of the runs, and repeated names too.
    std::vector<std::pair<std::string, double>> figures_;
    bool failed_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}
