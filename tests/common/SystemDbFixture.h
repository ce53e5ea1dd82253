#pragma once

// A small system database built from SQL rows for one test, opened as the program's system
// database. Unit choices, program and language are restored after the test.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/basSystemDatabase.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TempProgramFolder.h"

class SystemDbFixture : public ::testing::Test {
  protected:
    SystemDbFixture();
    ~SystemDbFixture() override;

    // Creates the tables with the given rows (SQL statements) and points gsSystemDatabase at it.
    void createSystemDb(const std::string& rowsSql);
    // Creates the database and runs the opener and the unit and factor loaders; all must succeed.
    void loadUnits(const std::string& rowsSql);

    testing_support::TempFolder folder_;
    testing_support::ScriptedMessages messages_;

  private:
    int savedSystem_;
    std::array<int, 4> savedRotary_;
    std::array<int, 8> savedEE_;
    std::array<int, 8> savedMetric_;
};

// The table definitions of the system database.
extern const char* const kSystemDbSchema;
