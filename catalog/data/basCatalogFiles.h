#pragma once

// New user catalogs and the registration of catalog files in the catalog lists.

#include <functional>
#include <string>
#include <vector>

#include "common/basCatalogLists.h"

// The one-line name entry dialog's globals: what it asks for (2: the name of a new catalog),
// the name typed (without blanks at its ends), and whether it was left with Okay. The dialog
// sets the last two; gbNameEntryOkay rests at True between uses.
extern int gnNameEntryKind;
extern std::string gsNameEntryText;
extern bool gbNameEntryOkay;

// Shows the name entry dialog modally. The window layer installs the real dialog; tests install
// a stand-in that answers through the globals. Returns the one it replaces.
using NameEntryDialog = std::function<void()>;
NameEntryDialog setNameEntryDialog(NameEntryDialog dialog);

// Asks for a name and makes a new user catalog of it: a copy of "Template.Udb" in the program
// folder, named with the extension ".UDB" added unless it was typed, and registered in the user
// catalog list. A name with a folder part, a template's name or an existing file's name is
// refused with a message. True when the catalog was made; gsNameEntryText then holds its file
// name.
bool mbFctCreateDatabase();

// True when the listed user catalog is open. Otherwise shows that the file cannot be opened as a
// motor catalog (warning, text 44, the file name, code 2013) and returns False: a command on a
// file that is not a catalog says so instead of taking it for an empty catalog.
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
