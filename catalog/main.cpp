#include <QApplication>

#include "catalog/data/basStartup.h"
#include "common/basProgram.h"
#include "common/basResText.h"
#include "platform/Seams.h"
#include "platform/ui/QtPlatform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    platform::installQtPlatform();
    selectProgram(Program::Catalog);
    Main(QCoreApplication::applicationDirPath().toStdString(), [] {
        platform::MessageRequest request;
        request.level = platform::kLevelInformation;
        request.title = msFctResText(3);
        request.text = msFctResText(1) + "\n\nThe main window is not part of this build yet.";
        platform::presentMessage(request);
    });
    return 0;
}
