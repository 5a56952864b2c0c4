#include <fmt/core.h>

#include "Measure.h"

namespace {

/// The usual table, with a count of the benchmarks that missed their bar or went wrong.
struct Tally : benchmark::ConsoleReporter {
    Tally() : ConsoleReporter(OO_None) { SetErrorStream(&GetOutputStream()); }

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) missed += run.error_occurred || run.report_label != tilewyrm::kWithinTheBar;
    }

    int missed = 0;
};

}  // namespace

// Standard error is left to the game's log.
int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv);
    Tally tally;
    const size_t count = benchmark::RunSpecifiedBenchmarks(&tally);
    fmt::print("{} of {} missed their bar\n", tally.missed, count);
    return tally.missed > 0 || count == 0;
} catch (const std::exception& error) {
    fmt::print("tilewyrm-bench: {}\n", error.what());
    return 1;
}
