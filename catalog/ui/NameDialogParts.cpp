/*
 * Makes the shared widgets of small dialogs and handles the typing of a name. nameBox sets up its
 * box through limitLength, which answers rejected input with noteAt; typedName later trims and
 * checks the text, and returns the focus to the box if the name is refused.
 */
#include "catalog/ui/NameDialogParts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

#include "catalog/data/basNameEntries.h"
#include "common/basGlobalFunctions.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/ProgramPictures.h"

namespace catalog_ui {

QLabel* logoLabel(QWidget* parent, int twips) {
    return pictureLabel(programLogo(px(twips)), "imgLogo", parent);
}

QPushButton* commandButton(QWidget* parent, int index, int textNumber) {
    auto* button = new QPushButton(uiText(textNumber), parent);
    button->setObjectName(QString("vseCommand_%1").arg(index));
    // Push buttons in a QDialog are auto-default, so without this Enter could click one while a
    // name is typed.
    button->setAutoDefault(false);
    button->setMinimumSize(px(1155), px(390));
    return button;
}

QLabel* helpLabel(QWidget* parent) {
    auto* help = new QLabel(uiText(19), parent);
    help->setObjectName("lblHelp");
    help->setAlignment(Qt::AlignCenter);
    return help;
}

void noteAt(QWidget& control, QWidget& within, const QString& note) {
    QApplication::beep();
    const QPoint at(within.mapToGlobal(QPoint(0, 0)).x(),
                    control.mapToGlobal(QPoint(0, control.height())).y());
    QToolTip::showText(at, note, &control);
}

void limitLength(QLineEdit& box, int most) {
    box.setMaxLength(most);
    // The box is sender and context alike, so the connection ends with it and the captured
    // reference stays valid. With a limit of 35, "%d" in the text becomes "35".
    QObject::connect(&box, &QLineEdit::inputRejected, &box, [&box, most] {
        noteAt(box, box, uiText(41).replace("%d", QString::number(most)));
    });
}

QLineEdit* nameBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName("txtDatabase");
    limitLength(*box, 35);
    box->setMinimumWidth(px(3975));
    selectWholeTextOnFocus(*box);
    return box;
}

std::optional<std::string> typedName(QLineEdit& box) {
    const std::string name = trimBlanks(box.text().toStdString());
    if (mbFctNameAccepted(name)) return name;
    box.setFocus();
    return std::nullopt;
}

void makeFixedDialog(QDialog& dialog) {
    // CustomizeWindowHint drops the default title bar hints, leaving those listed. Changing the
    // flags hides a visible window, so call this before showing the dialog.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    dialog.setWindowIcon(programIcon());
}

}  // namespace catalog_ui
