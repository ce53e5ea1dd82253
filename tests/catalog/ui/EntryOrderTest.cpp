// Rows that do not move under the user in the motor data entry window, driven with the mouse and
// the keyboard at full speed: a curve point keeps the row it is typed into until it is entered
// and its row is left, and the drives keep the order the user saw them in while the window shows
// the motor, Set As Standard included.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <optional>

#include "catalog/data/basCatalogFiles.h"
#include "catalog/ui/frmMotorDataEntry.h"
#include "common/basCatalogLists.h"
#include "common/basUnitChoices.h"
#include "common/ui/ChartGraph.h"
#include "platform/Db.h"
#include "tests/catalog/ui/CatalogWindowFixture.h"
#include "tests/catalog/ui/PersonTyping.h"
#include "tests/support/ui/Screenshots.h"

namespace entry_order_test {

using catalog_ui_testing::cellText;
using catalog_ui_testing::clickCell;
using catalog_ui_testing::clickOn;
using catalog_ui_testing::clickTab;
using catalog_ui_testing::pressEnter;
using catalog_ui_testing::SampleCatalogWindowTest;
using catalog_ui_testing::typed;
using catalog_ui_testing::typeIntoCell;
using catalog_ui_testing::typeKeys;
using testing_support::child;

namespace {

// Where the test runs: the machine's locale, or German with its decimal comma.
enum class Where { Machine, German };

void PrintTo(Where where, std::ostream* os) {
    *os << (where == Where::German ? "German" : "the machine's locale");
}

class EntryOrder : public SampleCatalogWindowTest {
  protected:
    EntryOrder() = default;
    explicit EntryOrder(Where where) {
        if (where == Where::German) german_.emplace();
    }

  private:
    std::optional<testing_support::GermanLocale> german_;
};

// AX-150 with its 230 V drive (ID 7, second in the drive list) given a continuous curve of six
// points, as a user found it: 0/4.77, 1000/4.77, 2000/4.7, 3000/4.2, 4000/3.6 and 5000/3 rpm/N·m.
class CurvePoints : public EntryOrder {
  protected:
    CurvePoints() = default;
    explicit CurvePoints(Where where) : EntryOrder(where) {}

    void SetUp() override {
        SampleCatalogWindowTest::SetUp();
        const std::string motor = sample("SELECT ID FROM MotorData WHERE ProductKey = 'AX-150'");
        sampleSql("DELETE FROM MotorPerformance WHERE DriveID = 7 AND PeakCurve = 0");
        for (const char* point :
             {"0, 4.77", "1000, 4.77", "2000, 4.7", "3000, 4.2", "4000, 3.6", "5000, 3.0"}) {
            sampleSql(
                "INSERT INTO MotorPerformance (MotorID, DriveID, BusVoltage, PeakCurve, "
                "Speed, Torque, SpeedUnitID, TorqueUnitID) VALUES (" +
                motor + ", 7, 230, 0, " + point + ", 11, 55)");
        }
    }

    // Shows the 230 V drive's continuous curve on the Performance page.
    static QTableWidget& curveOf230V(QDialog& w) {
        clickTab(w, "tabMotorData", 4);
        auto* drives = child<QComboBox>(w, "cboDrives");
        drives->setCurrentIndex(drives->findText("AXD-150 230V - 230 V"));
        return *child<QTableWidget>(w, "vsfPerformance");
    }

    // The rows of the grid from the first to the last, speed and torque as shown.
    static std::vector<std::string> rows(QTableWidget& grid, int last) {
        std::vector<std::string> shown;
        for (int r = 0; r <= last; ++r)
            shown.push_back(cellText(grid, r, 1) + "/" + cellText(grid, r, 2));
        return shown;
    }
    static std::vector<std::string> local(std::vector<std::string> texts) {
        for (std::string& t : texts) t = testing_support::localNumbers(t);
        return texts;
    }

