#pragma once

// Deleting an item of the catalog tree with everything below it.

#include <optional>
#include <string>

// Deletes a catalog file (level 1: the item is its listed file name), a manufacturer (2), a
// motor family (3) or a product key (4) with everything below it, then reloads the catalogs and
// refills the tree.
// The parents are named by the database file name, manufacturer and family as far as the level
// needs them. A deletion of rows that fails at any step is rolled back whole and reported (text
// 168, code 1018, the item's name, or the catalog's cause when it takes no change); a catalog
// that takes no change keeps its file. A catalog whose file is no longer in the program folder
// has its name taken off the list, which is said (information, text 202, the path, code 2038).
void mSubDeleteCatalogItem(const std::string& sItem, int nLevel, const std::string& sDatabase,
                           const std::string& sManufacturer, const std::string& sFamily);

// What a deletion takes with the item: the counts of the levels below it (a level at or above
// the item stays 0). Curves count each drive's peak and continuous curve of a motor once;
// additional data counts the motors' rows of the Additional Data page.
struct tDeletionContents {
    int Manufacturers = 0;
    int Families = 0;
    int Motors = 0;
    int Drives = 0;
    int AddData = 0;
    int Curves = 0;
};
// The contents of the item mSubDeleteCatalogItem would delete with the same arguments; none when
// the catalog is not open or cannot be read, which no count of nothing may hide.
std::optional<tDeletionContents> mtFctDeletionContents(const std::string& sItem, int nLevel,
                                                       const std::string& sDatabase,
                                                       const std::string& sManufacturer,
                                                       const std::string& sFamily);
// The deletion question's account of the contents: a heading line, then a line for every level
// below the item with its count ("Motors: 6"), zeros included.
std::string msFctDeletionContentsText(const tDeletionContents& tContents, int nLevel);

// The contents to name when the user is asked to delete the item; none after saying why it
// cannot be deleted: its catalog takes no change (the cause, the file and that nothing in it has
// been changed; a whole catalog too, whose file its protection keeps), or what it holds cannot be
// read (the deletion's failure, with the item).
std::optional<tDeletionContents> mtFctContentsToDelete(const std::string& sItem, int nLevel,
                                                       const std::string& sDatabase,
                                                       const std::string& sManufacturer,
                                                       const std::string& sFamily);
