// Catalog rows that no motor can have: the search passes them over and says which they were,
// and no rating leaves the range 0 to 100.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/basCatalogLists.h"
#include "sizing/catalog/basCatalogSearch.h"
#include "sizing/select/MotorSearch.h"
#include "tests/sizing/catalog/SearchTesting.h"
#include "tests/support/ScriptedMessages.h"

namespace {

using catalog_testing::ScriptedProgress;
using catalog_testing::SearchTest;

// Values in basic units (rev/s, N m, kg m2). The axis needs 2 N m RMS and 6 N m peak.
constexpr const char* kRows = R"sql(
INSERT INTO ManufacturerInfo (ID, Name) VALUES (1, 'Test Motors');
INSERT INTO MotorFamilies (ID, Name, Manufacturer, MotorTypeID) VALUES (1, 'Servo', 1, 18);
INSERT INTO MotorData (ID, Manufacturer, MotorFamily, ProductKey, MaxSpeed, NominalTorque,
                       MaxTorque, Inertia, BrakeInertia, Voltage) VALUES
  (1, 1, 1, 'A-SOUND', 60, 3, 9, 5e-5, 0, 0),
  (2, 1, 1, 'B-NEGATIVE-TORQUE', 60, -3, 9, 5e-5, 0, 0),
  (3, 1, 1, 'C-HUGE-TORQUE', 60, 1.797e308, 1.797e308, 5e-5, 0, 0),
  (4, 1, 1, 'D-INFINITE-INERTIA', 60, 3, 9, 9e999, 0, 0),
  (5, 1, 1, 'E-DRIVE', 60, 3, 9, 5e-5, 0, 0);
-- The drive's peak torque is negative.
INSERT INTO Drives (ID, Name, MotorID, RatedTorque, MaxTorque, TorqueUnitID) VALUES
  (1, 'Z-DRIVE', 5, 3, -9, 55);
)sql";

// Opens the catalog of odd rows and sets needs that the sound motor meets, so that a row missing
// from the result was dropped for its values and not for being too weak.
class ImplausibleMotor : public SearchTest {
  protected:
    ImplausibleMotor() {
        makeCatalog("Odd.UDB", kRows);
        openCatalogs({"Odd.UDB"});
        // A-SOUND offers 3 and 9 N m against these 2 and 6. torquePerInertia stays 0, so a motor's
        // inertia, however odd, does not change what the axis needs.
        engine.rmsWithoutMotor = 2;
        engine.peakWithoutMotor = 6;
        // With a ratio of 1 the 3000 rpm at the load are also 3000 rpm at the motor, that is 50
        // rev/s, below the 60 rev/s of the rows.
        engine.segmentSpeeds = {3000, 3000, 0};
        engine.segmentTorques = {6, 2, 0};
        engine.ratio = 1;
    }
    testing_support::ScriptedMessages messages;
};

// Calls the catalog search directly for one family and checks both sides of the result: the list
// holds the sound motor alone, and a single warning names the four others.
TEST_F(ImplausibleMotor, IsPassedOverAndNamed) {
    FoundMotorList list;
    CatalogSearchRequest request;
    request.triple = {"Odd.UDB", "Test Motors", "Servo"};
    request.axis = kAxis;
    request.loadInertia = 1e-4;
    request.speed = 50;
    // Motors that miss a requirement are wanted too, so the filter for matching motors cannot be
    // what removes the odd rows.
    request.matchingOnly = false;
    // This one call is the whole search, so it is also its last.
    request.final = true;
    mnFctSearchCatalog(request, gaUserDbNames, gaUserDbs, list);
    // Each key is the product key, a slash and the drive, with "-" for none. E-DRIVE has sound
    // motor values of its own; it is missing because of its drive's peak torque of -9 N m.
    EXPECT_EQ(keysOf(list), std::vector<std::string>{"A-SOUND/-"});
    for (int i = 0; i < foundMotorCount(list); ++i) {
        EXPECT_TRUE(std::isfinite(list[i].Rating));
        EXPECT_GE(list[i].Rating, 0);
        EXPECT_LE(list[i].Rating, 100);
    }
    // Stops the test here if there is no message, since the lines below read the first one.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].textNumber, 687);
    EXPECT_EQ(messages.shown()[0].code, 2026);
    const std::string& text = messages.shown()[0].additionalText;
    for (const char* key : {"B-NEGATIVE-TORQUE", "C-HUGE-TORQUE", "D-INFINITE-INERTIA", "E-DRIVE"})
        EXPECT_NE(text.find(key), std::string::npos) << key << " in " << text;
    EXPECT_EQ(text.find("A-SOUND"), std::string::npos) << text;
}

