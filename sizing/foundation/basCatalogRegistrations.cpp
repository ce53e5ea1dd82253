#include "sizing/foundation/basCatalogRegistrations.h"

#include <algorithm>
#include <string>

#include "common/basCatalogLists.h"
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
