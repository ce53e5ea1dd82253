#include "platform/ScratchFolder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace fs = std::filesystem;

namespace platform {

std::string makeTempFolder(const std::string& prefix) {
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    if (ec) return {};
    std::string pattern = (base / (prefix + "XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern + "/";
}

bool removeWhenProcessEnds(const std::string& folder) {
    int ends[2];
    // Programs this process starts do not hold the pipe open, so they do not keep the folder.
    if (::pipe2(ends, O_CLOEXEC) != 0) return false;
    const pid_t watcher = ::fork();
    if (watcher < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return false;
    }
    if (watcher == 0) {
        // A session of its own keeps the watcher out of the terminal's Ctrl-C and hang-up, which
        // end the process it waits for. The pipe's other end closes when that process ends, in
        // whatever way; only then does the read see the end. The watcher keeps the process's
        // other descriptors, so whoever reads its output sees the end only after the removal.
        ::close(ends[1]);
        ::setsid();
        for (char byte;;) {
            const ssize_t got = ::read(ends[0], &byte, 1);
            if (got == 0) break;
            if (got < 0 && errno != EINTR) ::_exit(1);  // no telling whether it ended: keep it
        }
        std::error_code ec;
        fs::remove_all(folder, ec);
        ::_exit(0);
    }
    ::close(ends[0]);
    return true;
}

}  // namespace platform
