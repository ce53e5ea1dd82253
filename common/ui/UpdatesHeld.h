#pragma once

#include <QPointer>

class QWidget;

// Building windows that yield to pending events on the way: the widget and everything in it
// are not drawn at those yields, only once at the first yield after the build. Held while an
// outer build already holds them, they stay held until the outer build ends.
class UpdatesHeld {
  public:
    explicit UpdatesHeld(QWidget& widget);
    ~UpdatesHeld();
    UpdatesHeld(const UpdatesHeld&) = delete;
    UpdatesHeld& operator=(const UpdatesHeld&) = delete;

  private:
    QPointer<QWidget> widget_;
    bool release_;
};
