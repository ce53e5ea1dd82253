/*
 * Runs the file dialog of the program logic as a Qt dialog. installCommonDialog registers
 * mbFctRunQtFileDialog as the runner, which sets up a FileDialog from the request, shows it
 * modally and writes the chosen path back into the same request. On the way, nameFilters rewrites
 * the filter text, and FileDialog::accept puts the replace question before the dialog may close.
 */
#include "sizing/ui/frame/QtCommonDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/Seams.h"
#include "platform/ui/QtPlatform.h"

namespace {

// A pattern in the three spellings a file name may carry ("*.doc", "*.DOC", "*.Doc"), since
// file names here tell letter case apart.
QStringList spellings(const QString& pattern) {
    QStringList forms{pattern, pattern.toUpper(), pattern.toLower()};
    const qsizetype point = pattern.lastIndexOf('.');
    // The capitalised form needs a character after the last point: for "*.doc" the point is at 1,
    // so "*.D" and "oc" are joined. For "*.*" all forms are alike and only one is left.
    if (point >= 0 && point + 1 < pattern.size())
        forms << pattern.left(point + 2).toUpper() + pattern.mid(point + 2).toLower();
    forms.removeDuplicates();
    return forms;
}

// The file dialog that asks before it replaces a file through the program's message seam, and
// only for a name its caller accepts: a reserved name is refused before anyone is asked whether
// to replace it.
class FileDialog : public QFileDialog {
  public:
    FileDialog(const CommonDialog& dialog, int action)
        : QFileDialog(QApplication::activeWindow(), QString::fromStdString(dialog.DialogTitle),
                      QString::fromStdString(dialog.InitDir)),
          refuses_(dialog.Refuses),
          confirmReplace_(action == kDialogActionSaveAs &&
                          (dialog.Flags & kDialogOverwritePrompt)) {
        // Qt's own question is switched off because accept() asks it; otherwise the user would be
        // asked twice.
        setOption(QFileDialog::DontConfirmOverwrite);
    }

    void accept() override {
        const QStringList files = selectedFiles();
        if (confirmReplace_ && !files.isEmpty()) {
            const QFileInfo file(files.first());
            const bool refused = refuses_ && refuses_(files.first().toStdString());
            // Returning without the base call keeps the dialog open for another name. A refused
            // name passes without the question, so the caller receives it and has to turn it down.
            if (!refused && file.isFile() && !replaceConfirmed(file)) return;
        }
        QFileDialog::accept();
    }

  private:
    bool replaceConfirmed(const QFileInfo& file) {
        platform::MessageRequest question;
        question.level = platform::kLevelWarning;
        question.buttons = platform::kButtonsYesNo;
        question.defaultButton = 1;
        question.title = windowTitle().toStdString();
        question.text =
            file.fileName().toStdString() + " already exists.\nDo you want to replace it?";
        return platform::presentMessage(question) == platform::kAnswerYes;
    }

    std::function<bool(const std::string&)> refuses_;
    bool confirmReplace_;
};

}  // namespace

QStringList nameFilters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    // Descriptions and patterns alternate, so the parts are taken in pairs. A last part without a
    // partner is dropped, and an empty text gives no filters.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts))
            patterns << spellings(pattern.trimmed());
        QString description = parts[i];
        // The description is cut at its first bracket, since the full pattern list is appended:
        // "MS-Word (*.doc)|*.doc" becomes "MS-Word (*.doc *.DOC *.Doc)".
        const qsizetype open = description.indexOf('(');
        if (open >= 0) description = description.left(open).trimmed();
        filters << description + " (" + patterns.join(' ') + ")";
    }
    return filters;
}

bool mbFctRunQtFileDialog(CommonDialog& dialog, int action) {
    FileDialog window(dialog, action);
    window.setObjectName("CMDialog");
    window.setOption(QFileDialog::DontUseNativeDialog);
    window.setAcceptMode(action == kDialogActionSaveAs ? QFileDialog::AcceptSave
                                                       : QFileDialog::AcceptOpen);
    window.setFileMode(action == kDialogActionSaveAs ? QFileDialog::AnyFile
                                                     : QFileDialog::ExistingFile);
    window.setDefaultSuffix(QString::fromStdString(dialog.DefaultExt));
    const QStringList filters = nameFilters(dialog.Filter);
    if (!filters.isEmpty()) window.setNameFilters(filters);
    window.selectFile(QString::fromStdString(dialog.FileName));
    if (platform::runModalDialog(window) != QDialog::Accepted || window.selectedFiles().isEmpty())
        return false;
    // Written only after acceptance, so a cancelled dialog leaves the caller's file name as it
    // was.
    dialog.FileName = window.selectedFiles().first().toStdString();
    return true;
}

void installCommonDialog() { setFileDialogRunner(mbFctRunQtFileDialog); }
