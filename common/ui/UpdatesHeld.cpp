#include "common/ui/UpdatesHeld.h"

#include <QWidget>

UpdatesHeld::UpdatesHeld(QWidget& widget) : widget_(&widget), release_(widget.updatesEnabled()) {
    widget.setUpdatesEnabled(false);
}

UpdatesHeld::~UpdatesHeld() {
    if (release_ && widget_) widget_->setUpdatesEnabled(true);
}
