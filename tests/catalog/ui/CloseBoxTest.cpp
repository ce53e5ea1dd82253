// The motor data entry window's close box leaves the window as Close does: after edits on every
// page the catalog holds all of them, never a part; when the store fails the window stays open
// with the edits and the catalog holds none of those still to be stored.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "catalog/data/basCatalogFiles.h"
#include "catalog/ui/frmMotorDataEntry.h"
#include "common/basCatalogLists.h"
#include "common/basResText.h"
#include "common/basUnitChoices.h"
#include "platform/Db.h"
#include "tests/catalog/ui/CatalogWindowFixture.h"
#include "tests/catalog/ui/PersonTyping.h"

namespace close_box_test {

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

// How the user leaves the window.
enum class Ending { CloseBox, CloseButton };

void PrintTo(Ending e, std::ostream* os) {
    *os << (e == Ending::CloseBox ? "the close box" : "Close");
}

// AS-17S, shown in Metric units: its drives "ASD-17S 24V" (ID 58) and "ASD-17S 48V" (ID 9, the
// standard drive), each with a continuous curve of six points from 0 to 1500 or 3000 rpm.
class CloseBox : public SampleCatalogWindowTest {
  protected:
    // An edit on every page, each typed as a user does: the rated speed; an additional data line;
    // the comment; the 24 V drive deleted and a new drive of 100 V typed; a point added to the
    // 48 V drive's continuous curve.
    static void editEveryPage(QDialog& w) {
        clickTab(w, "tabMotorData", 0);
        typeIntoCell(*child<QTableWidget>(w, "vsfMotor"), 0, 1, typed("1234"));
        clickTab(w, "tabMotorData", 1);
        clickOn(w, "txtDescription_0");
        typeKeys("Protection");
        pressEnter();
        typeKeys("IP65");
        clickOn(w, "optUnitSetup_2");
        clickOn(w, "vseSubmit");
        clickTab(w, "tabMotorData", 2);
        // A click below the comment's text puts the cursor after it.
        QWidget* comment = child<QPlainTextEdit>(w, "txtComment")->viewport();
        QTest::mouseClick(comment, Qt::LeftButton, {}, comment->rect().center());
        typeKeys(" Closed at once.");
        clickTab(w, "tabMotorData", 3);
        auto& drives = *child<QTableWidget>(w, "vsfDrives");
        clickCell(drives, 0, 0);
        clickOn(w, "vseDeleteDrive");
        ASSERT_EQ(cellText(drives, 0, 0), "ASD-17S 48V");
        typeIntoCell(drives, 1, 0, "ASD-17S 100V");
        typeIntoCell(drives, 1, 1, typed("100"));
        clickTab(w, "tabMotorData", 4);
        ASSERT_EQ(child<QComboBox>(w, "cboDrives")->currentText(), "ASD-17S 48V - 48 V");
        auto& points = *child<QTableWidget>(w, "vsfPerformance");
        typeIntoCell(points, 6, 1, typed("3500"));
        typeIntoCell(points, 6, 2, typed("0.06"));
    }

    static void leave(QDialog& w, Ending ending) {
        if (ending == Ending::CloseBox)
            w.close();  // the close event the close box sends
        else
            clickOn(w, "vseCommand_0");
    }

    std::string motor() const {
        return sample("SELECT ID FROM MotorData WHERE ProductKey = 'AS-17S'");
    }

    // Each edit of editEveryPage as the catalog holds it: true where it is stored.
    struct Stored {
        bool line, comment, driveDeleted, voltage, point;
    };
    Stored stored() const {
        const std::string id = motor();
        return {
            sample("SELECT count(*) FROM MotorAddData WHERE ID = " + id +
                   " AND Data = 'Protection' AND Value = 'IP65'") == "1",
            sample("SELECT Comment LIKE '%product. Closed at once.' FROM MotorData WHERE ID = " +
                   id) == "1",
            sample("SELECT count(*) FROM Drives WHERE ID = 58") == "0" &&
                sample("SELECT count(*) FROM MotorPerformance WHERE DriveID = 58") == "0",
            sample("SELECT SupplyVoltage FROM Drives WHERE Name = 'ASD-17S 100V'") == "100.0",
            sample("SELECT Torque FROM MotorPerformance WHERE DriveID = 9 AND PeakCurve = 0 AND "
                   "Speed = 3500") == "0.06",
        };
    }
};

class LeavingTheWindow : public CloseBox, public ::testing::WithParamInterface<Ending> {};

TEST_P(LeavingTheWindow, AfterEditsOnEveryPageTheCatalogHoldsThemAll) {
    inMotorEditor("AS-17S", [](QDialog& w) {
        editEveryPage(w);
        leave(w, GetParam());
        EXPECT_FALSE(w.isVisible());
    });
    const Stored now = stored();
    EXPECT_TRUE(now.line);
    EXPECT_TRUE(now.comment);
    EXPECT_TRUE(now.driveDeleted);
    EXPECT_TRUE(now.voltage);
    EXPECT_TRUE(now.point);
    // 1234 rpm / 60 = 20.5667 rev/s, stored with the first edit.
    EXPECT_NEAR(number(kSample, "SELECT MaxSpeed FROM MotorData WHERE ID = " + motor()),
                1234.0 / 60, 1e-12);
    EXPECT_EQ(sample("SELECT group_concat(Name, ',') FROM (SELECT Name FROM Drives WHERE "
                     "MotorID = " +
                     motor() + " ORDER BY Name)"),
              "ASD-17S 100V,ASD-17S 48V");
    EXPECT_EQ(orphanRows(kSample), 0);
    EXPECT_TRUE(messages.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(CloseBoxOrClose, LeavingTheWindow,
                         ::testing::Values(Ending::CloseBox, Ending::CloseButton),
                         [](const ::testing::TestParamInfo<Ending>& info) {
                             return std::string(info.param == Ending::CloseBox ? "CloseBox"
                                                                               : "CloseButton");
                         });

// A store that fails at the close box (the catalog refuses the additional data) leaves the window
// open with every edit once, and the catalog without any of those still to be stored; the close
// box once more, the catalog taking changes again, stores them all.
TEST_F(CloseBox, AFailedStoreKeepsTheWindowAndStoresNone) {
    inMotorEditor("AS-17S", [this](QDialog& w) {
        editEveryPage(w);
        sampleSql(
            "CREATE TRIGGER refuse BEFORE INSERT ON MotorAddData BEGIN SELECT RAISE(ABORT, "
            "'refused'); END");
        w.close();
        EXPECT_TRUE(w.isVisible());
        ASSERT_EQ(messages.codes(), std::vector<int>{1010});
        // Kept once: the note says that the next Close leaves without the edits.
        EXPECT_EQ(messages.shown()[0].additionalText, "AS-17S\r\n\r\n" + msFctResText(188));
        const Stored none = stored();
        EXPECT_FALSE(none.line || none.comment || none.driveDeleted || none.voltage || none.point);
        EXPECT_TRUE(child<QPlainTextEdit>(w, "txtComment")->toPlainText().endsWith("at once."));
        sampleSql("DROP TRIGGER refuse");
        w.close();
        EXPECT_FALSE(w.isVisible());
    });
    const Stored all = stored();
    EXPECT_TRUE(all.line && all.comment && all.driveDeleted && all.voltage && all.point);
    EXPECT_EQ(messages.codes(), std::vector<int>{1010});
}

}  // namespace

}  // namespace close_box_test
