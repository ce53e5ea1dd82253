#include "tests/support/ui/Screenshots.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace testing_support {

namespace {

// The window laid out and drawn, and the file its picture goes to; an empty name when the
// folder cannot be made.
QString prepare(QWidget& window, const std::string& name) {
    const QString folder = QStringLiteral(QUANTELLO_SCREENSHOT_DIR);
    if (!QDir().mkpath(folder)) return QString();
    // A window never shown has no layout yet; showing it offscreen settles every geometry.
    if (!window.isVisible()) window.show();
    QApplication::processEvents();
    // Items a window dropped while it was redrawn (a graph's old axes) go before the picture.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return folder + "/" + QString::fromStdString(name) + ".png";
}

}  // namespace

bool saveScreenshot(QWidget& window, const std::string& name) {
    const QString file = prepare(window, name);
    return !file.isEmpty() && window.grab().save(file, "PNG");
}

bool saveScreenshotWithPopup(QWidget& window, QWidget& popup, const std::string& name) {
    const QString file = prepare(window, name);
    if (file.isEmpty()) return false;
    QPixmap picture = window.grab();
    QPainter painter(&picture);
    painter.drawPixmap(popup.mapToGlobal(QPoint(0, 0)) - window.mapToGlobal(QPoint(0, 0)),
                       popup.grab());
    painter.end();
    return picture.save(file, "PNG");
}

}  // namespace testing_support
