#pragma once

// What the program's windows share when they build themselves: texts as labels show them,
// designed lengths in twips, word-wrapped labels, the program's banner and the smallest size a
// window opens at.

#include <QString>
#include <Qt>
#include <initializer_list>
#include <string>
#include <vector>

class QFont;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPixmap;
class QWidget;

// A text of the program as a label shows it: the string table's line breaks (line feed and
// carriage return in either order) become single line breaks.
QString uiText(const std::string& text);
// The running program's string-table text with that number, as a label shows it.
QString uiText(int number);

// Pixels of a length in twips.
int px(int twips);

// A font of the named family in which every character is as wide as the next, so texts padded
// with blanks line up in columns. Where the family is not installed, a fixed-pitch family that is
// stands in for it.
QFont fixedPitchFont(const QString& family);

// A word-wrapped label with that object name, for a layout to place; fontScale shrinks or
// enlarges its font.
QLabel* wrappedLabel(const char* name, Qt::Alignment alignment, double fontScale = 1.0);

// Gives the controls one minimum size: the designed size in twips, or more where one of their
// texts needs it, so equal buttons stay equal and no caption is cut. Call once the texts are set.
void setCommonMinimumSize(std::initializer_list<QWidget*> controls, int widthTwips,
                          int heightTwips);

// The program's logo beside its name in large type, as the start-up and about windows show them.
QHBoxLayout* programBanner(const QString& title);

// A label showing a picture at the picture's own size: layouts give it that room and no more.
QLabel* pictureLabel(const QPixmap& picture, const char* name, QWidget* parent = nullptr);

// Opens the window at its smallest size: the designed size in twips, or larger where its
// layout needs more room (a long message, a larger desktop font). Word-wrapped labels get the
// height they need at that width.
void openAtMinimumSize(QWidget& window, int widthTwips, int heightTwips);

// A sorted list of names the user picks several of at once (the catalog registration lists),
// with the object name lstDatabases_<index> and a minimum size in twips.
QListWidget* catalogNameList(QWidget* parent, int index, int widthTwips, int heightTwips);

// The picked names of a list, from the top.
std::vector<std::string> selectedListNames(const QListWidget& list);

// Has the box select its whole text whenever it takes the focus, a click into it included, so
// the keys typed next replace its value. A click into the box that already has the focus places
// the cursor, and a text dragged over by the focusing click stays as selected.
void selectWholeTextOnFocus(QLineEdit& box);
