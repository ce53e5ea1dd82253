#include <QApplication>
#include <memory>

#include "catalog/data/basStartup.h"
#include "catalog/ui/MDIMain.h"
#include "common/basProgram.h"
#include "common/ui/frmMessageDisplay.h"
#include "common/ui/frmStartup.h"
#include "platform/ui/QtPlatform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    platform::installQtPlatform();
    selectProgram(Program::Catalog);
    installMessageWindow();
    installCatalogWindows();
    std::unique_ptr<MDIMain> mainWindow;
    Main(QCoreApplication::applicationDirPath().toStdString(), [&mainWindow] {
        startupWindow().show();
        mainWindow = std::make_unique<MDIMain>();
        mainWindow->Form_Load();
    });
    const int code = QApplication::exec();
    // Deleting the main window unloads it, unless File Exit or the close box did: settings,
    // child windows, databases. Here no command is left inside a dialog, also when the session
    // manager ended the program under one.
    mainWindow.reset();
    return code;
}
