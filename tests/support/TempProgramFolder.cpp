#include "tests/support/TempProgramFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "common/basEnvironment.h"
#include "platform/ScratchFolder.h"

namespace fs = std::filesystem;

namespace testing_support {

std::string builtProgramFolder() {
    const char* fromEnvironment = std::getenv("QUANTELLO_BIN_DIR");
    return fromEnvironment && *fromEnvironment ? fromEnvironment : QUANTELLO_BIN_DIR;
}

TempFolder::TempFolder() {
    path_ = platform::makeTempFolder("quantello-test-");
    if (path_.empty()) throw std::runtime_error("cannot create a temporary folder");
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // Tests make files read-only to provoke write failures; give the rights back to clean up.
    for (auto it = fs::recursive_directory_iterator(path_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

namespace {

// The names the build put at the top of the program folder. The programs write files of their own
// beside them when they run there (./build.sh run: settings, report pictures, a user's
// catalogs); a test starts from the folder as built. Empty when the list cannot be read.
std::set<std::string> builtNames() {
    std::set<std::string> names;
    std::ifstream list(QUANTELLO_PROGRAM_FILES);
    for (std::string name; std::getline(list, name);)
        if (!name.empty()) names.insert(name);
    return names;
}

}  // namespace

TempProgramFolder::TempProgramFolder() : previousAppPath_(gsAppPath) {
    const fs::path source = builtProgramFolder();
    const std::set<std::string> built = builtNames();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(source, ec)) {
        const fs::path target = fs::path(path()) / entry.path().filename();
        if (!built.empty() && built.count(entry.path().filename().string()) == 0) continue;
        if (entry.is_directory()) {
            fs::copy(entry.path(), target, fs::copy_options::recursive);
            continue;
        }
        const auto perms = entry.status().permissions();
        if ((perms & fs::perms::owner_exec) != fs::perms::none) continue;
        fs::copy_file(entry.path(), target);
    }
    gsAppPath = path();
}

TempProgramFolder::~TempProgramFolder() { gsAppPath = previousAppPath_; }

void writeTextFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string readTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void overwriteInPlace(const std::string& path, std::size_t offset, std::size_t length) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekg(0, std::ios::end);
    const auto size = static_cast<std::size_t>(file.tellg());
    if (offset >= size) return;
    if (length == 0 || offset + length > size) length = size - offset;
    static const std::string kOther = "These bytes are no part of a motor catalog. ";
    std::string bytes;
    while (bytes.size() < length) bytes += kOther;
    file.seekp(static_cast<std::streamoff>(offset));
    file.write(bytes.data(), static_cast<std::streamsize>(length));
}

void protectFolder(const std::string& folder) {
    fs::permissions(folder,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

}  // namespace testing_support
