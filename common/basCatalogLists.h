#pragma once

#include <memory>
#include <string>
#include <vector>

namespace dao {
class Database;
}

// The catalog files the user registered, as the settings file lists them; each list holds exactly
// its names.
extern std::vector<std::string> gaManufacturerDbNames;
extern std::vector<std::string> gaDistributorDbNames;
extern std::vector<std::string> gaUserDbNames;

// Open catalogs: the element at index k is the database opened from the name at index k of the
// list of the same kind; an element without a database is empty.
using CatalogDatabases = std::vector<std::shared_ptr<dao::Database>>;
extern CatalogDatabases gaManufacturerDbs;
extern CatalogDatabases gaDistributorDbs;
extern CatalogDatabases gaUserDbs;

// Marks the open catalogs as in use for its lifetime (a search reading them while it lets window
// events run): meanwhile they are neither closed nor opened again.
class CatalogsInUse {
  public:
    CatalogsInUse();
    ~CatalogsInUse();
    CatalogsInUse(const CatalogsInUse&) = delete;
    CatalogsInUse& operator=(const CatalogsInUse&) = delete;
};
// True while some work holds the catalogs in use.
bool mbFctCatalogsInUse();

// Tidies the three name lists before they are opened: the catalog program drops empty names, the
// sizing program drops names whose file is no longer in the program folder.
void mSubCompactDatabaseLists();

// Opens every listed catalog from the program folder (compacting the lists first on request).
// False when one could not be opened; one message reports the failures not reported before (a
// file that stays listed and unopened is reported once), and the others still open. The message
// names every such file; the sizing program's says they are left out of the search and
// unregistered: its callers take them off the lists (mSubDropUnopenedCatalogs). False, changing
// nothing, while the catalogs are in use.
bool mbFctOpenCatalogDatabases(bool bCompactFirst);

// The three catalog lists by kind.
enum class CatalogKind { Manufacturer = 0, Distributor = 1, User = 2 };

// A catalog file of the program folder and the list its extension names.
struct CatalogFile {
    std::string name;
    CatalogKind kind = CatalogKind::User;
};
// The catalog files of the program folder: "*.MFD", then "*.DDB", then "*.UDB" (any letter
// case), each kind sorted by name, without the three template catalogs.
std::vector<CatalogFile> maFctCatalogFilesInFolder();

// Every name of the manufacturer, distributor and user catalog lists, in that order.
std::vector<std::string> maFctRegisteredDatabaseFiles();

// True when the list of that kind holds the name in exactly that spelling.
bool mbFctIsRegistered(CatalogKind kind, const std::string& sName);

// Takes the name (exact spelling) off the list of that kind together with the catalog opened
// from it, so every name left keeps its own connection. True when it was on the list.
bool mbFctRemoveCatalogEntry(CatalogKind kind, const std::string& sName);

// Takes every listed catalog that has no open connection off its list (after an open that
// failed), so a damaged registration is not tried again at the next start.
void mSubDropUnopenedCatalogs();
// Closes every open catalog, and with True the system database too. Nothing is closed while the
// catalogs are in use.
void mSubCloseCatalogDatabases(bool bSystemToo);
