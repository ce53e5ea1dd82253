#include "common/ui/ProgramPictures.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

QPixmap programLogo(int size) {
    QPixmap logo(size, size);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 128));
    painter.drawRoundedRect(QRectF(0, 0, s, s), s * 0.12, s * 0.12);
    // A motor shaft seen end-on: a ring with a keyed shaft, the tail of the "Q".
    painter.setPen(QPen(Qt::white, s * 0.1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(s * 0.2, s * 0.2, s * 0.6, s * 0.6));
    painter.drawLine(QPointF(s * 0.58, s * 0.58), QPointF(s * 0.82, s * 0.82));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 200, 0));
    painter.drawEllipse(QRectF(s * 0.41, s * 0.41, s * 0.18, s * 0.18));
    return logo;
}

QPixmap backgroundPicture(const QSize& size) {
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, QColor(235, 238, 245));
    shade.setColorAt(1, QColor(190, 198, 215));
    painter.fillRect(picture.rect(), shade);
    return picture;
}

QIcon programIcon() {
    // Every window carries the icon, five of them for each axis: it is drawn once. Kept to the
    // end of the process, since pictures must not outlive the application.
    static const auto* icon = [] {
        auto* drawn = new QIcon;
        for (int size : {16, 32, 48}) drawn->addPixmap(programLogo(size));
        return drawn;
    }();
    return *icon;
}

QPixmap levelPicture(int level, int size) {
    QStyle::StandardPixmap kind = QStyle::SP_MessageBoxInformation;
    if (level == 16)
        kind = QStyle::SP_MessageBoxCritical;
    else if (level == 32)
        kind = QStyle::SP_MessageBoxQuestion;
    else if (level == 48)
        kind = QStyle::SP_MessageBoxWarning;
    return QApplication::style()->standardIcon(kind).pixmap(size, size);
}

namespace {

QImage drawReportHeaderPicture() {
    const int width = 1250;
    const int height = 152;
    constexpr int kDotsPerMeter = 7874;  // 200 dots per inch
    QImage picture(width, height, QImage::Format_RGB32);
    picture.setDotsPerMeterX(kDotsPerMeter);
    picture.setDotsPerMeterY(kDotsPerMeter);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, width, 0);
    band.setColorAt(0, QColor(225, 230, 242));
    band.setColorAt(1, QColor(0, 0, 128));
    painter.fillRect(QRect(0, 12, width, height - 24), band);
    painter.drawPixmap(24, 16, programLogo(120));
    // A motor seen from the side: body with cooling fins, flange and shaft.
    painter.setPen(QPen(Qt::white, 3));
    painter.setBrush(QColor(60, 70, 120));
    const QRectF body(width - 330, 36, 200, 80);
    painter.drawRoundedRect(body, 8, 8);
    for (int fin = 1; fin < 8; ++fin)
        painter.drawLine(QPointF(body.left() + fin * 25, body.top() + 10),
                         QPointF(body.left() + fin * 25, body.bottom() - 10));
    painter.drawRect(QRectF(body.right(), 28, 18, 96));
    painter.setBrush(QColor(255, 200, 0));
    painter.drawRect(QRectF(body.right() + 18, 66, 60, 20));
    return picture;
}

}  // namespace

QImage reportHeaderPicture() {
    // Every report and data sheet window takes the picture: it is drawn once.
    static const QImage picture = drawReportHeaderPicture();
    return picture;
}
