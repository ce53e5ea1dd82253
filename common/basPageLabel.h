#pragma once

// The page label of the print previews: "Page   of " with the page shown and the page count.

#include <string>

// The page number written over the template from the second of its first two blanks in a row,
// one character per digit without changing its length, then the page count and two blanks
// ("Page 1 of 2  ", "Page 12of 15  ").
std::string msFctPageLabel(const std::string& sTemplate, int nPage, int nPageCount);
