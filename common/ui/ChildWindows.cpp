#include "common/ui/ChildWindows.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <algorithm>

void tileChildWindows(QMdiArea& area, bool bHorizontally) {
    std::vector<QMdiSubWindow*> shown;
    for (QMdiSubWindow* frame : area.subWindowList())
        if (frame->isVisible() && !frame->isMinimized()) shown.push_back(frame);
    if (shown.empty()) return;
    const QSize space = area.viewport()->size();
    const int count = static_cast<int>(shown.size());
    int along = 0;
    for (QMdiSubWindow* frame : shown) {
        if (frame->isMaximized()) frame->showNormal();
        // A band is never narrower than its window needs; bands that do not fit into the area
        // are reached with its scroll bars.
        const QSize least = frame->minimumSize().expandedTo(frame->minimumSizeHint());
        if (bHorizontally) {
            const QSize size(std::max(space.width(), least.width()),
                             std::max(space.height() / count, least.height()));
            frame->setGeometry(QRect(QPoint(0, along), size));
            along += size.height();
        } else {
            const QSize size(std::max(space.width() / count, least.width()),
                             std::max(space.height(), least.height()));
            frame->setGeometry(QRect(QPoint(along, 0), size));
            along += size.width();
        }
    }
}

void arrangeChildIcons(QMdiArea& area) {
    const QRect space = area.viewport()->rect();
    int left = 0;
    int bottom = space.height();
    for (QMdiSubWindow* frame : area.subWindowList()) {
        if (!frame->isMinimized()) continue;
        const QSize size = frame->size();
        if (left > 0 && left + size.width() > space.width()) {
            left = 0;
            bottom -= size.height();
        }
        frame->move(left, bottom - size.height());
        left += size.width();
    }
}

void listChildWindows(QMenu& menu, QMdiArea& area, std::vector<QAction*>& listed) {
    for (QAction* entry : listed) delete entry;
    listed.clear();
    int number = 1;
    // The current window, not the active one: while the menu is open the frame may not be the
    // active window.
    for (QMdiSubWindow* frame : area.subWindowList()) {
        // A number of two digits would give all its windows the access key of its first.
        QAction* entry = menu.addAction(QStringLiteral("%1%2 %3")
                                            .arg(number < 10 ? QStringLiteral("&") : QString())
                                            .arg(number)
                                            .arg(frame->windowTitle()));
        entry->setObjectName(QStringLiteral("childWindow_%1").arg(number++));
        entry->setCheckable(true);
        entry->setChecked(frame == area.currentSubWindow());
        QObject::connect(entry, &QAction::triggered, &area, [&area, frame] {
            if (frame->isMinimized()) frame->showNormal();
            area.setActiveSubWindow(frame);
        });
        listed.push_back(entry);
    }
}
