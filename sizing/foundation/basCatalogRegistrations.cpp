#include "sizing/foundation/basCatalogRegistrations.h"

#include <algorithm>
#include <string>

#include "common/basCatalogLists.h"
#include "common/basCatalogLookups.h"
#include "common/basEnvironment.h"
#include "common/basUserCatalogLists.h"
#include "platform/Files.h"
#include "sizing/foundation/basIniFile.h"

namespace {

constexpr int kFirstMotorType = 10;
constexpr int kLastMotorType = 18;

}  // namespace

void mSubFindUserDatabases() {
    std::vector<std::string> names;
    for (const std::string& name : platform::listFiles(gsAppPath, "*.UDB")) {
        if (platform::matchesPattern(name, "Template.Udb")) continue;
        names.push_back(name);
    }
    gaUserDbNames = std::move(names);
}

void mSubSetDefaultRegistrations() {
    gaRegisteredMotorTypes.clear();
    for (int type = kFirstMotorType; type <= kLastMotorType; ++type)
        gaRegisteredMotorTypes.push_back(std::to_string(type));
    gaRegisteredManufacturers = gaUserManufacturers;
}

std::vector<std::string> maFctAvailableCatalogFiles() {
    std::vector<std::string> files;
    for (const CatalogFile& file : maFctCatalogFilesInFolder()) {
        if (mbFctIsRegistered(file.kind, file.name) ||
            mbFctIsRegistered(CatalogKind::User, file.name))
            continue;
        files.push_back(file.name);
    }
    return files;
}

int mnFctAddCatalogFiles(const std::vector<std::string>& aFiles, bool bAxisOpened) {
    gaUserDbNames.insert(gaUserDbNames.end(), aFiles.begin(), aFiles.end());
    const int added = static_cast<int>(aFiles.size());
    if (added == 0 || bAxisOpened) return added;

    mSubReopenCatalogs();
    mSubRegisterCatalogManufacturers(aFiles);
    return added;
}

void mSubRegisterCatalogManufacturers(const std::vector<std::string>& aFiles) {
    for (const std::string& file : aFiles) {
        std::vector<std::string> manufacturers;
        std::vector<int> ids;
        const int read = mnFctReadManufacturers(file, gaUserDbNames, gaUserDbs, manufacturers, ids);
        for (int i = 0; i < read; ++i)
            gaRegisteredManufacturers.push_back(manufacturers[static_cast<std::size_t>(i)]);
    }
}

int mnFctRemoveCatalogFiles(const std::vector<std::string>& aNames) {
    int removed = 0;
    for (const std::string& name : aNames) {
        for (CatalogKind kind :
             {CatalogKind::User, CatalogKind::Manufacturer, CatalogKind::Distributor}) {
            if (!mbFctRemoveCatalogEntry(kind, name)) continue;
            ++removed;
            break;
        }
    }
    return removed;
}

void mSubReopenCatalogs() {
    mSubCloseCatalogDatabases(false);
    if (!mbFctOpenCatalogDatabases(true)) mSubDropUnopenedCatalogs();
    gbUserManufacturersLoaded = false;
    gbUserFamiliesLoaded = false;
}
