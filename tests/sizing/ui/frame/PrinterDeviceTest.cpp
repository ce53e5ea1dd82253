#include <gtest/gtest.h>

#include <QPrinterInfo>
#include <string>

#include "sizing/ui/frame/PrinterSetup.h"

namespace {

// The desktop's printer, or the print dialog's PDF writer where none is installed: reports are
// never refused for want of a printer.
TEST(PrinterDevice, DefaultPrinterElseFirstInstalledElsePdfWriter) {
    QString expected = QPrinterInfo::defaultPrinterName();
    if (expected.isEmpty() && !QPrinterInfo::availablePrinterNames().isEmpty())
        expected = QPrinterInfo::availablePrinterNames().front();
    if (expected.isEmpty()) expected = QStringLiteral("PDF");
    EXPECT_EQ(msFctPrinterDeviceName(), expected.toStdString());
}

TEST(PrinterDevice, ALookupStandsInUntilRemoved) {
    const std::string desktop = msFctPrinterDeviceName();
    const PrinterDeviceLookup previous = setPrinterDeviceLookup([] { return std::string(); });
    EXPECT_EQ(msFctPrinterDeviceName(), "");
    setPrinterDeviceLookup([] { return std::string("Office laser"); });
    EXPECT_EQ(msFctPrinterDeviceName(), "Office laser");
    setPrinterDeviceLookup(previous);
    EXPECT_EQ(msFctPrinterDeviceName(), desktop);
}

}  // namespace
