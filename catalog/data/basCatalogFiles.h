#pragma once

// New user catalogs and the registration of catalog files in the catalog lists.

#include <functional>
#include <string>
#include <vector>

#include "common/basCatalogLists.h"

// What the one-line name entry dialog asks for.
enum NameEntryKind : int {
    kNameOfCatalog = 2,
    kNameOfManufacturer = 3,
    kNameOfFamily = 4,
    kNameOfProductKey = 5,
};

// How the name entry dialog was left: with Okay or not (Cancel, Escape), and the name it hands
// back: the one typed, without blanks at its ends, or the one it showed when Okay found the box
// empty or it was left another way. Its close box counts as Okay with the name it showed.
struct NameEntry {
    bool okay = true;
    std::string name;
};

// Shows the name entry dialog modally, asking for a kind of name with a name shown in its box.
// The window layer installs the real dialog; tests install a stand-in. Returns the one it
// replaces.
using NameEntryDialog = std::function<NameEntry(int kind, const std::string& shown)>;
NameEntryDialog setNameEntryDialog(NameEntryDialog dialog);

// Asks for a name and makes a new user catalog of it: a copy of "Template.Udb" in the program
// folder, named with the extension ".UDB" added unless it was typed, and registered in the user
// catalog list. A name with a folder part, a template's name or an existing file's name is
// refused with a message. True when the catalog was made; sFileName then holds its file name.
bool mbFctCreateDatabase(std::string& sFileName);

// True when the file listed as a user catalog is not in the program folder (deleted or moved
// since it was listed, whether it was opened or not).
bool mbFctCatalogFileGone(const std::string& sDatabase);

// True when the listed user catalog is open. Otherwise shows that its listed file no longer exists
// (warning, text 187, the path, code 2035) or cannot be opened as a motor catalog (warning, text
// 44, the file name, code 2013) and returns False: a command on a file that is not a catalog
// says so instead of taking it for an empty catalog.
bool mbFctCatalogOpened(const std::string& sDatabase);

// Adds a file name to the catalog list its extension (".MFD", ".DDB", ".UDB", any letter case)
// names; a name of any other kind changes no list.
void mSubRegisterDatabaseFile(const std::string& sFileName);

// Takes a file name off the catalog list its extension names, with the catalog opened from it,
// lowering that list's count only when the name was there (in its exact spelling). True when it
// was removed.
bool mbFctUnregisterDatabaseFile(const std::string& sFileName);

// The catalog files (".MFD", ".DDB", ".UDB" in any letter case) of the program folder that no
// list holds yet, the three templates aside.
std::vector<std::string> maFctUnregisteredDatabaseFiles();
