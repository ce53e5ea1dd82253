#include <QApplication>
#include <QStringList>
#include <memory>

#include "common/basProgram.h"
#include "common/ui/frmMessageDisplay.h"
#include "platform/ui/QtPlatform.h"
#include "sizing/ui/frame/ProgressWindowDisplay.h"
#include "sizing/ui/frame/QtCommonDialog.h"
#include "sizing/ui/frame/basMain.h"
#include "sizing/ui/main/MDIMain.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    platform::installQtPlatform();
    installMessageWindow();
    installCommonDialog();
    installProgressWindow();
    selectProgram(Program::Sizing);
    const QString commandLine = QCoreApplication::arguments().mid(1).join(' ');
    std::unique_ptr<MDIMain> mainWindow;
    Main(QCoreApplication::applicationDirPath().toStdString(), commandLine.toStdString(),
         [&mainWindow] { mainWindow = std::make_unique<MDIMain>(); });
    const int code = QApplication::exec();
    // Deleting the main window unloads it: settings, axis windows, databases. Here no command
    // is left inside a dialog, also when the session manager ended the program under one.
    mainWindow.reset();
    return code;
}
