// Opening the system database and loading its tables: combined factors, unit texts, the
// parameter catalogue build, the feature switches and every failure message of both programs.

#include <gtest/gtest.h>

#include "common/basProgram.h"
#include "common/basResText.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "tests/common/SystemDbFixture.h"

namespace {

const char* const kUnitRows = R"(
INSERT INTO UnitList VALUES
    (-1,  1, 2, 'NA', 'n',       -1, -1),
    (-1, 10, 5, 'NA', 'n/s',      0, -1),
    (-1, 11, 5, 'NA', 'n/min',   -1,  0),
    (-1, 26, 8, 'NA', 'n/s²',     0, -1),
    (-1, 27, 8, 'NA', 'n/min/s', -1,  0),
    (-1,  7, 3, 'M',  'mm',      -1, -1),
    (-1,  8, 3, 'EE', 'in',      -1,  0),
    (-1, 41, 10, 'M', 'mm/n',    -1,  0),
    (-1, 43, 10, 'M', 'n/mm',     0, -1),
    (-1, 45, 10, 'EE', 'in/n',    0,  0),
    (-1, 47, 10, 'EE', 'n/in',   -1,  0),
    (-1, 68, 17, 'M', 'N·m/A',   -1, -1),
    (-1, 70, 17, 'EE', 'oz·in/A', 0,  0),
    (-1, 71, 17, 'EE', 'lb·in/A', -1, 0),
    (-1, 62, 14, 'M', 'g/cm³',   -1, -1),
    (-1, 63, 14, 'EE', 'lb/in³', -1,  0),
    (-1, 77, 22, 'NA', 's',      -1, -1),
    ( 0, 99, 3, 'M',  'hidden',   0,  0);
INSERT INTO ConversionFactors VALUES
    (11, 10, 1, 60),
    (27, 26, 1, 60),
    (8, 7, 25.4, 0),
    (47, 43, 0, 25.4),
    (63, 62, 453.59237, 16.387064),
    (41, 43, -1, 1),
    (43, 45, 0, 0);
INSERT INTO FunctionalitySettings VALUES (-1, 0, -1, 0);
)";

class SystemDatabase : public SystemDbFixture {
  protected:
    // Loads kUnitRows plus the given parameter rows through all loaders.
    void loadAll(const std::string& parameterRows) {
        createSystemDb(std::string(kUnitRows) + parameterRows);
        ASSERT_TRUE(mbFctOpenSystemDatabase());
        ASSERT_TRUE(mbFctLoadUnitList());
        ASSERT_TRUE(mbFctLoadConversionFactors());
        ASSERT_TRUE(mbFctLoadParameterSetup());
    }
    // The one message shown, which must be the only one.
    const platform::MessageRequest& onlyMessage() {
        EXPECT_EQ(messages_.shown().size(), 1u);
        return messages_.shown().at(0);
    }
};

TEST_F(SystemDatabase, InactiveUnitsAreNotLoaded) {
    loadAll("");
    EXPECT_EQ(gnUnitCount, 17);
    EXPECT_EQ(static_cast<int>(gaUnits.size()), gnUnitCount);
    EXPECT_EQ(msFctGetUnitText(99), "");
    EXPECT_TRUE(messages_.shown().empty());
}

