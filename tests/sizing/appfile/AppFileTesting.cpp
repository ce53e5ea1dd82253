/*
 * Support for tests that save and read application files: it compares axes, reads tables back as
 * text, builds files from SQL and prepares the global state the file routines work on. FileBuilder
 * only gathers statements, in call order, until write copies a template and runs them on the copy.
 * AppFileTest sets up the globals and system data before each test and restores the template path
 * and unit system afterwards.
 */
#include "tests/sizing/appfile/AppFileTesting.h"

#include <algorithm>
#include <filesystem>
#include <span>

#include "common/basEnvironment.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "platform/Db.h"
#include "sizing/appfile/ApplicationFileSupport.h"
#include "sizing/appfile/basDatabaseAccess.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisCopies.h"
#include "sizing/foundation/basIniFile.h"
#include "tests/support/SqlFixture.h"

namespace appfile_testing {

// Data is compared with == and no tolerance, so a value has to come back from the file exactly as
// it was saved.
bool sameParameter(const tParameter& a, const tParameter& b) {
    return a.Data == b.Data && a.UnitType == b.UnitType && a.UnitID == b.UnitID &&
           a.Factor == b.Factor && a.Status == b.Status && a.TextID == b.TextID &&
           a.UnitText == b.UnitText && a.HelpID == b.HelpID;
}

namespace {

// Compares the first count slots and leaves those after them alone. The count must not exceed the
// length of either span, as the slots are indexed unchecked.
void expectSameParameters(std::span<const tParameter> read, std::span<const tParameter> saved,
                          int count, const std::string& where) {
    for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k)
        EXPECT_TRUE(sameParameter(read[k], saved[k])) << where << " slot " << k;
}

}  // namespace

// Compares the axes as a whole first, then slot by slot, so that a failure names the place. The
// slot counts come from the saved axis. These are EXPECT checks, so one run reports all the
// differences it meets.
void expectSameEnteredData(const tAxis& read, const tAxis& saved) {
    const std::string axis = "axis " + std::to_string(saved.AxisID);
    EXPECT_TRUE(mbFctCompareAxes(read, saved)) << axis;
    expectSameParameters(read.MotorParameters, saved.MotorParameters, saved.MotorDataNumber,
                         axis + " motor");
    // Only mechanisms present in both axes are visited, so a shorter list is not indexed past its
    // end.
    const std::size_t mechanisms = std::min(read.Mechanisms.size(), saved.Mechanisms.size());
    for (std::size_t m = 0; m < mechanisms; ++m)
        expectSameParameters(read.Mechanisms[m].MechanismData, saved.Mechanisms[m].MechanismData,
                             saved.Mechanisms[m].DataNumber,
                             axis + " mechanism " + std::to_string(m));
    expectSameParameters(read.LoadData, saved.LoadData, saved.LoadDataNumber, axis + " load");
    const std::size_t segments = std::min(read.MotionSegments.size(), saved.MotionSegments.size());
    for (std::size_t s = 0; s < segments; ++s) {
        // The values come as pointers, and index k pairs the same value of both segments.
        const auto readValues = appfile::segmentValues(read.MotionSegments[s]);
        const auto savedValues = appfile::segmentValues(saved.MotionSegments[s]);
        for (std::size_t k = 0; k < readValues.size(); ++k)
            EXPECT_TRUE(sameParameter(*readValues[k], *savedValues[k]))
                << axis << " segment " << s << " value " << k;
    }
    // Quick Setup has no count of its own here; its first six slots are compared every time.
    expectSameParameters(read.QuickSetupData, saved.QuickSetupData, 6, axis + " Quick Setup");
}

// Opens the file anew for each query and turns each field into text, in the order of fieldNames. A
// query without results gives an empty list.
std::vector<Row> queryRows(const std::string& file, const std::string& sql) {
    auto database = dao::Database::open(file);
    auto rs = database->openSnapshot(sql);
    std::vector<Row> rows;
    for (; !rs->eof(); rs->moveNext()) {
        Row row;
        for (const std::string& column : rs->fieldNames())
            row.push_back(rs->field(column).toText());
        rows.push_back(row);
    }
    return rows;
}

// Without an ORDER BY the database may return rows in any order; sorting by rowid lets a test
// compare them by position.
std::vector<Row> tableRows(const std::string& file, const std::string& table) {
    return queryRows(file, "SELECT * FROM " + dao::quoteIdentifier(table) + " ORDER BY rowid");
}

// This is an UPDATE, so the template must already hold a ProjectInfo row; with none, nothing
// changes. The marker goes between the quotes as it stands, so a quote within it has to be doubled
// by the caller.
FileBuilder::FileBuilder(const std::string& marker) {
    sql_ = "UPDATE ProjectInfo SET CompanyMarker = '" + marker + "';\n";
}

