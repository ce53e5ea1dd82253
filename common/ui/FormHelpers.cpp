#include "common/ui/FormHelpers.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "platform/Environment.h"

QString uiText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace("\r\n", "\n");
    shown.replace("\n\r", "\n");
    shown.replace('\r', '\n');
    return shown;
}

int px(int twips) { return static_cast<int>(platform::twipsToPixels(twips)); }

QRect twipsRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

QLabel* addLabel(QWidget* parent, const char* name, const QRect& place, Qt::Alignment alignment,
                 double fontScale) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    if (fontScale != 1.0) {
        QFont font = label->font();
        font.setPointSizeF(font.pointSizeF() * fontScale);
        label->setFont(font);
    }
    return label;
}

void centreOnScreen(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    window.move(area.left() + (area.width() - window.width()) / 2,
                area.top() + (area.height() - window.height()) / 2);
}
