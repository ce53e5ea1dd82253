#include "sizing/foundation/basCatalogRegistrations.h"

#include <algorithm>
#include <string>

#include "common/CatalogAccess.h"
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
    gnUserDbCount = static_cast<int>(names.size());
    names.emplace_back();
    gaUserDbNames = std::move(names);
}

void mSubSetDefaultRegistrations() {
    gaRegisteredMotorTypes.clear();
    for (int type = kFirstMotorType; type <= kLastMotorType; ++type)
        gaRegisteredMotorTypes.push_back(std::to_string(type));
    gnRegisteredMotorTypeCount = static_cast<int>(gaRegisteredMotorTypes.size());
    gaRegisteredMotorTypes.emplace_back();

    const int count = std::min(gnUserManufacturerCount,
                               std::max(0, static_cast<int>(gaUserManufacturers.size()) - 1));
    gaRegisteredManufacturers.assign(gaUserManufacturers.begin(),
                                     gaUserManufacturers.begin() + count);
    gnRegisteredManufacturerCount = count;
    gaRegisteredManufacturers.emplace_back();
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
    const int count = catalog_access::listCount(gaUserDbNames, gnUserDbCount);
    gaUserDbNames.resize(static_cast<std::size_t>(count));
    for (const std::string& file : aFiles) gaUserDbNames.push_back(file);
    gnUserDbCount = static_cast<int>(gaUserDbNames.size());
    gaUserDbNames.emplace_back();
    const int added = static_cast<int>(aFiles.size());
    if (added == 0 || bAxisOpened) return added;

    mSubReopenCatalogs();
    const int registered =
        catalog_access::listCount(gaRegisteredManufacturers, gnRegisteredManufacturerCount);
    gaRegisteredManufacturers.resize(static_cast<std::size_t>(registered));
    for (const std::string& file : aFiles) {
        std::vector<std::string> manufacturers;
        std::vector<int> ids;
        const int read = mnFctReadManufacturers(file, gaUserDbNames, gaUserDbs, manufacturers, ids);
        for (int i = 0; i < read; ++i)
            gaRegisteredManufacturers.push_back(manufacturers[static_cast<std::size_t>(i)]);
    }
    gnRegisteredManufacturerCount = static_cast<int>(gaRegisteredManufacturers.size());
    gaRegisteredManufacturers.emplace_back();
    return added;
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
