#pragma once

// The application file: every axis of the application saved in one database file made from the
// template "DATATEMP.MDB", and read back into the axis model, older formats included.

#include <string>

// The title stored in the application file read last.
extern std::string gsProjectTitle;

// Saves every axis into the file at the path, keeping a backup of the file it replaces when
// the option is on. The file at the path changes only when every row was written: a failed
// save reports the failure, leaves the previous file and its backup as they were, and returns
// False.
bool mbFctWriteApplicationFile(const std::string& sPath);

// Replaces the axes by those of the file at the path and returns True. A file of another
// maker's version, or a damaged one, is reported and leaves the open axes untouched (False).
bool mbFctReadApplicationFile(const std::string& sPath);

// Where the save of the path keeps its backup: the path with its last three characters replaced
// by "bak" ("Press.dat" -> "Press.bak"); the path with ".bak" added when that would be the file
// itself ("x.bak") or would not leave a name of its own (names of three characters or fewer).
std::string applicationBackupPath(const std::string& sPath);
