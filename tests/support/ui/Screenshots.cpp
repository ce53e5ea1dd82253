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
    const QPixmap shot = window.grab();
    // A popup reaching beyond the window (a note below a small dialog) shows whole, over the
    // desktop around the window.
    const QRect windowPlace(window.mapToGlobal(QPoint(0, 0)), window.size());
    const QRect popupPlace(popup.mapToGlobal(QPoint(0, 0)), popup.size());
    const QRect whole = windowPlace.united(popupPlace);
    const qreal ratio = shot.devicePixelRatio();
    QPixmap picture(whole.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(QColor(128, 128, 128));
    QPainter painter(&picture);
    painter.drawPixmap(windowPlace.topLeft() - whole.topLeft(), shot);
    painter.drawPixmap(popupPlace.topLeft() - whole.topLeft(), popup.grab());
    painter.end();
    return picture.save(file, "PNG");
}

}  // namespace testing_support
