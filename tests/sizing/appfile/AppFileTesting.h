#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sizing/engine/basAxisRecords.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TempProgramFolder.h"

namespace appfile_testing {

// All eight fields of the parameters are equal.
bool sameParameter(const tParameter& a, const tParameter& b);

// Expects the two axes to hold the same entered data: equal by the modification test, and
// every field of every parameter the same, unit texts and help numbers included.
void expectSameEnteredData(const tAxis& read, const tAxis& saved);

// One row of a table as texts, in column order.
using Row = std::vector<std::string>;

// The rows of a query over a database file, as texts.
std::vector<Row> queryRows(const std::string& file, const std::string& sql);
// Every row of a table in stored order.
std::vector<Row> tableRows(const std::string& file, const std::string& table);

// Builds an application file by hand, as older program versions or damage left them: a copy of
// the template with rows added through SQL. Value rows carry their Data as a sentinel and fixed
// unit fields (UnitType 3, UnitID 7, Factor 1, Status 1, TextID 300, "mm", HelpID 12).
class FileBuilder {
  public:
    explicit FileBuilder(const std::string& marker = "QV-P1");
    // An AxisData row; the columns given as SQL literals replace those of a bare axis.
    FileBuilder& axis(int number, const std::vector<std::pair<std::string, std::string>>& columns);
    FileBuilder& mechanism(int type, int textID, int dataNumber);
    FileBuilder& values(int owner, const std::vector<double>& data);
    // Any further statement (a change of the schema, say).
    FileBuilder& sql(const std::string& statement);
    // Writes the file from the template at templateFile.
    void write(const std::string& templateFile, const std::string& file) const;

  private:
    std::string sql_;
};

// A program folder with the shipped template and system database (its units and parameter
// catalogue loaded, Metric or English Engineering as asked), a folder to save into, an empty
// application and scripted message boxes. Everything is put back afterwards.
class AppFileTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the unit list, conversion factors and parameter catalogue for the unit system.
    void loadSystemData(int unitSystem);
    // The level, text number and code of every message shown, as "level/text/code".
    std::vector<std::string> shownMessages() const;
    // A file in the work folder.
    std::string file(const std::string& name) const { return work.file(name); }

    testing_support::TempProgramFolder program;
    testing_support::TempFolder work;
    testing_support::ScriptedMessages messages;

  private:
    std::string previousTemplate_;
    int previousUnitSystem_ = 0;
};

}  // namespace appfile_testing
