#pragma once

// Blanks around a text, taken off in the two ways the programs need: names, labels and report
// lines lose their spaces only (a tab or line break there is part of the text), settings
// values lose every kind of white space (a file written on another system may end its lines in
// a carriage return).

#include <string>

namespace platform {

// The text without its leading and trailing spaces; tabs and line breaks stay.
std::string trimBlanks(const std::string& text);

// The text without its leading and trailing white space: spaces, tabs, line breaks, vertical
// tabs and form feeds.
std::string trimWhiteSpace(const std::string& text);

// True for a space, a tab, a carriage return or a line feed: the blanks a typed or pasted number
// may hold around and between its digits.
bool isBlankOrLineBreak(char c);

}  // namespace platform