// Adds an AxisData row from defaults that describe an axis with nothing defined, with the given
// columns replaced. Values are SQL literals, so text brings its own quotes: {"Drive", "'X'"}
// stores X.
FileBuilder& FileBuilder::axis(int number,
                               const std::vector<std::pair<std::string, std::string>>& columns) {
    std::vector<std::pair<std::string, std::string>> row = {
        {"Number", std::to_string(number)},
        {"Description", "'Axis " + std::to_string(number) + "'"},
        {"ParentAxis", "-1"},
        {"ChildAxis", "-1"},
        {"MotorDefined", "0"},
        {"MotorIdentifier", "-1"},
        {"MotorManufacturer", "''"},
        {"MotorProductFamily", "''"},
        {"MotorProductKey", "''"},
        {"Drive", "''"},
        {"MotorDataNumber", "0"},
        {"NumberOfMechanisms", "0"},
        {"LoadDefined", "0"},
        {"LoadIdentifier", "-1"},
        {"LoadDataNumber", "0"},
        {"MotionMode", "0"},
        {"BrakeAppliedAtZeroSpeed", "-1"},
        {"NumberOfMotionSegments", "0"},
        {"QuickSetupDefined", "0"},
        {"QuickSetupMode", "0"},
        {"JerkLimitationActive", "0"},
        {"JerkLimitation", "0"}};
    // A name that is not among the defaults matches nothing and is dropped without a message; of a
    // name given twice, the later value stays.
    for (const auto& [name, value] : columns)
        for (auto& column : row)
            if (column.first == name) column.second = value;
    std::string names;
    std::string literals;
    for (const auto& [name, value] : row) {
        // Names and literals grow in the same pass, so each value keeps the position of its
        // column. The comma is written before every entry but the first.
        names += (names.empty() ? "" : ", ") + name;
        literals += (literals.empty() ? "" : ", ") + value;
    }
    sql_ += "INSERT INTO AxisData (" + names + ") VALUES (" + literals + ");\n";
    return *this;
}

FileBuilder& FileBuilder::mechanism(int type, int textID, int dataNumber) {
    sql_ +=
        "INSERT INTO MechData (Identifier, TextID, Manufacturer, ProductKey, DataNumber) "
        "VALUES (" +
        std::to_string(type) + ", " + std::to_string(textID) + ", 'Maker', 'Key', " +
        std::to_string(dataNumber) + ");\n";
    return *this;
}

// Adds one DataType row per value, in order, all with the same owner and the same fixed remaining
// columns. The INSERT names no columns, so its nine values must match the table's layout.
// std::to_string writes six decimals: 0.1234567 is stored as 0.123457.
FileBuilder& FileBuilder::values(int owner, const std::vector<double>& data) {
    for (double value : data)
        sql_ += "INSERT INTO DataType VALUES (" + std::to_string(owner) + ", " +
                std::to_string(value) + ", 3, 7, 1, 1, 300, 'mm', 12);\n";
    return *this;
}

// The closing semicolon is added here, so the statement comes without one.
FileBuilder& FileBuilder::sql(const std::string& statement) {
    sql_ += statement + ";\n";
    return *this;
}

// Starts from a fresh copy of the template, replacing any file of that name, and applies the
// statements in one transaction. The builder is left unchanged, so it can write several files.
void FileBuilder::write(const std::string& templateFile, const std::string& file) const {
    std::filesystem::copy_file(templateFile, file,
                               std::filesystem::copy_options::overwrite_existing);
    testing_support::createDatabase(file, "BEGIN;\n" + sql_ + "COMMIT;\n");
}

void AppFileTest::SetUp() {
    // The globals are noted before they are overwritten; loadSystemData below sets gnUnitSystem
    // too.
    previousTemplate_ = gsTempDatabase;
    previousUnitSystem_ = gnUnitSystem;
    gsTempDatabase = program.file("DATATEMP.MDB");
    gbCreateBackupFile = true;
    gsProjectTitle.clear();
    mSubClearAllAxes();
    loadSystemData(1);
}

void AppFileTest::TearDown() {
    mSubClearAllAxes();
    gsTempDatabase = previousTemplate_;
    gnUnitSystem = previousUnitSystem_;
    gbCreateBackupFile = true;
}

void AppFileTest::loadSystemData(int unitSystem) {
    gnUnitSystem = unitSystem;
    // Clears unit choices left from an earlier load, so a test can call this again with another
    // unit system.
    gaRotaryUnits.fill(-1);
    gaEEUnits.fill(-1);
    gaMetricUnits.fill(-1);
    gsSystemDatabase = program.file("Quantello.Mdb");
    // The chain stops at the first step that fails. The result is kept and not asserted at once,
    // because a failed ASSERT returns from the function and would skip closing the database.
    const bool loaded = mbFctOpenSystemDatabase() && mbFctLoadUnitList() &&
                        mbFctLoadConversionFactors() && mbFctLoadParameterSetup();
    mSubCloseSystemDatabase();
    ASSERT_TRUE(loaded);
}

// Gives each shown message as "level/text number/code", in the order shown: level 1, text 20 and
// code 4003 become "1/20/4003".
std::vector<std::string> AppFileTest::shownMessages() const {
    std::vector<std::string> shown;
    for (const auto& request : messages.shown())
        shown.push_back(std::to_string(request.level) + "/" + std::to_string(request.textNumber) +
                        "/" + std::to_string(request.code));
    return shown;
}

}  // namespace appfile_testing
