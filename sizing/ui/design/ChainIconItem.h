#pragma once

// One picture of the chain strip: the motor, a mechanism or the refusal mark. It shows an SVG
// picture file stretched to its size, can carry a thin border (the selection) and reports clicks.

#include <QGraphicsObject>
#include <QSizeF>
#include <QString>

class ChainIconItem : public QGraphicsObject {
    Q_OBJECT
  public:
    explicit ChainIconItem(const QString& name, QGraphicsItem* parent = nullptr);

    // Loads the picture file; false when it cannot be read (the item keeps what it showed).
    bool loadPicture(const QString& path);
    // The picture's own size in pixels; empty before a picture is loaded.
    QSizeF pictureSize() const { return pictureSize_; }
    const QString& picturePath() const { return picturePath_; }

    // The size the picture is drawn at, in pixels.
    void setDrawSize(const QSizeF& size);
    QSizeF drawSize() const { return drawSize_; }
    void setBordered(bool bordered);
    bool bordered() const { return bordered_; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  signals:
    void clicked();

  protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

  private:
    QString picturePath_;
    QSizeF pictureSize_;
    QSizeF drawSize_;
    bool bordered_ = false;
};
