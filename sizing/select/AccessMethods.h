#pragma once

// The catalog access methods of a motor selection window: the motor types and manufacturers a
// search may visit, the rows of the manufacturer grid that show them with their families, and
// the search triples built from the checked rows.

#include <string>
#include <vector>

#include "sizing/catalog/basCatalogSearch.h"
#include "sizing/engine/basAxisRecords.h"

// A window's access lists: motor type IDs as text ("10" .. "18") and manufacturer names.
struct tAccessMethods {
    std::vector<std::string> motorTypes;
    std::vector<std::string> manufacturers;
};

// One check box of the motor type grid: its cell, the motor type and the text of its name.
struct MotorTypeCell {
    int row;
    int column;
    int motorTypeID;
    int textNumber;
};
// The nine motor types in grid order (column 0 from the top, then column 1).
const std::vector<MotorTypeCell>& accessMotorTypeCells();

// The window's lists become copies of the registered defaults (manufacturers only when asked).
void mSubLoadDefaultAccessMethods(tAccessMethods& access, bool bManufacturersOnly);
// The registered defaults become copies of the window's lists.
void mSubStoreDefaultAccessMethods(const tAccessMethods& access);

// One row of the manufacturer grid below its header.
struct AccessRow {
    std::string manufacturer;  // only in the row of a manufacturer's first family
    bool hasManufacturerBox = false;
    bool manufacturerChecked = false;
    std::string family;  // empty for a manufacturer that is not checked or has no family
    bool familyChecked = false;
    int motorTypeID = 0;
    bool shaded = false;  // the first, third, fifth ... manufacturer with its families
};

// The rows of the collected user manufacturers: a checked manufacturer lists its families, each
// checked when its motor type is chosen; one that is not checked stands alone.
std::vector<AccessRow> accessRows(const tAccessMethods& access);

// The checked families of checked manufacturers, in row order.
std::vector<tAccessFamily> searchedFamilies(const std::vector<AccessRow>& rows);
// The search triples of the families, each searched in the first user catalog holding its
// manufacturer and family; a family no catalog holds has none.
std::vector<SearchTriple> familyTriples(const std::vector<tAccessFamily>& families);
// The search triples of the checked families of checked manufacturers, in row order.
std::vector<SearchTriple> buildAccessTriples(const std::vector<AccessRow>& rows);

// The triples the access lists give when no family mark was changed by hand.
std::vector<SearchTriple> accessTriples(const tAccessMethods& access);

// Customised installations: appends one triple per family of the catalog's first manufacturer
// (in name order). An empty file name adds nothing. Returns the new number of triples.
int mnFctAddDatabaseTriples(std::vector<SearchTriple>& triples, const std::string& sDatabase);
// The triples a customised installation searches: those of its first three registered catalogs.
std::vector<SearchTriple> customisedTriples();

// Keeps the families the rows search with the axis, as its access methods.
void storeAxisAccessRows(int nAxisID, const std::vector<AccessRow>& rows);
// The search triples of the axis's access methods, which its search, its motor's rating and
// its performance curves take whatever windows are open: in a customised installation its
// searched catalogs; otherwise the families its selection window searches, or the registered
// defaults' while it has had none.
std::vector<SearchTriple> axisAccessTriples(int nAxisID);
