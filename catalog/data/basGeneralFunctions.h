#pragma once

// Helpers of the catalog program that the sizing program has no use for: the name part of a
// catalog tree label and the sorting of the user catalog list. Numbers are shown with the
// shared msFctFormatValue, and catalog file names are found with mnFctFindInList.

#include <string>
#include <vector>

// The name part of a tree label such as a name followed by a count in parentheses: the label
// without blanks at its ends, cut before its last "(" and trimmed again.
std::string msFctTextBeforeParenthesis(const std::string& sLabel);

// Sorts the first nCount items of a string list in place, ignoring letter case; items equal but
// for case keep their order. A count of 0 or -1 sorts every item.
void mSubSortStringArray(std::vector<std::string>& aList, int nCount);
