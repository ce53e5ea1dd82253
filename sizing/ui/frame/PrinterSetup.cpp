#include "sizing/ui/frame/PrinterSetup.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <utility>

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

namespace {

PrinterDeviceLookup& deviceLookup() {
    static PrinterDeviceLookup lookup;
    return lookup;
}

std::string desktopPrinterDevice() {
    QString name = QPrinterInfo::defaultPrinterName();
    if (name.isEmpty() && !QPrinterInfo::availablePrinterNames().isEmpty())
        name = QPrinterInfo::availablePrinterNames().front();
    // Without any printer the print dialog still writes PDF files, and the preview needs none.
    if (name.isEmpty()) name = QStringLiteral("PDF");
    return name.toStdString();
}

}  // namespace

std::string msFctPrinterDeviceName() {
    return deviceLookup() ? deviceLookup()() : desktopPrinterDevice();
}

PrinterDeviceLookup setPrinterDeviceLookup(PrinterDeviceLookup lookup) {
    return std::exchange(deviceLookup(), std::move(lookup));
}
