#pragma once

// The catalog lists a first start sets up (the user catalogs found in the program folder and the
// default search scope of every motor type and every manufacturer of those catalogs), and the
// registration of catalog files the user adds and removes.

#include <string>
#include <vector>

// Lists the user catalogs ("*.UDB") of the program folder as the registered user catalogs,
// leaving out the template catalog "Template.Udb" in any letter case.
void mSubFindUserDatabases();

// Registers the motor types 10 to 18 and every manufacturer of the user catalogs
// (gaUserManufacturers, collected before) as the default scope of the motor search.
void mSubSetDefaultRegistrations();

// The catalog files of the program folder the user may register: every "*.MFD", "*.DDB" and
// "*.UDB" file but the templates and those registered already, a file counting as registered
// when its exact name is on the list of its kind or on the user list.
std::vector<std::string> maFctAvailableCatalogFiles();

// Registers the files in the user list, whatever their kind, and returns how many were added.
// Before any axis has had its windows in this run the catalogs are reopened at once, and the
// manufacturers of the catalogs added join the default search scope; afterwards that waits for
// the catalogs to be reopened (mSubRegisterCatalogManufacturers).
int mnFctAddCatalogFiles(const std::vector<std::string>& aFiles, bool bAxisOpened);

// Appends every manufacturer of the open catalogs named to the default search scope, so that a
// catalog registered to be searched is searched: the access methods loaded from the defaults
// tick its manufacturers and their families. A name no longer registered adds nothing.
void mSubRegisterCatalogManufacturers(const std::vector<std::string>& aFiles);

// Takes each name off the list that holds it (the user list first, then the manufacturer and
// the distributor list) together with its open catalog; returns how many were removed.
int mnFctRemoveCatalogFiles(const std::vector<std::string>& aNames);

// Closes and reopens every registered catalog; one that cannot be opened is reported and taken
// off its list, so it can stop neither this run nor the next start. The merged manufacturer and
// family lists are built anew on their next use.
void mSubReopenCatalogs();
