#pragma once

// Starts the sizing program's main window the way the program does, over a temporary copy of
// the program folder, with the user's answers, file choices and the program's end scripted.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Seams.h"
#include "sizing/foundation/CommonDialog.h"
#include "sizing/ui/frame/basScreenControl.h"
#include "sizing/ui/main/MDIMain.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/ui/DialogScript.h"

namespace testing_support {

class MainWindowTest : public ::testing::Test {
  protected:
    MainWindowTest();
    ~MainWindowTest() override;

    // Runs the start-up with the command line; the main window loads but is not activated.
    void load(const std::string& commandLine = "-NOSPLASHSCREEN");
    // Loads and runs the first activation (the start dialog answered by the queued step).
    void start(const std::string& commandLine = "-NOSPLASHSCREEN");
    // The start dialog step that opens the first recent file.
    void queueOpenFirstRecentFile();
    // The start dialog step that starts a new application.
    void queueNewApplication();
    // Closes the main window if it is still open and deletes it.
    void closeWindow();

    template <typename T>
    T* find(const char* name) {
        return child<T>(*window, name);
    }
    void trigger(const char* action);
    // The window of the first axis, brought to the front in its frame as a click on it does.
    AxisWindow& axis(AxisWindowKind kind);

    TempProgramFolder folder;
    ScriptedMessages messages;
    DialogScript dialogs;
    std::unique_ptr<MDIMain> window;
    std::optional<int> endedWith;
    std::vector<std::string> fileDialogAnswers;  // the next chosen file; "" cancels
    std::vector<int> fileDialogActions;

  private:
    platform::ProgramEnder previousEnder_;
    FileDialogRunner previousRunner_;
};

}  // namespace testing_support
