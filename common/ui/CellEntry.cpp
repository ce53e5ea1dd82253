#include "common/ui/CellEntry.h"

#include <QModelIndex>
#include <QString>
#include <QVariant>

bool cellEntryChanged(const QString& sTyped, const QModelIndex& cell) {
    return sTyped != cell.data(Qt::DisplayRole).toString();
}
