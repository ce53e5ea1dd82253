#include "common/HelpPage.h"

#include "common/ClsMessageSystem.h"
#include "common/basEnvironment.h"
#include "platform/Seams.h"

namespace {

// The same number in both programs' string tables: the help page could not be shown.
constexpr int kHelpNotShown = 129;

}  // namespace

void showHelpPage(const std::string& topic) {
    const std::string page = platform::helpTopicPage(gsAppPath, topic);
    if (page.empty()) return;
    if (platform::openExternal(page, gsAppPath) == platform::OpenResult::Opened) return;
    // Without a browser the user can still read the page; the message says where it is.
    showMessage({.level = platform::kLevelWarning, .textNumber = kHelpNotShown, .extraText = page});
}
