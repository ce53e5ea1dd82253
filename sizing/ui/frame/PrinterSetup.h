#pragma once

// The printer the program prints on, and the print set-up dialog that chooses and sets it up.

#include <functional>
#include <string>

class QPrinter;
class QWidget;

// The program's printer, as the print set-up dialog last left it.
QPrinter& programPrinter();

// Shows the print set-up dialog for the program's printer; true when the user confirmed it.
// Cancel leaves the printer as it was.
bool mbFctShowPrintSetup(QWidget* parent);

// The printer device reports are shown for and printed on: the default printer, else the first
// installed one, else the print dialog's PDF file writer, which every desktop has. Empty: none.
std::string msFctPrinterDeviceName();
// Replaces how the device name is found (tests stand in a desktop without printers); an empty
// function restores the desktop's. Returns the one it replaces.
using PrinterDeviceLookup = std::function<std::string()>;
PrinterDeviceLookup setPrinterDeviceLookup(PrinterDeviceLookup lookup);
