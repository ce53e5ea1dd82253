#pragma once

// What the window benchmarks share: a private copy of the whole program folder, the user's
// answers to messages and modal dialogs, and the timing of one command up to the moment its
// windows have laid themselves out and drawn, which is when the user stops waiting.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QString>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchSupport.h"
#include "platform/Seams.h"
#include "platform/ui/QtPlatform.h"

namespace window_bench {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Settings files are the program's own writing: a copy starts without them.
inline bool isSettingsFile(const fs::path& path) {
    return QString::fromStdString(path.extension().string()).compare(".ini", Qt::CaseInsensitive) ==
           0;
}

// A private copy of the built program folder with every subfolder the programs read (pictures,
// help pages), so that what the programs write never reaches the build or another run.
inline std::string programFolderCopy(const std::string& name) {
    const fs::path source = QUANTELLO_BIN_DIR;
    std::string pattern = (fs::temp_directory_path() / (name + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    const fs::path folder = pattern;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const fs::path target = folder / fs::relative(entry.path(), source);
        if (entry.is_directory())
            fs::create_directories(target);
        else if (!isSettingsFile(entry.path()))
            fs::copy_file(entry.path(), target);
    }
    return folder.string() + "/";
}

// The user in front of the program: answers messages and works modal dialogs in the order
// queued. A message or dialog nobody expects stops the run, since the benchmark would then
// measure a failure, not the command.
class User {
  public:
    using Step = std::function<void(QDialog&)>;
    User() {
        platform::setMessagePresenter([this](const platform::MessageRequest& request) -> int {
            if (answers_.empty())
                throw std::runtime_error("message " + std::to_string(request.code) + ": " +
                                         request.text);
            const int answer = answers_.front();
            answers_.pop_front();
            return answer;
        });
        platform::setDialogDriver([this](QDialog& dialog) {
            if (steps_.empty())
                throw std::runtime_error("dialog " + dialog.objectName().toStdString());
            Step step = std::move(steps_.front());
            steps_.pop_front();
            step(dialog);
        });
    }
    ~User() {
        platform::setMessagePresenter({});
        platform::setDialogDriver({});
    }
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    void answer(int answer) { answers_.push_back(answer); }
    void work(Step step) { steps_.push_back(std::move(step)); }

  private:
    std::deque<int> answers_;
    std::deque<Step> steps_;
};

// The one user of a benchmark program.
inline User& user() {
    static User instance;
    return instance;
}

// Lets the windows lay themselves out and draw what the command changed.
inline void drawWindows() { QCoreApplication::processEvents(); }

// The processor time the program has used so far, in all its threads: on a machine busy with
// other work it tells the command's own cost better than the time on the clock.
inline double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Records the time on the clock as the iteration's time, and the processor time beside it.
inline void record(benchmark::State& state, Clock::time_point start, Clock::time_point end,
                   double processorStart, double processorEnd) {
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    state.counters["cpu_ms"] = (processorEnd - processorStart) * 1e3;
}

// Times one command with its windows drawn. Kept out of line under its own name, so that an
// instruction count (callgrind --toggle-collect='*timedCommand*') takes this part alone.
[[gnu::noinline]] inline void timedCommand(benchmark::State& state,
                                           const std::function<void()>& command) {
    const double processorStart = processorSeconds();
    const Clock::time_point start = Clock::now();
    command();
    drawWindows();
    const Clock::time_point end = Clock::now();
    record(state, start, end, processorStart, processorSeconds());
}

// Times a command up to a moment inside it (a modal window shown and drawn): the command calls
// the mark it is given, and what follows the mark is not counted.
[[gnu::noinline]] inline void timedCommandUntil(
    benchmark::State& state,
    const std::function<void(const std::function<void()>& mark)>& command) {
    const double processorStart = processorSeconds();
    const Clock::time_point start = Clock::now();
    std::optional<Clock::time_point> marked;
    double processorMarked = 0;
    command([&marked, &processorMarked] {
        drawWindows();
        marked = Clock::now();
        processorMarked = processorSeconds();
    });
    if (!marked) throw std::runtime_error("the command never reached its mark");
    record(state, start, *marked, processorStart, processorMarked);
}

// Every window benchmark: single commands in milliseconds.
inline void configure(benchmark::internal::Benchmark* b) {
    b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
}

// The offscreen platform warns on every window that asks it for its size hints; the warning
// says nothing about the command and would bury the figures.
inline void quietOffscreenWarnings() {
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message.contains(QLatin1String("propagateSizeHints"))) return;
            if (previous) previous(type, context, message);
        });
}

// The report on the console, remembering beside each median time the median processor time.
class CommandReporter : public bench_support::RatioReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        RatioReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Aggregate ||
                run.aggregate_name != "median")
                continue;
            if (const auto cpu = run.counters.find("cpu_ms"); cpu != run.counters.end())
                processor_[run.run_name.str()] = cpu->second.value;
        }
    }
    // The median processor time of the run in milliseconds; 0 when it was not recorded.
    double processorMilliseconds(const std::string& name) const {
        const auto found = processor_.find(name);
        return found == processor_.end() ? 0 : found->second;
    }

  private:
    std::map<std::string, double> processor_;
};

// Runs the benchmarks chosen on the command line and prints each median against the time a
// command may take. Unless the command line says otherwise, each command runs five times.
inline int runCommands(int argc, char** argv) {
    constexpr double kLimitSeconds = 0.2;
    std::vector<char*> arguments(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5";
    std::string aggregatesOnly = "--benchmark_report_aggregates_only=true";
    arguments.insert(arguments.begin() + 1, {repetitions.data(), aggregatesOnly.data()});
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    CommandReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nMedians of this run (limit %.0f ms):\n", kLimitSeconds * 1e3);
    std::printf("%-40s %10s %14s\n", "command", "wall", "processor");
    for (const auto& [run, seconds] : reporter.medians()) {
        // The run's name less its settings; a size it runs at stays, so that sizes tell apart.
        const std::string name = run.substr(0, run.find("/iterations"));
        std::printf("%-40s %7.1f ms %11.1f ms%s\n", name.c_str(), seconds * 1e3,
                    reporter.processorMilliseconds(run),
                    seconds <= kLimitSeconds ? "" : "  over the limit");
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace window_bench
