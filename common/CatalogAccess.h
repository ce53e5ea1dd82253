#pragma once

// What every routine that reads or writes a motor catalog shares: finding the open catalog by
// its listed file name, turning manufacturer, family and product key names into row IDs, and
// keeping the wait pointer up while it works. Names always reach SQL as bound parameters.

#include <memory>
#include <string>
#include <vector>

#include "common/basCatalogLists.h"

namespace dao {
class Database;
}

namespace catalog_access {

// The open database listed under the file name (in any letter case); null when the name is not
// listed, its catalog is not open, or the connection at its place was opened from another file.
dao::Database* findCatalog(const std::string& file, const std::vector<std::string>& names,
                           const CatalogDatabases& databases);
// The same, shared: the database stays usable for as long as the caller holds it.
std::shared_ptr<dao::Database> findCatalogShared(const std::string& file,
                                                 const std::vector<std::string>& names,
                                                 const CatalogDatabases& databases);

// The first character of the text that no name may hold, as a message names it ("U+000A"): a
// control character (a line break, a tab, any of C0, DEL and C1) or a line or paragraph
// separator, each of which breaks the name over lines or hides in it. Empty when there is none.
std::string controlCharacterIn(const std::string& text);

// What keeps a name from being a bare file name of the program folder.
struct FileNameFault {
    enum class Kind {
        None,       // a bare file name
        Empty,      // no name at all
        Character,  // a folder separator, a drive colon or a control character
        Dots,       // hidden (a leading dot) or a ".." that could climb out of the folder
    };
    Kind kind = Kind::None;
    // The first character refused, as a message shows it: in double quotes, a control
    // character by its code ("U+0009").
    std::string character{};
};
FileNameFault fileNameFault(const std::string& name);

// True for a bare file name: no folder part, no "..", no control characters, not hidden.
bool isPlainFileName(const std::string& name);

// The path of a listed catalog file in the program folder, found in any letter case; empty when
// the name is no plain file name or no such file exists.
std::string catalogFilePath(const std::string& name);

// The first table that every motor catalog holds and the file lacks (MotorFamilies, MotorData);
// empty when it holds them all. A database without them can list no motor: it is no catalog.
// Database failures throw dao::DbError.
std::string missingCatalogTable(dao::Database& db);

// IDs of the rows named by a catalog path; 0 where a name has no row (no row bears ID 0). Each
// takes the first row its query returns. Database failures throw dao::DbError.
int manufacturerId(dao::Database& db, const std::string& manufacturer);
int familyId(dao::Database& db, int manufacturerId, const std::string& family);
int motorId(dao::Database& db, int manufacturerId, int familyId, const std::string& productKey);

// A family named by its manufacturer and its name: the two IDs and the family's motor type; 0
// where a name has no row. Database failures throw dao::DbError.
struct FamilyRow {
    int manufacturerId = 0;
    int id = 0;
    int motorTypeId = 0;
};
FamilyRow resolveFamily(dao::Database& db, const std::string& manufacturer,
                        const std::string& family);
// The ID of the motor's first drive of that name; 0 when there is none.
int driveId(dao::Database& db, int motorId, const std::string& drive);

// The IDs of one motor and of the manufacturer and family above it.
struct MotorIds {
    int manufacturer = 0;
    int family = 0;
    int motor = 0;
};
MotorIds resolveMotor(dao::Database& db, const std::string& manufacturer, const std::string& family,
                      const std::string& productKey);

// Shows the wait pointer for its lifetime and the default pointer afterwards, on every way out.
class WaitCursor {
  public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace catalog_access
