#include "common/basCatalogLists.h"

#include <algorithm>
#include <set>

#include "common/CatalogAccess.h"
#include "common/basEnvironment.h"
#include "common/basProgram.h"
#include "common/basResText.h"
#include "common/basSystemDatabase.h"
#include "platform/Db.h"
#include "platform/Files.h"
#include "platform/RunTimeError.h"
#include "platform/Seams.h"
#include "platform/TextCase.h"

std::vector<std::string> gaManufacturerDbNames;
std::vector<std::string> gaDistributorDbNames;
std::vector<std::string> gaUserDbNames;

CatalogDatabases gaManufacturerDbs;
CatalogDatabases gaDistributorDbs;
CatalogDatabases gaUserDbs;

namespace {

struct CatalogList {
    std::vector<std::string>& names;
    CatalogDatabases& databases;
};

std::vector<CatalogList> allLists() {
    return {{gaManufacturerDbNames, gaManufacturerDbs},
            {gaDistributorDbNames, gaDistributorDbs},
            {gaUserDbNames, gaUserDbs}};
}

bool keepsName(const std::string& name) {
    if (currentProgram() == Program::Catalog) return !name.empty();
    return !catalog_access::catalogFilePath(name).empty();
}

// A name and its connection leave the list together, so every remaining name keeps its own.
void compact(CatalogList& list) {
    std::vector<std::string> kept;
    CatalogDatabases keptDatabases;
    for (std::size_t i = 0; i < list.names.size(); ++i) {
        if (!keepsName(list.names[i])) continue;
        kept.push_back(list.names[i]);
        if (i < list.databases.size()) keptDatabases.push_back(list.databases[i]);
    }
    list.names = std::move(kept);
    if (!list.databases.empty()) {
        keptDatabases.resize(list.names.size());
        list.databases = std::move(keptDatabases);
    }
}

CatalogList listOf(CatalogKind kind) { return allLists()[static_cast<std::size_t>(kind)]; }

int catalogUsers = 0;

// Listed files whose failure to open was shown and that have not opened since. A file that
// stays listed is reported once, not at every reopening after an unrelated change; taken off
// its list and listed again, or opened in between, its next failure is reported anew.
std::set<std::string>& reportedFailures() {
    static std::set<std::string> reported;
    return reported;
}

std::string reportKey(const std::string& name) { return gsAppPath + name; }

// The sizing program's text for catalogs it could not open: they are left out of the search and
// taken off the registered catalogs.
constexpr int kCatalogsLeftOut = 593;

// A catalog that could not be opened, and why.
struct OpenFailure {
    std::string name;
    platform::RunTimeError error;
};

// The two programs word the failure differently; both show the engine's number and text of the
// first failure first and name every catalog that failed, one a line. The catalog program says
// the database could not be opened and names the files last; the sizing program goes on without
// the catalogs.
void showOpenFailures(const std::vector<OpenFailure>& failures) {
    const bool catalog = currentProgram() == Program::Catalog;
    const platform::RunTimeError& error = failures.front().error;
    platform::MessageRequest request;
    request.level = platform::kLevelCritical;
    request.buttons = platform::kButtonsOk;
    request.textNumber = catalog ? 42 : kCatalogsLeftOut;
    request.code = catalog ? 1002 : 1013;
    request.panelTitle = msFctResText(catalog ? 29 : 14);
    request.title = request.panelTitle + " - " + std::to_string(request.code);
    request.text = std::to_string(error.number) + " - " + error.description + "\r\n\r\n" +
                   msFctResText(request.textNumber);
    std::string names;
    for (const OpenFailure& failure : failures)
        names += (names.empty() ? "" : "\r\n") + failure.name;
    if (catalog)
        request.additionalText = names;
    else
        request.text += "\r\n\r\n" + names;
    platform::setMousePointer(platform::kPointerDefault);
    platform::presentMessage(request);
}

std::shared_ptr<dao::Database> openCatalog(const std::string& name) {
    const std::string path = catalog_access::catalogFilePath(name);
    if (path.empty()) {
        const std::string description = "Could not find file '" + gsAppPath + name + "'.";
        platform::throwFailure<dao::DbError>(platform::err::kCouldNotFindFile, description);
    }
    auto database = dao::Database::open(path);
    // An empty file or one without these tables opens as a database but can list no motor.
    const std::string missing = catalog_access::missingCatalogTable(*database);
    if (!missing.empty()) {
        const std::string description =
            "Unrecognized database format '" + path + "': it has no table " + missing + ".";
        platform::throwFailure<dao::DbError>(platform::err::kNotADatabase, description);
    }
    // A damaged part would leave the catalog listed with nothing in it, or with less, unsaid.
    if (database->damaged())
        platform::throwFailure<dao::DbError>(
            platform::err::kNotADatabase,
            "Unrecognized database format '" + path + "': a part of it is damaged.");
    return database;
}

}  // namespace

