/*
 * Gives a test a filled system database and known unit settings for as long as one object lives.
 * The constructor saves the global unit settings, prepares a database file in a temporary folder,
 * either the shipped one or one built from the SQL text below, and hands its path to the loaders.
 * The destructor closes the database and writes the saved settings back. Settings, path and
 * database are shared by the whole process, so two overlapping objects would disturb each other.
 */
#include "tests/sizing/engine/SystemDataForTests.h"

#include <gtest/gtest.h>

#include "common/basEnvironment.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "tests/support/SqlFixture.h"

namespace engine_testing {

namespace {

// Units: rotary (NA) rev/deg, rev/s/rpm, rev/s2/rpm/s; time s/ms; linear length mm/m (M) and
// in/ft (EE); linear velocity and acceleration; pitch 41/43 (M) and 45/47 (EE); weight, torque,
// inertia, density, Kt. Basic units as the engine's constants expect: rev, rev/s, rev/s2, s, mm,
// mm/s, mm/s2, rev/mm, N, N.m, kg.m2, g/cm3, N.m/A.
constexpr const char* kFixtureSql = R"sql(
CREATE TABLE UnitList ("ID" INTEGER, "Type" INTEGER, "Class" TEXT COLLATE NOCASE,
  "Text" TEXT COLLATE NOCASE, "Default" INTEGER, "BasicUnit" INTEGER, "Active" INTEGER);
INSERT INTO UnitList VALUES
 (1,2,'NA','rev',-1,-1,-1), (2,2,'NA','deg',0,0,-1),
 (10,5,'NA','rev/s',0,-1,-1), (11,5,'NA','n/min',-1,0,-1),
 (26,8,'NA','rev/s²',0,-1,-1), (27,8,'NA','rpm/s',-1,0,-1),
 (80,22,'NA','s',-1,-1,-1), (81,22,'NA','ms',0,0,-1),
 (6,3,'M','m',0,0,-1), (7,3,'M','mm',-1,-1,-1), (8,3,'EE','in',-1,0,-1), (9,3,'EE','ft',0,0,-1),
 (12,6,'M','mm/s',-1,-1,-1), (13,6,'EE','in/s',-1,0,-1),
 (28,9,'M','mm/s²',-1,-1,-1), (29,9,'EE','in/s²',-1,0,-1),
 (41,10,'M','mm/rev',0,0,-1), (43,10,'M','rev/mm',-1,-1,-1),
 (45,10,'EE','in/rev',0,0,-1), (47,10,'EE','rev/in',-1,0,-1),
 (51,11,'M','N',-1,-1,-1), (52,11,'EE','lb',-1,0,-1),
 (55,12,'M','N·m',-1,-1,-1), (56,12,'EE','lb·in',-1,0,-1),
 (59,13,'M','kg·m²',-1,-1,-1), (60,13,'EE','lb·in²',-1,0,-1),
 (62,14,'M','g/cm³',-1,-1,-1), (63,14,'EE','lb/in³',-1,0,-1),
 (70,17,'M','N·m/A',-1,-1,-1), (71,17,'EE','lb·in/A',-1,0,-1),
 (99,3,'M','unused',0,0,0);

CREATE TABLE ConversionFactors ("From" INTEGER, "To" INTEGER, "Factor" REAL, "Divisor" REAL);
INSERT INTO ConversionFactors VALUES
 (2,1,0,360), (11,10,0,60), (27,26,0,60), (81,80,0.001,0),
 (6,7,1000,0), (8,7,25.4,0), (9,7,304.8,0), (8,6,0.0254,0), (9,6,0.3048,0), (9,8,12,0),
 (13,12,25.4,0), (29,28,25.4,0),
 (41,43,-1,0), (45,47,-1,0), (41,47,0,0), (43,45,0,0), (45,41,25.4,0), (47,43,1,25.4),
 (52,51,4.4482216152605,0), (56,55,0.112984829027617,0), (60,59,0.000292639653,0),
 (63,62,27.6799047,0), (71,70,0.112984829027617,0);

CREATE TABLE ParameterSetup ("Index" INTEGER, "MechID" INTEGER, "UnitID" INTEGER,
  "Status" INTEGER, "TextID" INTEGER, "HelpID" INTEGER);
-- Rows are inserted out of Index order: the catalogue order is the Index order.
INSERT INTO ParameterSetup VALUES
 (111,5,4,1,711,11), (100,5,3,0,700,1), (101,5,3,0,701,1), (102,5,14,1,702,1),
 (103,5,10,0,703,2), (104,5,15,1,704,3), (105,5,15,1,705,3), (106,5,12,1,706,4),
 (107,5,11,1,707,5), (108,5,11,1,708,5), (109,5,15,1,709,6), (110,5,13,1,710,7),
 (200,4,15,1,720,3), (201,4,13,1,721,7), (202,4,15,0,722,8), (203,4,15,1,723,8),
 (300,6,3,0,730,1), (301,6,3,0,731,1), (302,6,11,1,732,5), (303,6,3,1,733,1),
 (304,6,14,1,734,1), (305,6,10,0,735,2), (306,6,15,1,736,3), (307,6,15,1,737,3),
 (308,6,11,1,738,5), (309,6,15,1,739,6), (310,6,13,1,740,7),
 (400,1,3,0,750,1), (401,1,11,1,751,5), (402,1,15,1,752,9), (403,1,3,1,753,1),
 (404,1,11,1,754,5), (405,1,11,1,755,5), (406,1,15,1,756,3), (407,1,15,1,757,3),
 (408,1,11,1,758,5), (409,1,15,1,759,6), (410,1,13,1,760,7),
 (500,71,13,1,770,7), (501,71,3,0,771,1), (502,71,10,0,772,2), (503,71,15,1,773,3),
 (504,71,15,1,774,3), (505,71,11,1,775,5), (506,71,12,1,776,4), (507,71,11,1,777,5),
 (508,71,4,1,778,11), (509,71,12,1,779,4), (510,71,15,1,780,6),
 (600,3,3,0,790,1), (601,3,3,0,791,1), (602,3,11,1,792,5), (603,3,14,1,793,1),
 (700,10,5,0,800,12), (701,10,12,0,801,4), (702,10,12,0,802,4), (703,10,13,0,803,7),
 (704,10,17,1,804,13), (705,10,11,1,805,5), (706,10,13,1,806,7), (707,10,15,1,807,8),
 (708,10,13,1,808,7), (709,10,11,1,809,5),
 (800,21,3,0,810,1), (801,21,3,0,811,1), (802,21,14,0,812,1), (803,21,11,1,813,5),
 (900,23,3,0,820,1), (901,23,3,0,821,1), (902,23,3,0,822,1), (903,23,14,0,823,1),
 (904,23,11,1,824,5), (905,23,15,1,825,3), (906,23,15,1,826,3), (907,23,15,1,827,3),
 (1000,30,4,0,132,20), (1001,30,4,0,133,20), (1002,30,22,0,134,20), (1003,30,7,0,135,20),
 (1004,30,1,0,136,20), (1005,30,15,1,150,20), (1006,30,15,1,394,20),
 (1100,40,4,0,147,21), (1101,40,22,0,139,21), (1102,40,1,0,136,21), (1103,40,22,0,137,21),
 (1104,40,22,0,138,21), (1105,40,22,1,148,21);

CREATE TABLE FunctionalitySettings ("Customization" INTEGER, "JerkLimitation" INTEGER,
  "HoldingBrake" INTEGER, "ComponentDB" INTEGER);
INSERT INTO FunctionalitySettings VALUES (-1,-1,-1,-1);
)sql";

}  // namespace

