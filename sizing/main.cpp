#include <QApplication>
#include <QStringList>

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
    Main(QCoreApplication::applicationDirPath().toStdString(), commandLine.toStdString(), [] {
        auto* window = new MDIMain;
        window->setAttribute(Qt::WA_DeleteOnClose);
    });
    return app.exec();
}
