#include "fuzz/FuzzSupport.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/basEnvironment.h"
#include "common/basSystemDatabase.h"
#include "platform/ScratchFolder.h"
#include "platform/Seams.h"

namespace fs = std::filesystem;

namespace fuzzing {

namespace {

std::string folder;

// Statements that could create or read files outside the one being changed.
bool reachesOtherFiles(std::string sql) {
    std::transform(sql.begin(), sql.end(), sql.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return sql.find("attach") != std::string::npos || sql.find("vacuum") != std::string::npos ||
           sql.find("load_extension") != std::string::npos;
}

int stopLongWork(void* steps) { return ++*static_cast<int*>(steps) > 2000; }

void runSql(const std::string& file, const std::string& sql) {
    if (reachesOtherFiles(sql)) return;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
        int steps = 0;
        sqlite3_progress_handler(db, 1000, stopLongWork, &steps);
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

}  // namespace

void prepareProgramFolder() {
    folder = platform::makeTempFolder("quantello-fuzz-");
    // libFuzzer ends a run with _Exit after a finding or a timeout, past every exit handler, so
    // a watcher removes the folder.
    if (folder.empty() || !platform::removeWhenProcessEnds(folder)) {
        std::error_code ec;
        if (!folder.empty()) fs::remove_all(folder, ec);
        std::fprintf(stderr, "no temporary folder that is removed at the end can be made\n");
        std::exit(1);
    }
    fs::copy(QUANTELLO_BIN_DIR, folder, fs::copy_options::recursive);
    gsAppPath = folder;
    gsSystemDatabase = folder + "Quantello.Mdb";
    gsTempDatabase = folder + "DATATEMP.MDB";
    platform::setMessagePresenter([](const platform::MessageRequest&) { return 1; });
}

std::string programFile(const std::string& name) { return folder + name; }

void writeInput(const uint8_t* data, size_t size, const std::string& base,
                const std::string& file) {
    std::error_code ec;
    fs::remove(file + "-journal", ec);
    if (size > 0 && data[0] == '#') {
        fs::copy_file(programFile(base), file, fs::copy_options::overwrite_existing, ec);
        runSql(file, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
        return;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void loadSystemData() {
    mbFctOpenSystemDatabase();
    mbFctLoadUnitList();
    mbFctLoadConversionFactors();
    mbFctLoadParameterSetup();
    mSubCloseSystemDatabase();
}

void finding(const std::string& what) {
    std::fprintf(stderr, "finding: %s\n", what.c_str());
    std::abort();
}

void settingsRoundTrip(const uint8_t* data, size_t size, const std::string& name,
                       bool (*read)(const std::string&), void (*write)(const std::string&)) {
    const std::string file = programFile(name);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    read(file);
    write(file);
    read(file);
}

}  // namespace fuzzing
