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
    return QApplication::exec();
}
