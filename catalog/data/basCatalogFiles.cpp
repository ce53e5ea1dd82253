#include "catalog/data/basCatalogFiles.h"

#include "catalog/data/CatalogRows.h"
#include "common/CatalogAccess.h"
#include "common/basCatalogLists.h"
#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "platform/Files.h"
#include "platform/RunTimeError.h"
#include "platform/Seams.h"
#include "platform/TextCase.h"

namespace {

constexpr const char* kUserTemplate = "Template.Udb";
const char* const kTemplates[] = {"Template.Udb", "Template.Ddb", "Template.Mfd"};
// The refusals of a name that is no file name: a character no file name may hold, and a name
// that would be hidden or could climb out of the program folder.
constexpr int kTextCharacterNotInFileName = 178;
constexpr int kTextDotsInFileName = 179;
// A listed catalog whose file is not in the program folder.
constexpr int kTextCatalogFileMissing = 187;

NameEntryDialog& nameEntryDialog() {
    static NameEntryDialog dialog;
    return dialog;
}

bool hasExtension(const std::string& name, const std::string& extension) {
    return name.size() >= 4 &&
           platform::sameTextIgnoringCase(name.substr(name.size() - 4), "." + extension);
}

// Whether the user may give a new catalog the name: a plain file name that is not a template's.
// A refusal says what is wrong with the name.
bool isAllowedName(const std::string& name) {
    using Kind = catalog_access::FileNameFault::Kind;
    const catalog_access::FileNameFault fault = catalog_access::fileNameFault(name);
    if (fault.kind == Kind::Character) {
        catalog_rows::showFailure(platform::kLevelWarning, kTextCharacterNotInFileName,
                                  fault.character, 2001);
        return false;
    }
    if (fault.kind != Kind::None) {
        catalog_rows::showFailure(platform::kLevelWarning, kTextDotsInFileName, name, 2001);
        return false;
    }
    for (const char* templateName : kTemplates) {
        if (!platform::sameTextIgnoringCase(name, templateName)) continue;
        catalog_rows::showFailure(platform::kLevelWarning, 34, name, 2001);
        return false;
    }
    return true;
}

bool copyTemplate(const std::string& templatePath, const std::string& newPath) {
    if (platform::copyFile(templatePath, newPath, false)) return true;
    catalog_rows::showFailure(platform::kLevelCritical, 36,
                              platform::lastRunTimeError().description, 1014);
    return false;
}

bool createNamedCatalog(const std::string& name) {
    if (!isAllowedName(name)) return false;
    const std::string templatePath = platform::findFileIgnoringCase(gsAppPath, kUserTemplate);
    if (templatePath.empty()) {
        catalog_rows::showFailure(platform::kLevelCritical, 23, gsAppPath + kUserTemplate, 1001);
        return false;
    }
    const std::string newPath = gsAppPath + name;
    // A file of that name in any letter case counts: the lists match names in any case. The one
    // that exists is named, as the user would add it to the list.
    const std::string existing = platform::findFileIgnoringCase(gsAppPath, name);
    if (!existing.empty()) {
        catalog_rows::showFailure(platform::kLevelWarning, 35, existing, 2002);
        return false;
    }
    if (!copyTemplate(templatePath, newPath)) return false;
    mSubRegisterDatabaseFile(name);
    return true;
}

}  // namespace

bool mbFctCatalogFileGone(const std::string& sDatabase) {
    return mnFctFindInList(sDatabase, gaUserDbNames) >= 0 &&
           catalog_access::catalogFilePath(sDatabase).empty();
}

bool mbFctCatalogOpened(const std::string& sDatabase) {
    if (catalog_access::findCatalog(sDatabase, gaUserDbNames, gaUserDbs)) return true;
    // A listed file that is not there is named where it was looked for, not called damaged.
    if (mbFctCatalogFileGone(sDatabase))
        catalog_rows::showFailure(platform::kLevelWarning, kTextCatalogFileMissing,
                                  gsAppPath + sDatabase, 2035);
    else
        catalog_rows::showFailure(platform::kLevelWarning, 44, sDatabase, 2013);
    return false;
}

NameEntryDialog setNameEntryDialog(NameEntryDialog dialog) {
    NameEntryDialog previous = std::move(nameEntryDialog());
    nameEntryDialog() = std::move(dialog);
    return previous;
}

bool mbFctCreateDatabase(std::string& sFileName) {
    // Without a dialog nothing is typed: the empty name shown comes back.
    const NameEntry entry =
        nameEntryDialog() ? nameEntryDialog()(kNameOfCatalog, std::string()) : NameEntry{};
    if (!entry.okay || entry.name.empty()) return false;
    std::string name = entry.name;
    if (!hasExtension(name, "UDB")) name += ".UDB";
    if (!createNamedCatalog(name)) return false;
    sFileName = name;
    return true;
}

namespace {

struct Kind {
    const char* extension;
    std::vector<std::string>& names;
};

std::vector<Kind> catalogKinds() {
    return {{"MFD", gaManufacturerDbNames}, {"DDB", gaDistributorDbNames}, {"UDB", gaUserDbNames}};
}

}  // namespace

void mSubRegisterDatabaseFile(const std::string& sFileName) {
    for (Kind& kind : catalogKinds()) {
        if (!hasExtension(sFileName, kind.extension)) continue;
        kind.names.push_back(sFileName);
        return;
    }
}

bool mbFctUnregisterDatabaseFile(const std::string& sFileName) {
    static const char* const kExtensions[] = {"MFD", "DDB", "UDB"};
    for (int kind = 0; kind < 3; ++kind) {
        if (!hasExtension(sFileName, kExtensions[kind])) continue;
        // A name filed under another list (a hand-edited settings file) is not in this one and
        // leaves every list as it is.
        return mbFctRemoveCatalogEntry(static_cast<CatalogKind>(kind), sFileName);
    }
    return false;
}

std::vector<std::string> maFctUnregisteredDatabaseFiles() {
    std::vector<std::string> files;
    const std::vector<Kind> kinds = catalogKinds();
    for (const CatalogFile& file : maFctCatalogFilesInFolder()) {
        const Kind& kind = kinds[static_cast<std::size_t>(file.kind)];
        if (mnFctFindInList(file.name, kind.names) >= 0) continue;
        files.push_back(file.name);
    }
    return files;
}
