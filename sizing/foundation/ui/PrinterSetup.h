#pragma once

// The printer the program prints on, and the print set-up dialog that chooses and sets it up.

class QPrinter;
class QWidget;

// The program's printer, as the print set-up dialog last left it.
QPrinter& programPrinter();

// Shows the print set-up dialog for the program's printer; true when the user confirmed it.
// Cancel leaves the printer as it was.
bool mbFctShowPrintSetup(QWidget* parent);
