#pragma once

// What the catalog program's small dialogs share: the main window's logo at their top right, the
// help label, the Okay and Cancel buttons and a one-line name box of 35 characters; and the
// notes its windows give where the user types.

#include <QDialog>
#include <QString>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace catalog_ui {

// The program logo label, named imgLogo.
QLabel* logoLabel(QWidget* parent, int twips);
// A button named vseCommand_<index> with a string-table caption.
QPushButton* commandButton(QWidget* parent, int index, int textNumber);
// The help label "Press F1 for Help", named lblHelp.
QLabel* helpLabel(QWidget* parent);
// Says something at a control at once, where the user types: a beep and a note just below it,
// from the left edge of the widget it stands in (a cell's editor: its grid), so that the note
// stays over the window.
void noteAt(QWidget& control, QWidget& within, const QString& note);
// Lets a text box hold at most `most` characters: a key or a paste that would go beyond is cut
// there, and the box says so.
void limitLength(QLineEdit& box, int most);
// The name box txtDatabase: at most 35 characters (limitLength), its text selected when it gets
// the focus.
QLineEdit* nameBox(QWidget* parent);
// The name typed into a name box, without blanks at its ends; none when it is blanks only or
// holds a control character (mbFctNameAccepted), which has then been said, and the box has the
// focus again for a name.
std::optional<std::string> typedName(QLineEdit& box);
// Fixed dialog frame: no minimise or maximise button, centred, grey when the display allows.
void makeFixedDialog(QDialog& dialog);

}  // namespace catalog_ui
