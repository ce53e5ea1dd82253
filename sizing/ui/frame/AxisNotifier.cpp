#include "sizing/ui/frame/AxisNotifier.h"

AxisNotifier& axisNotifier() {
    static AxisNotifier notifier;
    return notifier;
}

void notifyAxisChanged(int nAxisID, AxisChange change) {
    emit axisNotifier().axisChanged(nAxisID, change);
}

#include "moc_AxisNotifier.cpp"
