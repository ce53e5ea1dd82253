#pragma once

#include <string>

// Shows a topic of the program's help ("Welcome"): the page of that name in the help folder of
// the program folder, in the desktop's browser. A topic without a page shows nothing; a page no
// program of the desktop could show is reported once, with where the page is.
void showHelpPage(const std::string& topic);
