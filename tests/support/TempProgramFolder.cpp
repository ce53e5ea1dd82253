#include "tests/support/TempProgramFolder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "common/basEnvironment.h"

namespace fs = std::filesystem;

namespace testing_support {

std::string builtProgramFolder() {
    const char* fromEnvironment = std::getenv("QUANTELLO_BIN_DIR");
    return fromEnvironment && *fromEnvironment ? fromEnvironment : QUANTELLO_BIN_DIR;
}

TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "quantello-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern + "/";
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

// Files the programs write into their folder when they run there (./build.sh run): the settings
// of a user's session and the report's pictures. A test starts from the folder as built, not from
// what a session left in it.
bool writtenByThePrograms(const std::string& name) {
    static const std::set<std::string> written{"Quantello.Ini", "Motalog.Ini", "VelocityGraph.png",
                                               "TorqueGraph.png", "PerformanceGraph.png"};
    return written.count(name) != 0;
}

}  // namespace

TempProgramFolder::TempProgramFolder() : previousAppPath_(gsAppPath) {
    const fs::path source = builtProgramFolder();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(source, ec)) {
        const fs::path target = fs::path(path()) / entry.path().filename();
        if (entry.is_directory()) {
            fs::copy(entry.path(), target, fs::copy_options::recursive);
            continue;
        }
        const auto perms = entry.status().permissions();
        if ((perms & fs::perms::owner_exec) != fs::perms::none) continue;
        if (writtenByThePrograms(entry.path().filename().string())) continue;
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

}  // namespace testing_support
