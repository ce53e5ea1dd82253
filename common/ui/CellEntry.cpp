#include "common/ui/CellEntry.h"

#include <QLineEdit>
#include <QModelIndex>
#include <QString>
#include <QVariant>

bool cellEntryChanged(const QString& sTyped, const QModelIndex& cell) {
    return sTyped != cell.data(Qt::DisplayRole).toString();
}

bool cellEntryChanged(const QLineEdit& editor, const QModelIndex& cell) {
    return editor.isModified() || cellEntryChanged(editor.text(), cell);
}
