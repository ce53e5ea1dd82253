#include "common/ui/ChildWindows.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRect>
#include <QStyle>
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

std::vector<QRect> cascadedPlaces(const std::vector<QSize>& least, QSize space, int step) {
    step = std::max(step, 1);
    const int count = static_cast<int>(least.size());
    // Each window of a run at least half the area: the steps of a run take at most the other half.
    const int run =
        std::clamp(1 + std::min(space.width(), space.height()) / 2 / step, 1, std::max(count, 1));
    const QSize shared(space.width() - (run - 1) * step, space.height() - (run - 1) * step);
    std::vector<QRect> places;
    for (int i = 0; i < count; ++i) {
        const QSize size = shared.expandedTo(least[i]);
        const int offset = (i % run) * step;
        // A window larger than the run leaves it room for stays inside by a smaller step.
        places.emplace_back(QPoint(std::max(0, std::min(offset, space.width() - size.width())),
                                   std::max(0, std::min(offset, space.height() - size.height()))),
                            size);
    }
    return places;
}

namespace {

// The windows an arrangement places: those shown and not minimised, a maximised one restored,
// since it would keep the whole area; and what each needs.
std::vector<QMdiSubWindow*> placedWindows(QMdiArea& area, std::vector<QSize>& least) {
    std::vector<QMdiSubWindow*> shown;
    for (QMdiSubWindow* frame : area.subWindowList())
        if (frame->isVisible() && !frame->isMinimized()) shown.push_back(frame);
    for (QMdiSubWindow* frame : shown) {
        if (frame->isMaximized()) frame->showNormal();
        least.push_back(frame->minimumSize().expandedTo(frame->minimumSizeHint()));
    }
    return shown;
}

std::vector<QMdiSubWindow*> minimisedWindows(QMdiArea& area) {
    std::vector<QMdiSubWindow*> minimised;
    for (QMdiSubWindow* frame : area.subWindowList())
        if (frame->isMinimized()) minimised.push_back(frame);
    return minimised;
}

// The part of the area above the minimised windows, lined up along its bottom first, so that
// the windows arranged leave them in sight.
QSize spaceAboveIcons(QMdiArea& area) {
    arrangeChildIcons(area);
    int top = area.viewport()->height();
    for (QMdiSubWindow* frame : minimisedWindows(area)) top = std::min(top, frame->y());
    return {area.viewport()->width(), std::max(top, 0)};
}

}  // namespace

void cascadeChildWindows(QMdiArea& area) {
    std::vector<QSize> least;
    const std::vector<QMdiSubWindow*> shown = placedWindows(area, least);
    if (shown.empty()) return;
    // A step of one title bar, so that every window's caption shows.
    const int step = area.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, shown.front());
    const std::vector<QRect> places = cascadedPlaces(least, spaceAboveIcons(area), step);
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->setGeometry(places[i]);
}

void tileChildWindows(QMdiArea& area, bool bHorizontally) {
    std::vector<QSize> least;
    const std::vector<QMdiSubWindow*> shown = placedWindows(area, least);
    const std::vector<QRect> places = tiledPlaces(least, spaceAboveIcons(area), bHorizontally);
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->setGeometry(places[i]);
}

std::vector<QRect> iconPlaces(const std::vector<QSize>& sizes, QSize space) {
    std::vector<QRect> places;
    int left = 0;
    int bottom = space.height();
    for (const QSize& size : sizes) {
        if (left > 0 && left + size.width() > space.width()) {
            left = 0;
            bottom -= size.height();
        }
        places.emplace_back(QPoint(left, bottom - size.height()), size);
        left += size.width();
    }
    return places;
}

void arrangeChildIcons(QMdiArea& area) {
    const std::vector<QMdiSubWindow*> minimised = minimisedWindows(area);
    std::vector<QSize> sizes;
    for (QMdiSubWindow* frame : minimised) sizes.push_back(frame->size());
    const std::vector<QRect> places = iconPlaces(sizes, area.viewport()->size());
    for (std::size_t i = 0; i < minimised.size(); ++i) minimised[i]->move(places[i].topLeft());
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
