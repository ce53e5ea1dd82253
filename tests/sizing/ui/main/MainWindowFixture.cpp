#include "tests/sizing/ui/main/MainWindowFixture.h"

#include <QAction>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <stdexcept>

#include "common/basCatalogLists.h"
#include "common/basEnvironment.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "common/basUserCatalogLists.h"
#include "common/ui/frmStartup.h"
#include "platform/Files.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/ui/frame/basMain.h"

namespace testing_support {

MainWindowTest::MainWindowTest() {
    // Every test starts as a first run unless it writes settings itself, also after the
    // program has been run from the build folder and has left its settings there.
    platform::deleteFile(folder.file("Quantello.Ini"));
    previousEnder_ = platform::setProgramEnder([this](int code) { endedWith = code; });
    previousRunner_ = setFileDialogRunner([this](CommonDialog& dialog, int action) {
        fileDialogActions.push_back(action);
        if (fileDialogAnswers.empty()) return false;
        const std::string answer = fileDialogAnswers.front();
        fileDialogAnswers.erase(fileDialogAnswers.begin());
        if (answer.empty()) return false;
        dialog.FileName = answer;
        return true;
    });
}

MainWindowTest::~MainWindowTest() {
    closeWindow();
    platform::setProgramEnder(previousEnder_);
    setFileDialogRunner(previousRunner_);
    mSubClearAllAxes();
    mSubCloseCatalogDatabases(true);
    // Back to a program that never read a settings file.
    mbFctReadIniFile(folder.file("none.ini"));
    gaUserDbNames.assign(1, "");
    gbUserManufacturersLoaded = false;
    gbUserFamiliesLoaded = false;
    unloadStartupWindow();
}

void MainWindowTest::load(const std::string& commandLine) {
    Main(folder.path(), commandLine, [this] { window = std::make_unique<MDIMain>(); });
}

void MainWindowTest::start(const std::string& commandLine) {
    load(commandLine);
    window->Form_Activate();
}

void MainWindowTest::queueOpenFirstRecentFile() {
    dialogs.queue([](QDialog& dialog) { child<QPushButton>(dialog, "cmdCommand_0")->click(); });
}

void MainWindowTest::queueNewApplication() {
    dialogs.queue([](QDialog& dialog) { child<QPushButton>(dialog, "cmdCommand_2")->click(); });
}

void MainWindowTest::closeWindow() {
    if (!window) return;
    window->close();
    window.reset();
}

void MainWindowTest::trigger(const char* action) { find<QAction>(action)->trigger(); }

AxisWindow& MainWindowTest::axis(AxisWindowKind kind) {
    AxisWindow* shown = axisWindow(kind, 1);
    if (!shown) throw std::runtime_error("the first axis has no such window");
    auto* frame = qobject_cast<QMdiSubWindow*>(shown->parentWidget());
    frame->showNormal();
    find<QMdiArea>("mdiArea")->setActiveSubWindow(frame);
    shown->Form_Activate();
    return *shown;
}

}  // namespace testing_support
