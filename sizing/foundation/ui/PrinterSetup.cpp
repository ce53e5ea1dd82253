#include "sizing/foundation/ui/PrinterSetup.h"

#include <QPrintDialog>
#include <QPrinter>

#include "platform/ui/QtPlatform.h"

QPrinter& programPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

bool mbFctShowPrintSetup(QWidget* parent) {
    QPrintDialog dialog(&programPrinter(), parent);
    dialog.setObjectName("CMDialog");
    // Setting up the printer chooses no pages: only the printer and its properties matter.
    dialog.setOptions({});
    return platform::runModalDialog(dialog) == QDialog::Accepted;
}
