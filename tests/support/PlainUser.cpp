#include "tests/support/PlainUser.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "tests/support/Pipes.h"

namespace testing_support {

namespace {

// Ids beyond those an installation gives its accounts.
constexpr unsigned kUser = 47101;
constexpr unsigned kGroup = 47101;
constexpr unsigned kFurtherGroups[] = {47102, 47103};

// In the child: becomes the plain user; the reason when it cannot.
std::string switchToPlainUser() {
    const PlainUser user = plainUser();
    const std::vector<gid_t> groups(user.groups.begin(), user.groups.end());
    if (::setgroups(groups.size(), groups.data()) != 0)
        return std::string("child: setgroups: ") + std::strerror(errno);
    if (::setgid(user.group) != 0) return std::string("child: setgid: ") + std::strerror(errno);
    if (::setuid(user.user) != 0) return std::string("child: setuid: ") + std::strerror(errno);
    return {};
}

}  // namespace

bool runningAsRoot() { return ::geteuid() == 0; }

PlainUser plainUser() {
    if (runningAsRoot())
        return {kUser, kGroup, {std::begin(kFurtherGroups), std::end(kFurtherGroups)}};
    PlainUser user{::geteuid(), ::getegid(), {}};
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(count, 0)));
    const int got = ::getgroups(count, groups.data());
    for (int i = 0; i < got; ++i)
        if (groups[static_cast<std::size_t>(i)] != user.group)
            user.groups.push_back(groups[static_cast<std::size_t>(i)]);
    return user;
}

std::string runAsPlainUser(const std::function<std::string()>& body) {
    if (!runningAsRoot()) return body();
    int report[2];
    if (::pipe(report) != 0) return "child: no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "child: no fork";
    if (child == 0) {
        ::close(report[0]);
        std::string result = switchToPlainUser();
        if (result.empty()) {
            try {
                result = body();
            } catch (const std::exception& error) {
                result = std::string("child: ") + error.what();
            }
        }
        writeAll(report[1], result);
        // Nothing of the parent's (its test records, open files) is to be closed or flushed.
        ::_exit(0);
    }
    ::close(report[1]);
    const std::string result = readAll(report[0]);
    ::close(report[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child: ended without a report (" + result + ")";
    return result;
}

void giveToPlainUser(const std::string& path) {
    if (!runningAsRoot()) return;
    const PlainUser user = plainUser();
    if (::chown(path.c_str(), user.user, user.group) != 0)
        throw std::runtime_error("cannot give " + path + " to the plain user");
}

}  // namespace testing_support