TEST_F(SystemDatabase, FactorAndDivisorCombine) {
    createSystemDb(std::string(kUnitRows) + R"(
        DELETE FROM ConversionFactors;
        INSERT INTO ConversionFactors VALUES (1, 2, 0, 4), (1, 3, 3, 0), (1, 4, 3, 4),
                                             (1, 5, -1, 4), (1, 6, 0, 0), (1, 7, -1, 0);)");
    ASSERT_TRUE(mbFctOpenSystemDatabase());
    ASSERT_TRUE(mbFctLoadConversionFactors());
    ASSERT_EQ(gnConversionFactorCount, 6);
    const double expected[] = {0.25, 3.0, 0.75, -1.0, 0.0, -1.0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(gaConversionFactors[i].Factor, expected[i]) << i;
}

struct TextCase {
    const char* stored;
    int offset;
    const char* shown;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << "'" << c.stored << "' offset " << c.offset;
}

class UnitTextLocalization : public ::testing::TestWithParam<TextCase> {
  protected:
    void TearDown() override { gnLanguageOffset = 0; }
};

TEST_P(UnitTextLocalization, WritesOutTheRevolution) {
    gnLanguageOffset = GetParam().offset;
    EXPECT_EQ(msFctLocalizeUnitText(GetParam().stored), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UnitTextLocalization,
    ::testing::Values(TextCase{"n/min", 0, "rpm"}, TextCase{"rev/min", 0, "rpm"},
                      TextCase{" n/min ", 1000, "n/min"}, TextCase{"n/s²", 0, "rev/s²"},
                      TextCase{"mm/n", 0, "mm/rev"}, TextCase{"  n ", 0, "rev"},
                      TextCase{"N·m", 0, "N·m"}, TextCase{"n/min/s", 0, "rev/min/s"}));

TEST_F(SystemDatabase, ParameterRowsInIndexOrderWithUnitsOfBothSystems) {
    gaEEUnits[0] = -1;
    gaMetricUnits[0] = -1;
    loadAll(R"(INSERT INTO ParameterSetup VALUES (2, 5, 3, 0, 84, 600),
                                                 (1, 5, 4, 1, 146, 601),
                                                 (3, 5, 0, 1, 76, 602);)");
    ASSERT_EQ(gnParameterSetupCount, 3);
    const tParameterSetup& velocity = gaParameterSetup[0];
    // A general velocity shows in rpm in both systems; its factor goes to rev/s.
    EXPECT_EQ(velocity.TextID, 146);
    EXPECT_EQ(velocity.EEUnitID, 11);
    EXPECT_EQ(velocity.MetricUnitID, 11);
    EXPECT_DOUBLE_EQ(velocity.EEFactor, 1.0 / 60.0);
    EXPECT_EQ(velocity.MetricUnitText, "rpm");

    const tParameterSetup& length = gaParameterSetup[1];
    EXPECT_EQ(length.EEUnitID, 8);
    EXPECT_EQ(length.MetricUnitID, 7);
    EXPECT_DOUBLE_EQ(length.EEFactor, 25.4);
    EXPECT_DOUBLE_EQ(length.MetricFactor, 1.0);
    EXPECT_EQ(length.EEUnitText, "in");

    const tParameterSetup& unitless = gaParameterSetup[2];
    EXPECT_EQ(unitless.EEUnitID, 0);
    EXPECT_EQ(unitless.MetricUnitID, 0);
    EXPECT_EQ(unitless.EEFactor, 1.0);
    EXPECT_EQ(unitless.MetricUnitText, "");
}

TEST_F(SystemDatabase, FixedUnitsOfDensityAndTime) {
    loadAll(R"(INSERT INTO ParameterSetup VALUES (1, 21, 14, 1, 83, 0), (2, 30, 22, 1, 134, 0);)");
    const tParameterSetup& density = gaParameterSetup[0];
    EXPECT_EQ(density.EEUnitID, 63);
    EXPECT_EQ(density.MetricUnitID, 62);
    // 1 lb/in3 = 453.59237 g / 16.387064 cm3.
    EXPECT_NEAR(density.EEFactor, 27.679904710203, 1e-9);
    const tParameterSetup& time = gaParameterSetup[1];
    EXPECT_EQ(time.EEUnitID, 77);
    EXPECT_EQ(time.MetricUnitID, 77);
}

TEST_F(SystemDatabase, BuildStoresResolvedDefaultPositions) {
    gaEEUnits[3] = -1;
    gaEEUnits[7] = -1;
    gaMetricUnits[7] = -1;
    gaRotaryUnits = {-1, -1, -1, 0};
    // One pitch row; no row of type 17 or of the rotary types.
    loadAll(R"(INSERT INTO ParameterSetup VALUES (1, 5, 10, 0, 49, 603);)");
    EXPECT_EQ(gaEEUnits[3], 1);  // rev/in is the second EE pitch unit
    EXPECT_EQ(gaEEUnits[7], 1);  // lb·in/A, second EE torque constant
    EXPECT_EQ(gaMetricUnits[7], 0);
    EXPECT_EQ(gaRotaryUnits[0], 0);
    EXPECT_EQ(gaRotaryUnits[1], 1);  // rpm follows rev/s
    EXPECT_EQ(gaRotaryUnits[2], 1);
    const tParameterSetup& pitch = gaParameterSetup[0];
    EXPECT_EQ(pitch.EEUnitID, 47);
    EXPECT_DOUBLE_EQ(pitch.EEFactor, 1.0 / 25.4);
    // mm/rev is the reciprocal partner of the basic rev/mm.
    EXPECT_EQ(pitch.MetricUnitID, 41);
    EXPECT_EQ(pitch.MetricFactor, -1.0);
}

// Settings edited by hand to choices past the end of the pitch lists ("EE Pitch=7") give the
// pitch the Default units of its type, with their texts and factors, and store their positions:
// entered values never count silently as basic units.
TEST_F(SystemDatabase, ChoicesBeyondTheListTakeTheDefaultUnit) {
    gaEEUnits[3] = 7;
    gaMetricUnits[3] = 2;
    loadAll(R"(INSERT INTO ParameterSetup VALUES (1, 5, 10, 0, 49, 603);)");
    const tParameterSetup& pitch = gaParameterSetup[0];
    EXPECT_EQ(pitch.EEUnitID, 47);  // n/in, the EE Default
    EXPECT_EQ(pitch.EEUnitText, "rev/in");
    EXPECT_DOUBLE_EQ(pitch.EEFactor, 1.0 / 25.4);
    EXPECT_EQ(pitch.MetricUnitID, 41);  // mm/n, the metric Default
    EXPECT_EQ(pitch.MetricUnitText, "mm/rev");
    EXPECT_EQ(pitch.MetricFactor, -1.0);
    EXPECT_EQ(gaEEUnits[3], 1);
    EXPECT_EQ(gaMetricUnits[3], 0);
}

TEST_F(SystemDatabase, EmptyParameterCatalogueLoads) {
    loadAll("");
    EXPECT_EQ(gnParameterSetupCount, 0);
    EXPECT_TRUE(gaParameterSetup.empty());
    EXPECT_TRUE(messages_.shown().empty());
}

TEST_F(SystemDatabase, FeatureSwitchesFromTheFirstRow) {
    createSystemDb(std::string(kUnitRows) +
                   "INSERT INTO FunctionalitySettings VALUES (0, -1, 0, -1);");
    ASSERT_TRUE(mbFctOpenSystemDatabase());
    ASSERT_TRUE(mbFctReadFunctionalitySettings());
    EXPECT_TRUE(gbCustomization);
    EXPECT_FALSE(gbJerkLimitation);
    EXPECT_TRUE(gbHoldingBrake);
    EXPECT_FALSE(gbComponentDB);
}

TEST_F(SystemDatabase, MissingSwitchRowFailsWithCode1016) {
    createSystemDb("");
    ASSERT_TRUE(mbFctOpenSystemDatabase());
    EXPECT_FALSE(mbFctReadFunctionalitySettings());
    const auto& shown = onlyMessage();
    EXPECT_EQ(shown.level, platform::kLevelCritical);
    EXPECT_EQ(shown.title, "Critical Error");
    EXPECT_EQ(shown.text, "3021 - No current record.\r\n\r\nCode - 1016");
}

TEST_F(SystemDatabase, NullInTheCatalogueFailsAndLeavesItEmpty) {
    loadAll(R"(INSERT INTO ParameterSetup VALUES (1, 5, 3, 0, 84, 600);)");
    ASSERT_EQ(gnParameterSetupCount, 1);
    ASSERT_TRUE(goSystemDb);
    goSystemDb->execute(R"(INSERT INTO ParameterSetup VALUES (2, 5, 3, 0, 84, NULL))");
    EXPECT_FALSE(mbFctLoadParameterSetup());
    EXPECT_EQ(gnParameterSetupCount, 0);
    EXPECT_TRUE(gaParameterSetup.empty());
    const auto& shown = onlyMessage();
    EXPECT_EQ(shown.title, "Critical Message - 1003");
    EXPECT_EQ(shown.code, 1003);
    EXPECT_EQ(shown.textNumber, 85);
    EXPECT_EQ(shown.text.rfind("94 - ", 0), 0u) << shown.text;
    EXPECT_NE(shown.text.find("\r\n\r\n" + msFctResText(85)), std::string::npos);
}

struct FailureCase {
    const char* name;
    Program program;
    bool (*loader)();
    const char* rows;  // the database content; "missing" for no file at all
    int text;
    int code;
    const char* title;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class LoaderFailure : public SystemDbFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LoaderFailure, ShowsItsMessageAndReturnsFalse) {
    const FailureCase& c = GetParam();
    selectProgram(c.program);
    if (std::string(c.rows) == "missing") {
        gsSystemDatabase = folder_.file("Quantello.Mdb");
    } else {
        createSystemDb(c.rows);
        ASSERT_TRUE(mbFctOpenSystemDatabase());
    }
    EXPECT_FALSE(c.loader());
    ASSERT_EQ(messages_.shown().size(), 1u);
    const auto& shown = messages_.shown()[0];
    EXPECT_EQ(shown.level, platform::kLevelCritical);
    EXPECT_EQ(shown.buttons, platform::kButtonsOk);
    EXPECT_EQ(shown.title, std::string(c.title) + " - " + std::to_string(c.code));
    EXPECT_EQ(shown.code, c.code);
    EXPECT_EQ(shown.textNumber, c.text);
    const std::string tail = "\r\n\r\n" + msFctResText(c.text);
    ASSERT_GE(shown.text.size(), tail.size());
    EXPECT_EQ(shown.text.substr(shown.text.size() - tail.size()), tail);
}

// Tables with a column missing.
const char* const kBrokenTables = R"(
DROP TABLE UnitList; CREATE TABLE UnitList ("ID" INTEGER);
DROP TABLE ConversionFactors; CREATE TABLE ConversionFactors ("From" INTEGER);
DROP TABLE ParameterSetup; CREATE TABLE ParameterSetup ("Index" INTEGER);
INSERT INTO UnitList VALUES (1); INSERT INTO ConversionFactors VALUES (1);
INSERT INTO ParameterSetup VALUES (1);)";

INSTANTIATE_TEST_SUITE_P(
    Loaders, LoaderFailure,
    ::testing::Values(
        FailureCase{"SizingOpen", Program::Sizing, mbFctOpenSystemDatabase, "missing", 41, 1001,
                    "Critical Message"},
        FailureCase{"SizingUnits", Program::Sizing, mbFctLoadUnitList, kBrokenTables, 86, 1002,
                    "Critical Message"},
        FailureCase{"SizingFactors", Program::Sizing, mbFctLoadConversionFactors, kBrokenTables, 87,
                    1004, "Critical Message"},
        FailureCase{"SizingParameters", Program::Sizing, mbFctLoadParameterSetup, kBrokenTables, 85,
                    1003, "Critical Message"},
        FailureCase{"CatalogOpen", Program::Catalog, mbFctOpenSystemDatabase, "missing", 42, 1002,
                    "Critical Message"},
        FailureCase{"CatalogUnits", Program::Catalog, mbFctLoadUnitList, kBrokenTables, 70, 1004,
                    "Critical Message"},
        FailureCase{"CatalogFactors", Program::Catalog, mbFctLoadConversionFactors, kBrokenTables,
                    69, 1003, "Critical Message"},
        FailureCase{"CatalogParameters", Program::Catalog, mbFctLoadParameterSetup, kBrokenTables,
                    71, 1005, "Critical Message"},
        // An empty unit list or factor table is reported like any other unreadable table.
        FailureCase{"EmptyUnitList", Program::Sizing, mbFctLoadUnitList,
                    "INSERT INTO UnitList VALUES (0, 1, 2, 'NA', 'n', -1, -1);", 86, 1002,
                    "Critical Message"},
        FailureCase{"EmptyFactors", Program::Sizing, mbFctLoadConversionFactors, "", 87, 1004,
                    "Critical Message"}));

TEST_F(SystemDatabase, FailedUnitLoadKeepsTheLoadedList) {
    loadAll("");
    ASSERT_TRUE(goSystemDb);
    goSystemDb->execute("UPDATE UnitList SET \"Active\" = 0");
    EXPECT_FALSE(mbFctLoadUnitList());
    EXPECT_EQ(gnUnitCount, 17);
    EXPECT_EQ(msFctGetUnitText(11), "rpm");
}

TEST_F(SystemDatabase, CatalogProgramReadsTheCatalogueInStoredOrder) {
    selectProgram(Program::Catalog);
    loadAll(R"(INSERT INTO ParameterSetup VALUES (2, 5, 3, 0, 84, 600), (1, 5, 4, 1, 146, 601);)");
    ASSERT_EQ(gnParameterSetupCount, 2);
    EXPECT_EQ(gaParameterSetup[0].TextID, 84);
    EXPECT_EQ(gaParameterSetup[1].TextID, 146);
}

TEST_F(SystemDatabase, TooManyRowsOverflow) {
    createSystemDb(std::string(kUnitRows) + R"(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32767)
        INSERT INTO ConversionFactors SELECT 1, 2, 1, 1 FROM n;)");
    ASSERT_TRUE(mbFctOpenSystemDatabase());
    EXPECT_FALSE(mbFctLoadConversionFactors());
    ASSERT_EQ(messages_.shown().size(), 1u);
    EXPECT_EQ(messages_.shown()[0].text.rfind("6 - ", 0), 0u);
}

TEST_F(SystemDatabase, CloseTwiceIsHarmless) {
    loadAll("");
    mSubCloseSystemDatabase();
    mSubCloseSystemDatabase();
    EXPECT_FALSE(goSystemDb);
    // Reading after the close reports like a missing database.
    EXPECT_FALSE(mbFctLoadUnitList());
    EXPECT_EQ(messages_.shown().at(0).code, 1002);
}

}  // namespace
