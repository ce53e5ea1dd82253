#pragma once

// What the program's windows share when they build themselves: texts as labels show them,
// places given in twips, plain labels and centring on the screen.

#include <QRect>
#include <QString>
#include <string>

class QLabel;
class QWidget;

// A text of the program as a label shows it: the string table's line breaks (line feed and
// carriage return in either order) become single line breaks.
QString uiText(const std::string& text);

// Pixels of a length in twips.
int px(int twips);
// A rectangle given in twips, in pixels.
QRect twipsRect(int left, int top, int width, int height);

// A word-wrapped label placed on the window; fontScale shrinks or enlarges its font.
QLabel* addLabel(QWidget* parent, const char* name, const QRect& place, Qt::Alignment alignment,
                 double fontScale = 1.0);

// Moves the window to the middle of the primary screen.
void centreOnScreen(QWidget& window);
