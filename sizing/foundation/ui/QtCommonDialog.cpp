#include "sizing/foundation/ui/QtCommonDialog.h"

#include <QApplication>
#include <QFileDialog>

#include "platform/ui/QtPlatform.h"

namespace {

// A pattern in the three spellings a file name may carry ("*.doc", "*.DOC", "*.Doc"), since
// file names here tell letter case apart.
QStringList spellings(const QString& pattern) {
    QStringList forms{pattern, pattern.toUpper(), pattern.toLower()};
    const qsizetype point = pattern.lastIndexOf('.');
    if (point >= 0 && point + 1 < pattern.size())
        forms << pattern.left(point + 2).toUpper() + pattern.mid(point + 2).toLower();
    forms.removeDuplicates();
    return forms;
}

}  // namespace

QStringList nameFilters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts))
            patterns << spellings(pattern.trimmed());
        QString description = parts[i];
        const qsizetype open = description.indexOf('(');
        if (open >= 0) description = description.left(open).trimmed();
        filters << description + " (" + patterns.join(' ') + ")";
    }
    return filters;
}

bool mbFctRunQtFileDialog(CommonDialog& dialog, int action) {
    QFileDialog window(QApplication::activeWindow(), QString::fromStdString(dialog.DialogTitle),
                       QString::fromStdString(dialog.InitDir));
    window.setObjectName("CMDialog");
    window.setOption(QFileDialog::DontUseNativeDialog);
    window.setAcceptMode(action == kDialogActionSaveAs ? QFileDialog::AcceptSave
                                                       : QFileDialog::AcceptOpen);
    window.setFileMode(action == kDialogActionSaveAs ? QFileDialog::AnyFile
                                                     : QFileDialog::ExistingFile);
    if (!(dialog.Flags & kDialogOverwritePrompt))
        window.setOption(QFileDialog::DontConfirmOverwrite);
    window.setDefaultSuffix(QString::fromStdString(dialog.DefaultExt));
    const QStringList filters = nameFilters(dialog.Filter);
    if (!filters.isEmpty()) window.setNameFilters(filters);
    window.selectFile(QString::fromStdString(dialog.FileName));
    if (platform::runModalDialog(window) != QDialog::Accepted || window.selectedFiles().isEmpty())
        return false;
    dialog.FileName = window.selectedFiles().first().toStdString();
    return true;
}

void installCommonDialog() { setFileDialogRunner(mbFctRunQtFileDialog); }
