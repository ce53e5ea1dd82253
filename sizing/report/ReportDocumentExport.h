#pragma once

// The report as an editable word-processor document: a copy of the report template under a
// name the user chooses, filled with the report text, the graph captions and the graph pictures,
// and opened in the desktop's word processor.

#include <functional>
#include <string>
#include <vector>

#include "platform/RtfDocument.h"

// What the last report build leaves for the word-processor document.
struct ReportDocumentContent {
    std::string sReportCopy;  // the plain-text copy, CR LF per line
    std::string sVelocityCaption, sTorqueCaption;
    std::vector<std::string> aPictureFiles;  // velocity, torque, performance graph images
};

// The face of the document's text and captions: fixed pitch, so the report's columns of blanks
// stay aligned.
inline const platform::RtfFont kReportDocumentFont{"Courier New", true};
inline constexpr int kReportDocumentPointSize = 10;

// Empty lines between the velocity picture and the torque caption for word processors that
// place pictures over the text rather than in it.
inline constexpr int kReportDocumentPictureGap = 18;

// The word processor's version as a whole number: the leading number of the version text, 0
// when it does not start with one.
int wordProcessorVersion(const std::string& versionText);

// Adds the report to the opened document: a page break and the text page; a page break, the
// bold velocity caption and picture, the gap when the version is above 9, the bold torque
// caption and picture; a page break and the torque/speed picture. A picture that cannot be
// read is left out and the rest still goes in.
void fillReportDocument(platform::RtfDocument& document, const ReportDocumentContent& content,
                        int version);

// The whole command: asks for the document name and copies the template, rebuilds the report
// through rebuild, fills and writes the copy and opens it with the desktop's handler. A rebuild
// that fails stops it with a message and removes the copy, as does a copy that cannot be filled
// or written; nothing half-made is left under the chosen name. True when the document was
// written and opened.
bool exportReportDocument(const std::string& versionText,
                          const std::function<bool(ReportDocumentContent&)>& rebuild);
