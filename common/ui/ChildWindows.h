#pragma once

// What the Window menus of both programs do with the child windows of their frame: tile them in
// bands, line the minimised ones up along the bottom, and list them in the menu, each entry
// bringing its window to the front.

#include <QRect>
#include <QSize>
#include <vector>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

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

// Lists the open child windows at the end of the menu, numbered, the first nine as access keys
// ("&1 AS Step", "10 AS Step"),
// the current one checked; the entries listed before are removed first. Choosing an entry
// restores a minimised window and activates it.
void listChildWindows(QMenu& menu, QMdiArea& area, std::vector<QAction*>& listed);
