#pragma once

// Adding and renaming the named levels of a user catalog: manufacturers, motor families (with
// their motor type) and product keys (motors). Each takes the catalog's listed file name, the
// user catalog names and their open databases, finds the parent rows by name, writes one row and
// returns True; it refuses a name that its scope already holds (letter case aside, for every
// letter: "MÜLLER" is the name "Müller") and shows its own message when it refuses or fails,
// then returns False. A catalog that is not open is reported as a file that cannot be opened
// (mbFctCatalogOpened).

#include <string>
#include <vector>

#include "common/basCatalogLists.h"

bool mbFctAddManufacturer(const std::string& sDatabase, const std::vector<std::string>& aNames,
                          const CatalogDatabases& aDatabases, const std::string& sManufacturer);

bool mbFctAddMotorFamily(const std::string& sDatabase, const std::vector<std::string>& aNames,
                         const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                         const std::string& sFamily, int nMotorTypeID);

bool mbFctAddProductKey(const std::string& sDatabase, const std::vector<std::string>& aNames,
                        const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                        const std::string& sFamily, const std::string& sProductKey);

// Renames a manufacturer; another manufacturer of that name in the catalog refuses it.
bool mbFctRenameManufacturer(const std::string& sDatabase, const std::vector<std::string>& aNames,
                             const CatalogDatabases& aDatabases, const std::string& sOldName,
                             const std::string& sNewName);

// Renames a family and sets its motor type; another family of that name under the same
// manufacturer refuses it.
bool mbFctModifyMotorFamily(const std::string& sDatabase, const std::vector<std::string>& aNames,
                            const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                            const std::string& sOldFamily, const std::string& sNewFamily,
                            int nMotorTypeID);

// Renames a product key; another motor of the family with that key refuses it. The motor itself
// does not count, so a key can change its letter case alone.
bool mbFctRenameProductKey(const std::string& sDatabase, const std::vector<std::string>& aNames,
                           const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                           const std::string& sFamily, const std::string& sOldKey,
                           const std::string& sNewKey);

// True when the name typed for an entry (a catalog, manufacturer, family, product key or drive)
// holds more than blanks. Otherwise says that a name is needed (warning, text 40, code 2019) and
// returns False: nothing may be named by blanks alone.
bool mbFctNameGiven(const std::string& sName);

// True when the name typed for an entry holds more than blanks (mbFctNameGiven, which says what
// it lacks) and no control character: a line break or tab pasted into a name would show it over
// two lines and break the settings line that registers it. Otherwise a warning names the
// character (text 203, "U+000A", code 2001) and False comes back.
bool mbFctNameAccepted(const std::string& sName);

// True when another motor of the family than the one keyed sOldKey has the key sNewKey, letter
// case aside: the check the main window makes before it renames a key, without a message.
bool mbFctProductKeyTaken(const std::string& sDatabase, const std::vector<std::string>& aNames,
                          const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                          const std::string& sFamily, const std::string& sOldKey,
                          const std::string& sNewKey);
