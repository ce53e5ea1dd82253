#include "tests/support/ui/Screenshots.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace testing_support {

bool saveScreenshot(QWidget& window, const std::string& name) {
    const QString folder = QStringLiteral(QUANTELLO_SCREENSHOT_DIR);
    if (!QDir().mkpath(folder)) return false;
    // A window never shown has no layout yet; showing it offscreen settles every geometry.
    if (!window.isVisible()) window.show();
    QApplication::processEvents();
    // Items a window dropped while it was redrawn (a graph's old axes) go before the picture.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.grab().save(folder + "/" + QString::fromStdString(name) + ".png", "PNG");
}

}  // namespace testing_support
