#pragma once

// Folders of passing use under the system's temporary folder: TMPDIR when it is set, else /tmp.

#include <string>

namespace platform {

// Creates a new empty folder named `prefix` and six random characters under the temporary
// folder; its path ends in "/". Empty when it cannot be created.
std::string makeTempFolder(const std::string& prefix);

// Has the folder removed with everything in it as soon as this process ends, however it ends
// (a return from main, _Exit after a crash report, a kill): a watcher process waits for the
// end and removes it. False when no watcher could be started.
[[nodiscard]] bool removeWhenProcessEnds(const std::string& folder);

}  // namespace platform
