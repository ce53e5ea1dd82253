#include "sizing/foundation/basVBHTML.h"

#include <strings.h>

#include "common/HelpPage.h"

void mSubShowHelpTopic(const std::string& sTopic) {
    // Topics carry the page extension of the help file; the pages of the help folder are .html.
    std::string page = sTopic;
    const std::string extension = ".htm";
    if (page.size() > extension.size() &&
        strcasecmp(page.c_str() + page.size() - extension.size(), extension.c_str()) == 0)
        page.resize(page.size() - extension.size());
    showHelpPage(page);
}
