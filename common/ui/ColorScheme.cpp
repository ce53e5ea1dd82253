#include "common/ui/ColorScheme.h"

#include <QAbstractButton>
#include <QWidget>

#include "common/basEnvironment.h"

QColor colorOfValue(long nValue) {
    return QColor(static_cast<int>(nValue & 0xFF), static_cast<int>((nValue >> 8) & 0xFF),
                  static_cast<int>((nValue >> 16) & 0xFF));
}

long mnFctColorValue(const QColor& color) {
    return static_cast<long>(color.blue()) * 65536 + color.green() * 256 + color.red();
}

bool mbFctUseGreyScheme() { return gnDisplayColors > 256; }

void paintBackground(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    const bool button = qobject_cast<QAbstractButton*>(&widget) != nullptr;
    palette.setColor(button ? QPalette::Button : QPalette::Window, color);
    if (!button) palette.setColor(QPalette::Base, color);
    widget.setPalette(palette);
    widget.setAutoFillBackground(!button);
}

void applyGreyScheme(QWidget& window, std::initializer_list<QWidget*> buttons,
                     std::initializer_list<QWidget*> framed) {
    if (!mbFctUseGreyScheme()) return;
    paintBackground(window, kGreyWindow);
    applyGreyButtons(buttons);
    for (QWidget* area : framed) paintBackground(*area, kGreyFramed);
}

void applyGreyButtons(std::initializer_list<QWidget*> buttons) {
    if (!mbFctUseGreyScheme()) return;
    for (QWidget* button : buttons) paintBackground(*button, kGreyButton);
}
