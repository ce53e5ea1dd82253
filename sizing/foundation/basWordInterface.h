#pragma once

// The report document the report window writes into, and opening web pages and documents in
// the user's browser.

#include <string>

// Asks for a document name and copies the report template there; True when the document was
// made. sDocument takes the full path of the name chosen (also when the copy then fails) and
// stays as it was when none was. The template itself is never overwritten.
bool mbFctCreateReportDocument(std::string& sDocument);

// The text without leading and trailing carriage returns and line feeds.
std::string msFctTrimLineBreaks(const std::string& sText);

// Opens an http or https address, or a document of the program folder, in the user's browser;
// anything else is refused. A failure is told in a plain message box. True when it opened.
bool mbFctOpenWithBrowser(const std::string& sFile, long nShowCommand);

// The title the program bears in its plain message boxes.
inline constexpr const char* kProgramTitle = "Veltrane Quantello";
