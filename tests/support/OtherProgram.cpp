#include "tests/support/OtherProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "tests/support/Pipes.h"

extern char** environ;

namespace testing_support {

namespace {

// Printed by the program after the statements of one run: everything before it is their output.
const std::string kEndOfRun = "-- end of run --";

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

OtherProgram::OtherProgram(const std::string& path) {
    int in[2];
    int out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make the pipes of another program");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    std::string program = QUANTELLO_SQLITE3_CLI;
    std::string batch = "-batch";
    std::string file = path;
    char* argv[] = {program.data(), batch.data(), file.data(), nullptr};
    const int spawned = ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    input_ = in[1];
    output_ = out[0];
    if (spawned != 0) {
        pid_ = -1;
        throw std::runtime_error("cannot start " + program);
    }
}

OtherProgram::~OtherProgram() {
    ::close(input_);
    ::close(output_);
    if (pid_ > 0) {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

std::string OtherProgram::run(const std::string& sql) {
    std::string printed;
    if (!writeAll(input_, sql + "\n.print '" + kEndOfRun + "'\n")) return "(the program has ended)";
    char buffer[4096];
    while (!endsWith(printed, kEndOfRun + "\n")) {
        const ssize_t got = ::read(output_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return printed + "(the program has ended)";
        printed.append(buffer, static_cast<std::size_t>(got));
    }
    return printed.substr(0, printed.size() - kEndOfRun.size() - 1);
}

}  // namespace testing_support
