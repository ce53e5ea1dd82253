#pragma once

// What every benchmark sets up before it measures: the units, factors and parameter catalogue of
// the built program folder, and a message presenter that stops the run, since a message means
// it measured a failure, not the work.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/basSystemDatabase.h"
#include "platform/Seams.h"
#include "sizing/engine/basAxisAccessors.h"

namespace bench_support {

inline void loadSystemDatabase() {
    gsSystemDatabase = std::string(QUANTELLO_BIN_DIR) + "/Quantello.Mdb";
    const bool loaded = mbFctOpenSystemDatabase() && mbFctLoadUnitList() &&
                        mbFctLoadConversionFactors() && mbFctLoadParameterSetup();
    mSubCloseSystemDatabase();
    if (!loaded) throw std::runtime_error("cannot load " + gsSystemDatabase);
}

inline void failOnMessage() {
    platform::setMessagePresenter([](const platform::MessageRequest& request) -> int {
        throw std::runtime_error("message " + std::to_string(request.code) + ": " + request.text);
    });
}

// A value entered into a parameter slot of a mechanism, in the unit the catalogue gives it.
struct Entry {
    int slot;
    double value;
};

// Appends a mechanism to the axis and enters its values.
inline void appendMechanism(int axis, int type, std::initializer_list<Entry> entries) {
    mSubAppendMechanism(axis, type);
    const int index = mnFctGetNumberOfMechanisms(axis) - 1;
    for (const Entry& e : entries) mSubSetMechanismParameterValue(axis, index, e.slot, e.value);
}

// The console report, remembering the time per iteration of every benchmark run for the ratios
// printed at the end: the median when the run is repeated with aggregates, else the least time.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            // Repeated runs are named by their benchmark, not by the repetitions.
            benchmark::BenchmarkName runName = run.run_name;
            runName.repetitions.clear();
            const std::string name = runName.str();
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median") medians_[name] = seconds;
                continue;
            }
            auto [at, added] = least_.emplace(name, seconds);
            if (!added) at->second = std::min(at->second, seconds);
        }
    }
    // "measured / reference" for every pair whose both runs ran.
    void printRatios(const std::vector<std::pair<std::string, std::string>>& pairs) const {
        for (const auto& [measured, reference] : pairs) {
            const double m = seconds(measured);
            const double r = seconds(reference);
            if (m <= 0 || r <= 0) continue;
            std::printf("%-40s %10.4g ms  /  %-32s %10.4g ms  =  %.3gx\n", measured.c_str(),
                        m * 1e3, reference.c_str(), r * 1e3, m / r);
        }
    }

    // The median time of each run repeated with aggregates, by run name.
    const std::map<std::string, double>& medians() const { return medians_; }

  private:
    // 0 when the run did not run.
    double seconds(const std::string& name) const {
        if (const auto median = medians_.find(name); median != medians_.end())
            return median->second;
        const auto least = least_.find(name);
        return least == least_.end() ? 0 : least->second;
    }

    std::map<std::string, double> medians_;
    std::map<std::string, double> least_;
};

// Runs the benchmarks chosen on the command line, then prints each measured run's time as a
// ratio to its reference run, both from this one invocation. The repetitions of all benchmarks
// run in a shuffled order unless the command line says otherwise, so a machine that slows down
// for a while slows both sides of a ratio alike instead of only the one running then.
inline int runWithRatios(int argc, char** argv,
                         const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleaved = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaved.data());
    argc = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios of this run:\n");
    reporter.printRatios(pairs);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench_support
