#include "sizing/ui/report/ReportWordDocument.h"

#include "platform/RtfDocument.h"

void mSubCreateWordDocument(QWidget* parent,
                            const std::function<bool(ReportDocumentContent&)>& rebuild) {
    // The file dialog and the messages centre on the active window: the one the command came from.
    if (parent) parent->activateWindow();
    exportReportDocument(platform::RtfDocument::versionText(), rebuild);
}
