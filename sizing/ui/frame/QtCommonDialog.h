#pragma once

#include <QStringList>
#include <string>

#include "sizing/foundation/CommonDialog.h"

class QFileDialog;

// Makes the file dialog of the program logic a Qt file dialog.
void installCommonDialog();

// Shows the dialog for the action and writes the chosen path back; true when one was chosen.
bool mbFctRunQtFileDialog(CommonDialog& dialog, int action);

// The name filters of a filter text ("MS-Word (*.doc)|*.doc"), each pattern in any letter case.
QStringList nameFilters(const std::string& filter);
