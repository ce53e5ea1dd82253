#include "common/ui/ChildWindows.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRect>
#include <algorithm>
#include <vector>

namespace {

// How many windows each of the bands holds when n windows are split into the given number of
// bands: the first bands one fewer where they do not come out even.
std::vector<int> windowsPerBand(int count, int bands) {
    std::vector<int> per(bands, count / bands);
    for (int b = bands - count % bands; b < bands; ++b) ++per[b];
    return per;
}

// The same rectangle with its two axes exchanged.
QRect flip(const QRect& rect) { return {rect.top(), rect.left(), rect.height(), rect.width()}; }

// The windows' places when they are split into the given number of bands: bands side by side
// (across) or one above the other, each band's windows sharing its length the other way. A
// place is never smaller than its window needs; `fits` tells whether every place lies inside the
// space.
struct Tiling {
    std::vector<QRect> places;
    bool fits = true;
};

Tiling tiling(const std::vector<QSize>& least, QSize space, int bands, bool bAcross) {
    Tiling result;
    const QSize flipped = bAcross ? space : space.transposed();
    const int bandWidth = flipped.width() / bands;
    int window = 0;
    int bandLeft = 0;
    for (int per : windowsPerBand(static_cast<int>(least.size()), bands)) {
        int top = 0;
        int widest = 0;
        for (int i = 0; i < per; ++i, ++window) {
            const QSize need = bAcross ? least[window] : least[window].transposed();
            const QSize size(std::max(bandWidth, need.width()),
                             std::max(flipped.height() / per, need.height()));
            const QRect place(QPoint(bandLeft, top), size);
            result.fits = result.fits && QRect(QPoint(0, 0), flipped).contains(place);
            result.places.push_back(bAcross ? place : flip(place));
            top += size.height();
            widest = std::max(widest, size.width());
        }
        bandLeft += widest;
    }
    return result;
}

}  // namespace

std::vector<QRect> tiledPlaces(const std::vector<QSize>& least, QSize space, bool bHorizontally) {
    const int count = static_cast<int>(least.size());
    if (count == 0) return {};
    // One band a window where every window fits into its share of the area; else fewer bands,
    // their windows sharing them, as many as keep every window whole and inside the area. Where
    // not even one band keeps them inside, one band a window reaches beyond the area, to be
    // scrolled to.
    for (int bands = count; bands >= 1; --bands) {
        Tiling shared = tiling(least, space, bands, !bHorizontally);
        if (shared.fits) return shared.places;
    }
    return tiling(least, space, count, !bHorizontally).places;
}

void tileChildWindows(QMdiArea& area, bool bHorizontally) {
    std::vector<QMdiSubWindow*> shown;
    for (QMdiSubWindow* frame : area.subWindowList())
        if (frame->isVisible() && !frame->isMinimized()) shown.push_back(frame);
    std::vector<QSize> least;
    for (QMdiSubWindow* frame : shown) {
        // A maximised window would keep the whole area: it takes its place as the others do.
        if (frame->isMaximized()) frame->showNormal();
        least.push_back(frame->minimumSize().expandedTo(frame->minimumSizeHint()));
    }
    const std::vector<QRect> places = tiledPlaces(least, area.viewport()->size(), bHorizontally);
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->setGeometry(places[i]);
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
