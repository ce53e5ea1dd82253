#pragma once

#include <string>

// Shows a topic of the program's help ("Welcome.htm"): the page of that name in the help folder
// of the program folder, in the user's browser. A missing page shows nothing; a page that no
// program could show is reported with where it is.
void mSubShowHelpTopic(const std::string& sTopic);
