#pragma once

#include <string>

// Added to every text number; set from the "Language" setting. Only 0 (English) has texts.
extern int gnLanguageOffset;

// The text with the given number of the running program's string table (see basProgram.h), "???"
// when there is none. The sizing program treats an offset of 4000 as 0 and gives text 26 with its
// version.
std::string msFctResText(int nNumber);