CatalogsInUse::CatalogsInUse() { ++catalogUsers; }

CatalogsInUse::~CatalogsInUse() { --catalogUsers; }

bool mbFctCatalogsInUse() { return catalogUsers > 0; }

void mSubCompactDatabaseLists() {
    for (CatalogList& list : allLists()) compact(list);
}

bool mbFctOpenCatalogDatabases(bool bCompactFirst) {
    if (mbFctCatalogsInUse()) return false;
    if (bCompactFirst) mSubCompactDatabaseLists();
    std::set<std::string>& reported = reportedFailures();
    bool allOpened = true;
    std::vector<OpenFailure> failures;  // those not reported before
    for (CatalogList& list : allLists()) {
        list.databases.assign(list.names.size(), nullptr);
        for (std::size_t i = 0; i < list.names.size(); ++i) {
            const std::string file = reportKey(list.names[i]);
            try {
                list.databases[i] = openCatalog(list.names[i]);
                reported.erase(file);
            } catch (const dao::DbError& error) {
                // One unreadable catalog must not hide the ones listed after it.
                if (reported.insert(file).second)
                    failures.push_back({list.names[i], {error.number(), error.what()}});
                allOpened = false;
            }
        }
    }
    if (!failures.empty()) showOpenFailures(failures);
    return allOpened;
}

void mSubDropUnopenedCatalogs() {
    if (mbFctCatalogsInUse()) return;
    for (CatalogList& list : allLists()) {
        std::vector<std::string> kept;
        CatalogDatabases keptDatabases;
        for (std::size_t i = 0; i < list.names.size(); ++i) {
            if (i >= list.databases.size() || !list.databases[i]) {
                reportedFailures().erase(reportKey(list.names[i]));
                continue;
            }
            kept.push_back(list.names[i]);
            keptDatabases.push_back(list.databases[i]);
        }
        list.names = std::move(kept);
        list.databases = std::move(keptDatabases);
    }
}

void mSubCloseCatalogDatabases(bool bSystemToo) {
    if (mbFctCatalogsInUse()) return;
    for (CatalogList& list : allLists()) {
        for (auto& database : list.databases) {
            if (database) database->close();
            database.reset();
        }
    }
    if (bSystemToo) mSubCloseSystemDatabase();
}

std::vector<CatalogFile> maFctCatalogFilesInFolder() {
    static const char* const kExtensions[] = {"MFD", "DDB", "UDB"};
    std::vector<CatalogFile> files;
    for (int kind = 0; kind < 3; ++kind) {
        const std::string extension = kExtensions[kind];
        const std::string templateName = "Template." + extension;
        for (const std::string& name : platform::listFiles(gsAppPath, "*." + extension)) {
            if (platform::sameTextIgnoringCase(name, templateName)) continue;
            files.push_back({name, static_cast<CatalogKind>(kind)});
        }
    }
    return files;
}

std::vector<std::string> maFctRegisteredDatabaseFiles() {
    std::vector<std::string> files;
    for (CatalogList& list : allLists())
        files.insert(files.end(), list.names.begin(), list.names.end());
    return files;
}

bool mbFctIsRegistered(CatalogKind kind, const std::string& sName) {
    const CatalogList list = listOf(kind);
    return std::find(list.names.begin(), list.names.end(), sName) != list.names.end();
}

bool mbFctRemoveCatalogEntry(CatalogKind kind, const std::string& sName) {
    CatalogList list = listOf(kind);
    const auto found = std::find(list.names.begin(), list.names.end(), sName);
    if (found == list.names.end()) return false;
    const auto index = static_cast<std::size_t>(found - list.names.begin());
    reportedFailures().erase(reportKey(sName));
    list.names.erase(found);
    if (index < list.databases.size()) {
        if (list.databases[index] && !mbFctCatalogsInUse()) list.databases[index]->close();
        list.databases.erase(list.databases.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return true;
}
