#pragma once

// The report document the report window writes into, and opening web pages and documents in
// the user's browser.

#include <string>

// Full path of the report document created last.
extern std::string gsReportDocument;

// Asks for a document name and copies the report template there; True when the document was
// made, gsReportDocument then names it. The template itself is never overwritten.
bool mbFctCreateReportDocument();

// The text without leading and trailing carriage returns and line feeds.
std::string msFctTrimLineBreaks(const std::string& sText);

// Opens an http or https address, or a document of the program folder, in the user's browser;
// anything else is refused. A failure is told in a plain message box. True when it opened.
bool mbFctOpenWithBrowser(const std::string& sFile, long nShowCommand);

// The title the program bears in its plain message boxes.
inline constexpr const char* kProgramTitle = "Veltrane Quantello";
