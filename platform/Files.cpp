#include "platform/Files.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/RunTimeError.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

bool fail(int number, const std::string& description) {
    setRunTimeError(number, description);
    return false;
}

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
    if (name.empty() || name.find('/') != std::string::npos) return {};
    const fs::path exact = fs::path(normalizeSeparators(folder)) / name;
    if (fileExists(exact.string())) return exact.string();
    for (const std::string& candidate : listFiles(folder, "*")) {
        if (strcasecmp(candidate.c_str(), name.c_str()) == 0)
            return (fs::path(normalizeSeparators(folder)) / candidate).string();
    }
    return {};
}

bool copyFile(const std::string& from, const std::string& to, bool overwrite) {
    const std::string source = normalizeSeparators(from);
    const std::string target = normalizeSeparators(to);
    if (!fileExists(source)) return fail(err::kFileNotFound, "File not found: " + from);
    const fs::path parent = fs::path(target).parent_path();
    if (!parent.empty() && !folderExists(parent.string()))
        return fail(err::kPathNotFound, "Path not found: " + to);
    if (samePath(source, target)) return fail(err::kPermissionDenied, "Permission denied: " + to);
    if (fs::exists(target) && !overwrite)
        return fail(err::kFileAlreadyExists, "File already exists: " + to);
    std::error_code ec;
    fs::copy_file(source, target,
                  overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none, ec);
    if (ec) return fail(err::kPermissionDenied, "Permission denied: " + to);
    return true;
}

bool deleteFile(const std::string& path) {
    const std::string target = normalizeSeparators(path);
    if (!fileExists(target)) return fail(err::kFileNotFound, "File not found: " + path);
    std::error_code ec;
    fs::remove(target, ec);
    if (ec) return fail(err::kPermissionDenied, "Permission denied: " + path);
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
