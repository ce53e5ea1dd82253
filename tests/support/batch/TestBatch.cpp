// Runs a logic test program once for every test one ctest run asks of it, then answers each of
// ctest's tests from the result that test left, so the program starts once instead of once per
// test. ctest still runs, names and reports every test by itself.
//
//   run_test_batch --results=<folder> <test program> [arguments...]
//
// ctest runs a discovered test as `<test program> --gtest_filter=<test>
// --gtest_also_run_disabled_tests`. The first such call of a ctest run runs the whole program
// with QUANTELLO_TEST_RESULTS set to a folder of that run; every call then prints its test's
// output from there and passes or fails as the test did. A test without a result (its program
// ended in the middle of it, or it did not run) runs alone, as do all tests of a ctest run that
// picks its tests by name (`ctest -R <name>`) and all other calls (the test list, a call outside
// ctest).

#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/TestResultFiles.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kResultsOption = "--results=";
constexpr std::string_view kFilterOption = "--gtest_filter=";

[[noreturn]] void runAlone(char** program) {
    ::execv(program[0], program);
    std::perror(program[0]);
    std::_Exit(127);
}

// The test of a call as ctest makes it for one discovered test; none for any other call.
std::optional<std::string> singleTest(int count, char** program) {
    if (count != 3 || std::strcmp(program[2], "--gtest_also_run_disabled_tests") != 0)
        return std::nullopt;
    const std::string_view filter = program[1];
    if (!filter.starts_with(kFilterOption)) return std::nullopt;
    const std::string name(filter.substr(kFilterOption.size()));
    // A pattern would stand for several tests.
    if (name.empty() || name.find_first_of("*?:") != std::string::npos) return std::nullopt;
    return name;
}

// The ctest run this call belongs to: ctest's process number and start time, so results of an
// earlier run (or of another ctest running at the same time) are never taken for this one's.
std::string ctestRun() {
    const pid_t parent = ::getppid();
    std::ifstream stat("/proc/" + std::to_string(parent) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return {};
    // The fields after the program name in parentheses; the start time is the 20th of them.
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) return {};
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string field;
    for (int i = 0; i < 20 && fields >> field; ++i) {
    }
    if (!fields) return {};
    return std::to_string(parent) + "-" + field;
}

// How the ctest run picks its tests. By name (or number, or as the ones that failed last) it asks
// for a few tests of a program, each of which runs sooner alone than the whole program does. By
// label it asks for all tests of one program or a few, which run sooner in several processes
// side by side; run whole, the other programs keep the processors busy.
enum class Selection { All, ByLabel, ByName };

Selection ctestSelection() {
    std::ifstream file("/proc/" + std::to_string(::getppid()) + "/cmdline", std::ios::binary);
    Selection selection = Selection::All;
    std::string argument;
    while (std::getline(file, argument, '\0')) {
        for (std::string_view option : {"-R", "--tests-regex", "-E", "--exclude-regex", "-I",
                                        "--tests-information", "--rerun-failed"})
            if (argument.starts_with(option)) return Selection::ByName;
        if (argument == "-L" || argument.starts_with("--label-regex"))
            selection = Selection::ByLabel;
    }
    return selection;
}

// Starts one share of the program's tests (GoogleTest's sharding) with its output in the
// folder; the process, or -1.
pid_t startShard(const std::string& program, const fs::path& results, int shard, int shards) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    // A batch whose caller was stopped (a ctest time-out) stops with it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::setenv(testing_support::kTestResultsVariable, results.c_str(), 1);
    ::setenv("GTEST_TOTAL_SHARDS", std::to_string(shards).c_str(), 1);
    ::setenv("GTEST_SHARD_INDEX", std::to_string(shard).c_str(), 1);
    const std::string name = "output-" + std::to_string(shard) + ".txt";
    const int output = ::open((results / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (output >= 0) {
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
        ::close(output);
    }
    char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    ::execv(program.c_str(), arguments);
    std::_Exit(127);
}

// Runs the whole program once as that many processes, its output in the folder. A share that
// cannot be started leaves its tests without results, so they run alone.
void runWhole(const std::string& program, const fs::path& results, int shares) {
    std::vector<pid_t> shards;
    for (int shard = 0; shard < shares; ++shard)
        if (const pid_t child = startShard(program, results, shard, shares); child > 0)
            shards.push_back(child);
    for (const pid_t child : shards) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

// Makes sure the whole program has run once in this ctest run; the folder of its results.
fs::path resultsOfThisRun(const fs::path& folder, const std::string& program,
                          const std::string& run, int shares) {
    const fs::path programFolder = folder / fs::path(program).filename();
    std::error_code error;
    fs::create_directories(programFolder, error);
    const int lock = ::open((programFolder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock >= 0) ::flock(lock, LOCK_EX);
    const fs::path results = programFolder / run;
    // A folder of this run means the program has run or was stopped running: either way its
    // results are all there are. Results of earlier runs are of no use any more.
    if (!fs::exists(results, error)) {
        for (const auto& entry : fs::directory_iterator(programFolder, error))
            if (entry.is_directory()) fs::remove_all(entry.path(), error);
        if (fs::create_directory(results, error)) runWhole(program, results, shares);
    }
    if (lock >= 0) ::close(lock);
    return results;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || !std::string_view(argv[1]).starts_with(kResultsOption)) {
        std::cerr << "usage: run_test_batch --results=<folder> <test program> [arguments...]\n";
        return 2;
    }
    const fs::path folder(std::string_view(argv[1]).substr(kResultsOption.size()));
    char** program = argv + 2;
    const std::optional<std::string> test = singleTest(argc - 2, program);
    const Selection selection = test ? ctestSelection() : Selection::ByName;
    const std::string run = selection != Selection::ByName ? ctestRun() : std::string();
    if (!test || run.empty()) runAlone(program);

    // Four processes took a program's run by label from 22 s to 8 s; running everything, the
    // other programs keep the processors busy and more processes only cost their starts.
    const int shares = selection == Selection::ByLabel ? 4 : 1;
    const fs::path results = resultsOfThisRun(folder, program[0], run, shares);
    const std::string stem = (results / testing_support::resultFileStem(*test)).string();
    for (const char* ending : {testing_support::kPassedEnding, testing_support::kFailedEnding,
                               testing_support::kSkippedEnding}) {
        const std::string file = stem + ending;
        std::ifstream result(file, std::ios::binary);
        if (!result) continue;
        std::cout << "[ RUN      ] " << *test << "\n" << result.rdbuf();
        // Taken once: a repeated test of the same ctest run (--repeat) runs alone.
        result.close();
        std::remove(file.c_str());
        if (ending == testing_support::kPassedEnding) {
            std::cout << "[       OK ] " << *test << "\n";
            return 0;
        }
        if (ending == testing_support::kSkippedEnding) {
            std::cout << "[  SKIPPED ] " << *test << "\n";
            return 0;
        }
        std::cout << "[  FAILED  ] " << *test << "\n"
                  << "It ran with other tests of its program, one after another in one "
                     "process; alone it runs as\n  "
                  << program[0] << " --gtest_filter=" << *test << "\n";
        return 1;
    }
    runAlone(program);
}