// The initializer list copies the four globals before the body runs; load() overwrites them, so a
// copy taken any later would save the reset values instead of the caller's.
SystemData::SystemData(Source source)
    : unitSystem_(gnUnitSystem), rotary_(gaRotaryUnits), ee_(gaEEUnits), metric_(gaMetricUnits) {
    if (source == Source::Shipped) {
        folder_ = std::make_unique<testing_support::TempProgramFolder>();
    } else {
        folder_ = std::make_unique<testing_support::TempFolder>();
        // The fixture gets the same file name as the shipped database, so the load below serves
        // both sources.
        testing_support::createDatabase(folder_->file("Quantello.Mdb"), kFixtureSql);
    }
    // A failed load does not throw: the object is still fully constructed, its destructor still
    // restores the settings, and the test can ask loaded() before relying on the data.
    loaded_ = load(folder_->file("Quantello.Mdb"));
}

SystemData::~SystemData() {
    // Closed here in the body because folder_ is destroyed only after it: the database is let go
    // before the temporary folder that holds its file.
    mSubCloseSystemDatabase();
    gnUnitSystem = unitSystem_;
    gaRotaryUnits = rotary_;
    gaEEUnits = ee_;
    gaMetricUnits = metric_;
}

bool SystemData::load(const std::string& path) {
    // 0 is the EE system. With -1 in the arrays, the fixture's linear lengths (type 3) start in
    // inches, the EE row marked as Default; a test that switches to Metric starts in mm.
    gnUnitSystem = 0;
    gaRotaryUnits = {-1, -1, -1, 0};
    gaEEUnits.fill(-1);
    gaMetricUnits.fill(-1);
    gsSystemDatabase = path;
    // The order matters: the database is opened from the path set above before anything is read,
    // and the first step that fails skips the rest, so a false result can leave some of the lists
    // unloaded.
    const bool ok = mbFctOpenSystemDatabase() && mbFctLoadUnitList() &&
                    mbFctLoadConversionFactors() && mbFctLoadParameterSetup();
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
    // cannot be used in a function that returns bool. The test is marked as failed with the path,
    // but goes on running.
    EXPECT_TRUE(ok) << path;
    return ok;
}

// PrintTo in the header writes this word, so GoogleTest names the source in its messages for
// parameterized tests instead of dumping the enum's raw value.
const char* sourceName(SystemData::Source source) {
    return source == SystemData::Source::Shipped ? "shipped" : "fixture";
}

}  // namespace engine_testing