    // The stored curve in its stored order.
    std::string storedCurve() const {
        return sample(
            "SELECT group_concat(Speed || '/' || Torque, ' ') FROM (SELECT * FROM "
            "MotorPerformance WHERE DriveID = 7 AND PeakCurve = 0 ORDER BY rowid)");
    }
};

class CurvePointsInLocale : public CurvePoints, public ::testing::WithParamInterface<Where> {
  protected:
    CurvePointsInLocale() : CurvePoints(GetParam()) {}
};

// Click row 7's speed, type 2500, Enter; click row 7's torque, type 4.45, Enter: the point typed
// is the point that gets the torque, and no other point changes.
TEST_P(CurvePointsInLocale, APointKeepsItsRowUntilItIsEntered) {
    inMotorEditor("AX-150", [](QDialog& w) {
        QTableWidget& points = curveOf230V(w);
        ASSERT_EQ(cellText(points, 5, 1), "5000");
        clickCell(points, 6, 1);
        typeKeys("2500");
        pressEnter();
        // Its torque still to come, the point stays in row 7; the graph draws the curve in
        // order of speed meanwhile.
        EXPECT_EQ(rows(points, 6), local({"0/4.77", "1000/4.77", "2000/4.7", "3000/4.2", "4000/3.6",
                                          "5000/3", "2500/0"}));
        const auto& sets = child<ChartGraph>(w, "grpGraph")->sets();
        ASSERT_EQ(sets.size(), 1u);
        ASSERT_EQ(sets[0].points.size(), 7u);
        for (size_t i = 1; i < sets[0].points.size(); ++i)
            EXPECT_LT(sets[0].points[i - 1].x(), sets[0].points[i].x()) << i;
        EXPECT_EQ(sets[0].points[3], QPointF(2500, 0));
        testing_support::saveScreenshot(w, "Motalog-frmMotorDataEntry-curve-point-being-entered");
        clickCell(points, 6, 2);
        typeKeys(typed("4.45"));
        pressEnter();
        // Entered and left with Enter: the point stands in its speed's place, the cursor on the
        // empty row after the curve.
        EXPECT_EQ(rows(points, 7), local({"0/4.77", "1000/4.77", "2000/4.7", "2500/4.45",
                                          "3000/4.2", "4000/3.6", "5000/3", "0/0"}));
        EXPECT_EQ(points.currentRow(), 7);
        testing_support::saveScreenshot(w, "Motalog-frmMotorDataEntry-curve-point-entered");
        clickOn(w, "vseCommand_0");
    });
    EXPECT_EQ(storedCurve(),
              "0.0/4.77 1000.0/4.77 2000.0/4.7 2500.0/4.45 3000.0/4.2 4000.0/3.6 "
              "5000.0/3.0");
    EXPECT_TRUE(messages.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Locales, CurvePointsInLocale,
                         ::testing::Values(Where::Machine, Where::German),
                         [](const ::testing::TestParamInfo<Where>& info) {
                             return std::string(info.param == Where::German ? "German"
                                                                            : "MachineLocale");
                         });

// A click into another row leaves the row typed into: the curve takes its order, and the editor
// opens on the point the cell clicked showed, wherever it went. A point left half entered takes
// its place when the page is left.
TEST_F(CurvePoints, AClickIntoAnotherRowEditsThePointItShowed) {
    inMotorEditor("AX-150", [](QDialog& w) {
        QTableWidget& points = curveOf230V(w);
        // 1000 rpm typed as 3500, Enter to its torque, then a click on the torque of the point
        // at 2000 rpm, which the new order moves up into row 2.
        clickCell(points, 1, 1);
        typeKeys("3500");
        pressEnter();
        EXPECT_EQ(cellText(points, 1, 1), "3500");
        clickCell(points, 2, 2);
        EXPECT_EQ(points.currentRow(), 1);
        typeKeys(typed("4.6"));
        pressEnter();
        EXPECT_EQ(rows(points, 5),
                  local({"0/4.77", "2000/4.6", "3000/4.2", "3500/4.77", "4000/3.6", "5000/3"}));
        // A speed typed into the first empty row, its torque not yet: the page left and shown
        // again puts it in its place.
        typeIntoCell(points, 6, 1, typed("2500"));
        EXPECT_EQ(cellText(points, 6, 1), "2500");
        clickTab(w, "tabMotorData", 3);
        clickTab(w, "tabMotorData", 4);
        EXPECT_EQ(cellText(points, 2, 1), "2500");
        clickOn(w, "vseCommand_0");
    });
    EXPECT_EQ(storedCurve(),
              "0.0/4.77 2000.0/4.6 2500.0/0.0 3000.0/4.2 3500.0/4.77 4000.0/3.6 5000.0/3.0");
    EXPECT_TRUE(messages.shown().empty());
}

// AS-17S has the drives "ASD-17S 24V" (ID 58) and its standard drive "ASD-17S 48V" (ID 9), shown
// in the order of their names when the window opens.
TEST_F(EntryOrder, DrivesKeepTheOrderTheUserSawAndSetAsStandardSetsTheHighlightedOne) {
    inMotorEditor("AS-17S", [](QDialog& w) {
        clickTab(w, "tabMotorData", 3);
        auto& drives = *child<QTableWidget>(w, "vsfDrives");
        typeIntoCell(drives, 2, 0, "ASD-17S 400V");
        typeIntoCell(drives, 2, 1, typed("400"));
        typeIntoCell(drives, 3, 0, "ASD-17S 230V");
        typeIntoCell(drives, 3, 1, typed("230"));
        const std::vector<std::string> typedOrder = {"ASD-17S 24V", "ASD-17S 48V", "ASD-17S 400V",
                                                     "ASD-17S 230V"};
        const auto names = [&drives] {
            std::vector<std::string> shown;
            for (int r = 0; r < 4; ++r) shown.push_back(cellText(drives, r, 0));
            return shown;
        };
        EXPECT_EQ(names(), typedOrder);
        // The page left for an edit of the standard data, which stores the motor and reads the
        // drives again, and for the curves; shown again, it keeps the order.
        clickTab(w, "tabMotorData", 0);
        typeIntoCell(*child<QTableWidget>(w, "vsfMotor"), 0, 1, typed("1500"));
        clickTab(w, "tabMotorData", 4);
        auto* curveDrives = child<QComboBox>(w, "cboDrives");
        ASSERT_EQ(curveDrives->count(), 4);
        EXPECT_EQ(curveDrives->itemText(2), "ASD-17S 400V - 400 V");
        clickTab(w, "tabMotorData", 3);
        EXPECT_EQ(names(), typedOrder);
        // Set As Standard on the highlighted drive, twice: the highlight stays on it, and so
        // does the standard drive.
        clickCell(drives, 2, 0);
        for (int click = 0; click < 2; ++click) {
            clickOn(w, "vseSetStandard");
            EXPECT_EQ(child<QLabel>(w, "lblLabel_8")->text(), "ASD-17S 400V - 400V") << click;
            EXPECT_EQ(drives.currentRow(), 2) << click;
            EXPECT_EQ(names(), typedOrder) << click;
        }
        clickOn(w, "vseCommand_0");
    });
    EXPECT_EQ(sample("SELECT d.Name || ':' || d.SupplyVoltage FROM MotorData m JOIN Drives d ON "
                     "d.ID = m.StandardDrive WHERE m.ProductKey = 'AS-17S'"),
              "ASD-17S 400V:400.0");
    EXPECT_TRUE(messages.shown().empty());
}

}  // namespace

}  // namespace entry_order_test
