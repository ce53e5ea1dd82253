#pragma once

#include <map>
#include <string>
#include <string_view>

// Reads a string table in its source form: a heading line, then one "number<TAB>text" line per
// text, with \n, \r, \t and \\ standing for line feed, carriage return, tab and backslash.
std::map<int, std::string> parseStringTable(std::string_view source);

// The texts of the sizing program and of the catalog program, built into the executables.
const std::map<int, std::string>& sizingStringTable();
const std::map<int, std::string>& catalogStringTable();
