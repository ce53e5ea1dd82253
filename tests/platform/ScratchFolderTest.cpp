// Folders of passing use: made under TMPDIR, and removed when the process that made them ends,
// whichever way it ends. The process is a child of the test; the test reads the child's report
// pipe to its end, which the watcher (holding the child's descriptors) closes only after the
// removal, so no waiting on time is needed.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/ScratchFolder.h"
#include "tests/support/TempProgramFolder.h"

using namespace platform;
using testing_support::readTextFile;
using testing_support::TempFolder;
using testing_support::writeTextFile;

namespace fs = std::filesystem;

namespace {

// TMPDIR set to a folder of the test for the test's lifetime.
class ScratchFolderTest : public ::testing::Test {
  protected:
    ScratchFolderTest() {
        if (const char* previous = std::getenv("TMPDIR")) previous_ = previous;
        setenv("TMPDIR", temp_.path().c_str(), 1);
    }
    ~ScratchFolderTest() override {
        if (previous_.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", previous_.c_str(), 1);
    }

    TempFolder temp_;
    std::string previous_;
};

TEST_F(ScratchFolderTest, IsANewEmptyFolderUnderTmpdir) {
    const std::string first = makeTempFolder("quantello-scratch-");
    const std::string second = makeTempFolder("quantello-scratch-");
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(first.back(), '/');
    EXPECT_EQ(fs::path(first).parent_path().parent_path(), fs::path(temp_.path()).parent_path());
    EXPECT_EQ(fs::path(first).parent_path().filename().string().rfind("quantello-scratch-", 0), 0u);
    EXPECT_TRUE(fs::is_directory(first));
    EXPECT_TRUE(fs::is_empty(first));
}

TEST_F(ScratchFolderTest, FailsWithoutAWritableTemporaryFolder) {
    setenv("TMPDIR", (temp_.path() + "missing").c_str(), 1);
    EXPECT_EQ(makeTempFolder("quantello-scratch-"), "");
}

enum class Ending { Exit, ExitWithoutHandlers, Killed };

void PrintTo(Ending ending, std::ostream* os) {
    *os << (ending == Ending::Exit                  ? "exit"
            : ending == Ending::ExitWithoutHandlers ? "_Exit"
                                                    : "SIGKILL");
}

class RemovedAtTheEnd : public ScratchFolderTest, public ::testing::WithParamInterface<Ending> {};

// The child makes a folder, puts a file in it, reports the folder's path and waits for the test's
// word to end in the chosen way.
TEST_P(RemovedAtTheEnd, WhicheverWayTheProcessEnds) {
    int report[2], go[2];
    ASSERT_EQ(pipe(report), 0);
    ASSERT_EQ(pipe(go), 0);
    std::fflush(nullptr);  // nothing buffered is written twice by the child's exit
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        close(go[1]);
        const std::string folder = makeTempFolder("quantello-scratch-");
        if (folder.empty() || !removeWhenProcessEnds(folder)) _exit(2);
        writeTextFile(folder + "kept.txt", "while the process lives");
        const std::string line = folder + "\n";
        if (write(report[1], line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            _exit(3);
        char word;
        if (read(go[0], &word, 1) != 1) _exit(4);
        switch (GetParam()) {
            case Ending::Exit:
                std::exit(0);
            case Ending::ExitWithoutHandlers:
                std::_Exit(1);
            case Ending::Killed:
                kill(getpid(), SIGKILL);
        }
        _exit(5);
    }
    close(report[1]);
    close(go[0]);
    std::string said;
    char buffer[512];
    ssize_t got;
    while (said.find('\n') == std::string::npos &&
           (got = read(report[0], buffer, sizeof buffer)) > 0)
        said.append(buffer, static_cast<std::size_t>(got));
    ASSERT_NE(said.find('\n'), std::string::npos) << "the child reported no folder";
    const std::string folder = said.substr(0, said.find('\n'));
    EXPECT_EQ(folder.rfind(temp_.path(), 0), 0u) << folder;
    EXPECT_EQ(readTextFile(folder + "kept.txt"), "while the process lives");

    ASSERT_EQ(write(go[1], "x", 1), 1);
    close(go[1]);
    while ((got = read(report[0], buffer, sizeof buffer)) > 0) {
    }
    close(report[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) > 1) << "child failed early";
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(fs::is_directory(temp_.path()));
}

INSTANTIATE_TEST_SUITE_P(Endings, RemovedAtTheEnd,
                         ::testing::Values(Ending::Exit, Ending::ExitWithoutHandlers,
                                           Ending::Killed));

}  // namespace
