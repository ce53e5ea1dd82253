#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/ScriptedMessages.h"
#include "tests/support/TempProgramFolder.h"

namespace catalog_testing {

// A temporary program folder with the catalog program running: settings and catalog lists at
// their defaults, every message answered and recorded, the catalogs closed at the end.
class CatalogTest : public ::testing::Test {
  protected:
    CatalogTest();
    ~CatalogTest() override;

    // Makes a user catalog from the template through the name entry dialog, answering it with
    // the name, and opens the registered catalogs. Returns the file name the catalog received.
    std::string createCatalog(const std::string& typedName);
    // Reopens every registered catalog so the lists and the open catalogs match.
    void reopen();
    // The path of a file in the program folder.
    std::string path(const std::string& name) const { return folder.file(name); }
    // Rows that refer to a row that does not exist, over every table of the catalog.
    int orphanRows(const std::string& catalogFile) const;
    // Checks that exactly the message of that text and code was shown, or none for text 0.
    void expectMessage(int text, int code) const;
    // The number of rows a query counts, on a catalog file of the program folder.
    int count(const std::string& catalogFile, const std::string& sql) const;

    testing_support::TempProgramFolder folder;
    testing_support::ScriptedMessages messages;
};

// The SQL of a catalog as it was before drives had supply voltages and curve points knew their
// drive and curve, with one manufacturer, family and motor when withRows is set.
std::string olderCatalogSql(bool withRows);

}  // namespace catalog_testing