// Two families of one catalog and a family of another, each with a motor no motor can be.
constexpr const char* kMoreOddRows = R"sql(
INSERT INTO ManufacturerInfo (ID, Name) VALUES (1, 'Test Motors');
INSERT INTO MotorFamilies (ID, Name, Manufacturer, MotorTypeID) VALUES
  (1, 'Servo', 1, 18), (2, 'Compact', 1, 18);
INSERT INTO MotorData (ID, Manufacturer, MotorFamily, ProductKey, MaxSpeed, NominalTorque,
                       MaxTorque, Inertia, BrakeInertia, Voltage) VALUES
  (1, 1, 1, 'S-SOUND', 60, 3, 9, 5e-5, 0, 0),
  (2, 1, 1, 'S-NEGATIVE-TORQUE', 60, -3, 9, 5e-5, 0, 0),
  (3, 1, 2, 'C-SOUND', 60, 3, 9, 5e-5, 0, 0),
  (4, 1, 2, 'C-INFINITE-INERTIA', 60, 3, 9, 9e999, 0, 0);
)sql";
// 1.797e308 lies just below the largest double, so it is still finite, but multiplying it by as
// little as 1.001 overflows to infinity. A check for finite values alone would let this row
// through.
constexpr const char* kOtherOddRows = R"sql(
INSERT INTO ManufacturerInfo (ID, Name) VALUES (1, 'Other Motors');
INSERT INTO MotorFamilies (ID, Name, Manufacturer, MotorTypeID) VALUES (1, 'Servo', 1, 18);
INSERT INTO MotorData (ID, Manufacturer, MotorFamily, ProductKey, MaxSpeed, NominalTorque,
                       MaxTorque, Inertia, BrakeInertia, Voltage) VALUES
  (1, 1, 1, 'O-HUGE-TORQUE', 60, 1.797e308, 1.797e308, 5e-5, 0, 0);
)sql";

// Runs a search over three families in two catalogs, each family with one odd motor, to show that
// the warnings of the separate catalog calls are gathered into one and that the gathered names do
// not carry over to the next search.
TEST_F(ImplausibleMotor, OneWarningPerSearchNamesEveryMotorPassedOver) {
    makeCatalog("MoreOdd.UDB", kMoreOddRows);
    makeCatalog("OtherOdd.UDB", kOtherOddRows);
    openCatalogs({"MoreOdd.UDB", "OtherOdd.UDB"});
    ScriptedProgress progress;
    MotorSearchRequest request;
    request.axis = kAxis;
    request.matchingOnly = false;
    request.triples = {{"MoreOdd.UDB", "Test Motors", "Servo"},
                       {"MoreOdd.UDB", "Test Motors", "Compact"},
                       {"OtherOdd.UDB", "Other Motors", "Servo"}};
    const MotorSearchResult run = runMotorSearch(request);
    // One call for each triple; the third counts as well, although its only motor is passed over
    // and it adds nothing to the list.
    EXPECT_EQ(run.calls, 3);
    EXPECT_EQ(keysOf(run.found), (std::vector<std::string>{"S-SOUND/-", "C-SOUND/-"}));
    ASSERT_EQ(messages.shown().size(), 1u);
    const std::string& text = messages.shown()[0].additionalText;
    EXPECT_EQ(messages.shown()[0].level, platform::kLevelWarning);
    // Each look starts where the last name was found, so the names must stand in this order, each
    // catalog ahead of its own motors. A name that is not found leaves the position as it was, and
    // the remaining names are still checked.
    std::size_t at = 0;
    for (const char* named : {"MoreOdd.UDB", "S-NEGATIVE-TORQUE", "C-INFINITE-INERTIA",
                              "OtherOdd.UDB", "O-HUGE-TORQUE"}) {
        const std::size_t found = text.find(named, at);
        EXPECT_NE(found, std::string::npos) << named << " in order in " << text;
        if (found != std::string::npos) at = found;
    }
    // S-SOUND and C-SOUND share this ending in the key and drive form used above, so one look
    // covers both.
    EXPECT_EQ(text.find("SOUND/"), std::string::npos) << text;

    // The next search starts its own list of motors passed over.
    messages.clear();
    // Only the second family is searched now. S-NEGATIVE-TORQUE belongs to the first, so its name
    // in the new warning could only be left over from the search before.
    request.triples = {{"MoreOdd.UDB", "Test Motors", "Compact"}};
    runMotorSearch(request);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].additionalText.find("S-NEGATIVE-TORQUE"), std::string::npos);
    EXPECT_NE(messages.shown()[0].additionalText.find("C-INFINITE-INERTIA"), std::string::npos);
}

}  // namespace
