#include "platform/Files.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>

#include "platform/RunTimeError.h"
#include "platform/TextCase.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

bool matchFrom(const char* name, const char* pattern) {
    for (; *pattern; ++pattern, ++name) {
        if (*pattern == '*') {
            for (const char* rest = name;; ++rest) {
                if (matchFrom(rest, pattern + 1)) return true;
                if (!*rest) return false;
            }
        }
        if (!*name) return false;
        if (*pattern != '?' && std::tolower(static_cast<unsigned char>(*pattern)) !=
                                   std::tolower(static_cast<unsigned char>(*name)))
            return false;
    }
    return !*name;
}

// Copies the bytes of one file into another, created or emptied first, keeping the system's
// cause of a failure (a full disk must not read as a file in use); a half-written target is
// removed. Returns 0 or the errno of the failure.
int copyBytes(const std::string& source, const std::string& target) {
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return errno;
    struct stat status {};
    const mode_t mode = ::fstat(in, &status) == 0 ? (status.st_mode & 0777) : 0644;
    const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (out < 0) {
        const int cause = errno;
        ::close(in);
        return cause;
    }
    int cause = 0;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (got < 0) cause = errno;
            break;
        }
        for (ssize_t done = 0; done < got && cause == 0;) {
            const ssize_t put = ::write(out, buffer + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put < 0)
                cause = errno;
            else
                done += put;
        }
        if (cause != 0) break;
    }
    if (::close(out) != 0 && cause == 0) cause = errno;
    ::close(in);
    if (cause != 0) ::unlink(target.c_str());
    return cause;
}

}  // namespace

std::string normalizeSeparators(const std::string& path) {
    std::string result = path;
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(normalizeSeparators(path), ec);
}

bool folderExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(normalizeSeparators(path), ec);
}

FileUser currentFileUser() {
    FileUser user{::geteuid(), ::getegid(), {}};
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return user;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    const int got = ::getgroups(count, groups.data());
    user.groups.assign(groups.begin(), groups.begin() + std::max(0, got));
    return user;
}

bool writeProtectedFor(const FileAccess& file, const FileUser& user) {
    const bool inGroup =
        user.group == file.group ||
        std::find(user.groups.begin(), user.groups.end(), file.group) != user.groups.end();
    const unsigned applies = user.user == file.owner ? S_IWUSR : inGroup ? S_IWGRP : S_IWOTH;
    const bool protectedByBits = (file.mode & applies) == 0;
    if (user.user != 0) return protectedByBits;
    return protectedByBits || (file.mode & S_IWUSR) == 0;
}

FileStatus fileStatus(const std::string& path) {
    FileStatus result;
    struct stat status {};
    const std::string file = normalizeSeparators(path);
    if (file.empty() || ::stat(file.c_str(), &status) != 0) return result;
    result.exists = true;
    result.device = status.st_dev;
    result.inode = status.st_ino;
    result.access = {status.st_mode, status.st_uid, status.st_gid};
    result.modifiedNs = static_cast<long long>(status.st_mtim.tv_sec) * 1000000000LL +
                        static_cast<long long>(status.st_mtim.tv_nsec);
    result.size = static_cast<long long>(status.st_size);
    return result;
}

bool writeProtected(const std::string& path) {
    const FileStatus status = fileStatus(path);
    return status.exists && writeProtectedFor(status.access, currentFileUser());
}

bool matchesPattern(const std::string& name, const std::string& pattern) {
    return matchFrom(name.c_str(), pattern.c_str());
}

std::vector<std::string> listFiles(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(normalizeSeparators(folder), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const std::string name = it->path().filename().string();
        if (matchesPattern(name, pattern)) names.push_back(name);
    }
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return strcasecmp(a.c_str(), b.c_str()) < 0;
    });
    return names;
}

std::string findFileIgnoringCase(const std::string& folder, const std::string& name) {
    // A path part leads into another folder, a "\" too: it is read as a separator below.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos) return {};
    const fs::path exact = fs::path(normalizeSeparators(folder)) / name;
    if (fileExists(exact.string())) return exact.string();
    for (const std::string& candidate : listFiles(folder, "*")) {
        if (sameTextIgnoringCase(candidate, name))
            return (fs::path(normalizeSeparators(folder)) / candidate).string();
    }
    return {};
}

int copyErrorNumber(const std::error_code& cause) {
    switch (cause.value()) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return err::kDiskFull;
        case EACCES:
        case EPERM:
        case EBUSY:
        case ETXTBSY:
        case EISDIR:
            return err::kPermissionDenied;
        case ENOENT:
        case ENOTDIR:
            return err::kPathNotFound;
        case EIO:
            return err::kDeviceIO;
        default:
            return err::kPathFileAccess;
    }
}

bool copyFile(const std::string& from, const std::string& to, bool overwrite) {
    const std::string source = normalizeSeparators(from);
    const std::string target = normalizeSeparators(to);
    if (!fileExists(source)) return failed(err::kFileNotFound, "File not found: " + from);
    const fs::path parent = fs::path(target).parent_path();
    if (!parent.empty() && !folderExists(parent.string()))
        return failed(err::kPathNotFound, "Path not found: " + to);
    if (samePath(source, target)) return failed(err::kPermissionDenied, "Permission denied: " + to);
    if (fs::exists(target) && !overwrite)
        return failed(err::kFileAlreadyExists, "File already exists: " + to);
    // Something other than a file under the target's name cannot be replaced, like a file held
    // open elsewhere.
    std::error_code ec;
    if (fs::exists(target, ec) && !fileExists(target))
        return failed(err::kPermissionDenied, "Permission denied: " + to);
    const int cause = copyBytes(source, target);
    if (cause == 0) return true;
    const std::error_code error(cause, std::generic_category());
    return failed(copyErrorNumber(error), error.message() + ": " + to);
}

bool flushToDisk(const std::string& path) {
    const std::string target = normalizeSeparators(path);
    const int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return failed(err::kPathFileAccess, "Path/File access error: " + path);
    const bool flushed = ::fsync(fd) == 0;
    ::close(fd);
    if (!flushed) return failed(err::kPathFileAccess, "Path/File access error: " + path);
    return true;
}

bool deleteFile(const std::string& path) {
    const std::string target = normalizeSeparators(path);
    if (!fileExists(target)) return failed(err::kFileNotFound, "File not found: " + path);
    std::error_code ec;
    fs::remove(target, ec);
    if (ec) return failed(err::kPermissionDenied, "Permission denied: " + path);
    return true;
}

bool samePath(const std::string& a, const std::string& b) {
    std::error_code ecA;
    std::error_code ecB;
    const fs::path left = fs::weakly_canonical(normalizeSeparators(a), ecA);
    const fs::path right = fs::weakly_canonical(normalizeSeparators(b), ecB);
    if (ecA || ecB) return false;
    return left == right;
}

}  // namespace platform
