#pragma once

// The report window's command that writes the report into a word-processor document.

#include <QWidget>
#include <functional>

#include "sizing/report/ReportDocumentExport.h"

// Asks for the document name, rebuilds the report through rebuild (false -> message, nothing
// written), writes and opens the document.
void mSubCreateWordDocument(QWidget* parent,
                            const std::function<bool(ReportDocumentContent&)>& rebuild);
