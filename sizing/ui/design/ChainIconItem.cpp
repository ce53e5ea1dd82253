#include "sizing/ui/design/ChainIconItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>

namespace {

// Each picture file is read once per run; every icon showing it shares the renderer.
QSvgRenderer* sharedRenderer(const QString& path) {
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    auto found = renderers.find(path);
    if (found != renderers.end()) return found->get();
    auto renderer = std::make_shared<QSvgRenderer>(path);
    if (!renderer->isValid()) return nullptr;
    renderers.insert(path, renderer);
    return renderer.get();
}

}  // namespace

ChainIconItem::ChainIconItem(const QString& name, QGraphicsItem* parent) : QGraphicsObject(parent) {
    setObjectName(name);
    setAcceptedMouseButtons(Qt::LeftButton);
}

bool ChainIconItem::loadPicture(const QString& path) {
    QSvgRenderer* renderer = sharedRenderer(path);
    if (!renderer) return false;
    prepareGeometryChange();
    picturePath_ = path;
    pictureSize_ = renderer->defaultSize();
    update();
    return true;
}

void ChainIconItem::setDrawSize(const QSizeF& size) {
    prepareGeometryChange();
    drawSize_ = size;
}

void ChainIconItem::setBordered(bool bordered) {
    bordered_ = bordered;
    update();
}

QRectF ChainIconItem::boundingRect() const { return QRectF(QPointF(0, 0), drawSize_); }

void ChainIconItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (QSvgRenderer* renderer = picturePath_.isEmpty() ? nullptr : sharedRenderer(picturePath_))
        renderer->render(painter, boundingRect());
    if (bordered_) {
        painter->setPen(QPen(Qt::black, 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(boundingRect().adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void ChainIconItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    event->accept();
    emit clicked();
}

#include "moc_ChainIconItem.cpp"
