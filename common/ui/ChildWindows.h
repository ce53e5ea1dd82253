#pragma once

// What the Window menus of both programs do with the child windows of their frame: cascade them,
// tile them in bands, line the minimised ones up along the bottom, and list them in the menu,
// each entry bringing its window to the front. Every arrangement keeps the windows inside the
// area wherever their sizes allow.

#include <QRect>
#include <QSize>
#include <vector>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

// Cascade and Tile place the windows that are not minimised in the part of the area above the
// minimised ones, which Arrange Icons lines up along the bottom first, so that they stay in sight.

// Cascades the windows that are not minimised from the top left corner, each a title bar's
// height below and right of the one before and all of one size, the area less the steps of a
// run. A run holds as many windows as leave each at least half the area; the next window starts
// a new run at the corner, so that none reaches below or beyond the area. A maximised window is
// restored first.
void cascadeChildWindows(QMdiArea& area);
// The places cascading gives windows that need the given least sizes, in their order, in an
// area of the given size, with the given step between two windows of a run.
std::vector<QRect> cascadedPlaces(const std::vector<QSize>& least, QSize space, int step);

// Tiles the windows that are not minimised in bands across the area: horizontally one above
// the other, vertically side by side, none below the size its window needs. Where the area is
// too small for a band a window, the windows share fewer bands (vertically: columns of windows
// one above the other), as many bands as keep every window inside the area; only where no
// sharing does, a band a window reaches beyond it. A maximised window is restored first.
void tileChildWindows(QMdiArea& area, bool bHorizontally);
// The places tiling gives windows that need the given least sizes, in their order, in an area
// of the given size.
std::vector<QRect> tiledPlaces(const std::vector<QSize>& least, QSize space, bool bHorizontally);

// Lines the minimised windows up along the bottom of the area, left to right, a row higher
// each time a row is full.
void arrangeChildIcons(QMdiArea& area);
// The places Arrange Icons gives minimised windows of the given sizes, in their order, in an
// area of the given size.
std::vector<QRect> iconPlaces(const std::vector<QSize>& sizes, QSize space);

// Lists the open child windows at the end of the menu, numbered, the first nine as access keys
// ("&1 AS Step", "10 AS Step"),
// the current one checked; the entries listed before are removed first. Choosing an entry
// restores a minimised window and activates it.
void listChildWindows(QMenu& menu, QMdiArea& area, std::vector<QAction*>& listed);
