#pragma once

// The grey colour scheme the windows take on displays with more than 256 colours.

#include <QColor>
#include <initializer_list>

class QWidget;

const QColor kGreyWindow(225, 225, 225);
const QColor kGreyButton(205, 205, 205);
const QColor kGreyFramed(245, 245, 245);

// A colour stored as one number (blue x 65536 + green x 256 + red) and back.
QColor colorOfValue(long nValue);
long mnFctColorValue(const QColor& color);

// True when the display shows more than 256 colours (exactly 256 does not count).
bool mbFctUseGreyScheme();

// Gives the widget a solid background of that colour (a button its face).
void paintBackground(QWidget& widget, const QColor& color);

// Paints the window, its buttons and its framed areas in the grey scheme when the display
// allows it; otherwise the designed colours stay.
void applyGreyScheme(QWidget& window, std::initializer_list<QWidget*> buttons,
                     std::initializer_list<QWidget*> framed);
// Paints buttons in the grey scheme when the display allows it: those of a part that builds
// itself inside a window painted by applyGreyScheme.
void applyGreyButtons(std::initializer_list<QWidget*> buttons);
