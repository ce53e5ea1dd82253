// The motor data entry window reached from the main window and worked with the mouse and the
// keyboard, as a user does: it opens on the motor selected in the tree, the Modify Data tool
// goes straight to a product key's data, curve points take the order of their speeds once they
// are entered, a drive name is not given twice, a drive left without a peak curve is named, and
// the tree panel shows its names whole.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "catalog/data/basCatalogFiles.h"
#include "catalog/ui/frmMotorDataEntry.h"
#include "common/basResText.h"
#include "common/ui/ChartGraph.h"
#include "tests/catalog/ui/CatalogWindowFixture.h"
#include "tests/catalog/ui/PersonTyping.h"
#include "tests/support/SqlFixture.h"
#include "tests/support/ui/Screenshots.h"

namespace motor_editor_test {

using catalog_ui_testing::CatalogWindowTest;
using testing_support::child;

namespace {

constexpr const char* kSample = "SampleMotors.UDB";

using catalog_ui_testing::cellText;
using catalog_ui_testing::typed;
using catalog_ui_testing::typeKeys;

// Clicks a cell of a grid and types into it at once, ending with Enter: the click has opened the
// cell's editor.
void typeIntoCell(QTableWidget& grid, int row, int column, const QString& keys) {
    catalog_ui_testing::clickCell(grid, row, column);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(qobject_cast<QLineEdit*>(editor), nullptr) << "no editor at " << row << "," << column;
    typeKeys(keys);
    catalog_ui_testing::pressEnter();
}

class MotorEditor : public CatalogWindowTest {
  protected:
    void SetUp() override {
        mSubRegisterDatabaseFile(kSample);
        startMainWindow();
        ASSERT_TRUE(messages.shown().empty());
        clickTool("vseToolExpandTree");
    }

    // Runs the tool with the step playing the user in the motor data entry window.
    void inEditor(const char* tool, std::function<void(frmMotorDataEntry&)> step) {
        dialogs.queue([step](QDialog& dialog) {
            // The window has the keyboard, as a modal window has.
            dialog.activateWindow();
            QApplication::setActiveWindow(&dialog);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            step(static_cast<frmMotorDataEntry&>(dialog));
            // A step that failed leaves the window open; it closes without writing.
            if (dialog.isVisible()) dialog.reject();
        });
        clickTool(tool);
    }

    static void page(QWidget& w, int index) {
        auto* tabs = child<QTabWidget>(w, "tabMotorData");
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                          tabs->tabBar()->tabRect(index).center());
    }
    static void chooseDrive(QWidget& w, int entry) {
        child<QComboBox>(w, "cboDrives")->setCurrentIndex(entry);
    }
    static QString listText(QWidget& w, const char* list) {
        return child<QComboBox>(w, list)->currentText();
    }
    static void close(QWidget& w) {
        QTest::mouseClick(child<QPushButton>(w, "vseCommand_0"), Qt::LeftButton);
    }

    // Adds the drive "Spare drive" to the shown motor (listed last by name of the sample's drives)
    // with one point of its continuous curve: 3 N·m at standstill.
    static void addSpareDriveWithAContinuousPoint(frmMotorDataEntry& w) {
        page(w, 3);
        typeIntoCell(*child<QTableWidget>(w, "vsfDrives"), 2, 0, "Spare drive");
        page(w, 4);
        chooseDrive(w, 2);
        ASSERT_EQ(listText(w, "cboDrives").left(11), "Spare drive");
        // One point, a torque at standstill, typed into the row below the cursor's.
        typeIntoCell(*child<QTableWidget>(w, "vsfPerformance"), 1, 2, "3");
    }

    int sampleCount(const std::string& sql) const { return count(kSample, sql); }
    std::string motorId(const std::string& key) const {
        return query(kSample, "SELECT ID FROM MotorData WHERE ProductKey = '" + key + "'");
    }
};

TEST_F(MotorEditor, TheDatabaseToolOpensOnWhatTheTreeShowsSelected) {
    clickTreeItem(position("AX-040"));
    inEditor("vseToolDatabase", [](frmMotorDataEntry& w) {
        EXPECT_EQ(listText(w, "cboProductFamily"), "AX Servo");
        EXPECT_EQ(listText(w, "cboProductKey"), "AX-040");
        EXPECT_EQ(w.windowTitle(), "AX-040 - Motor Data Entry");
        // Nothing is fixed: another motor can be chosen.
        EXPECT_TRUE(child<QComboBox>(w, "cboProductKey")->isEnabled());
        EXPECT_TRUE(child<QComboBox>(w, "cboManufacturer")->isEnabled());
    });
    // A family selected: the window opens on its first motor.
    clickTreeItem(position("AS Step (6)"));
    inEditor("vseToolDatabase", [](frmMotorDataEntry& w) {
        EXPECT_EQ(listText(w, "cboProductFamily"), "AS Step");
        EXPECT_EQ(listText(w, "cboProductKey"), "AS-17L");
    });
    EXPECT_EQ(dialogs.seen(), (std::vector<std::string>{"frmMotorDataEntry", "frmMotorDataEntry"}));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(MotorEditor, ModifyDataOnAProductKeyShowsItsDataAtOnce) {
    clickTreeItem(position("AX-040"));
    inEditor("vseToolModifyData", [](frmMotorDataEntry& w) {
        EXPECT_EQ(listText(w, "cboProductKey"), "AX-040");
        EXPECT_FALSE(child<QComboBox>(w, "cboProductKey")->isEnabled());
    });
    // No name box came first.
    EXPECT_EQ(dialogs.seen(), std::vector<std::string>{"frmMotorDataEntry"});
}

// A point typed out of speed order keeps its row while it is entered, Enter taking the cursor to
// its torque, and takes its place once its row is left. AD-130's continuous curve on its drive:
// 0, 300, 480 and 600 rpm.
TEST_F(MotorEditor, CurvePointsTakeTheOrderOfTheirSpeedsOnceEntered) {
    clickTreeItem(position("AD-130"));
    inEditor("vseToolModifyData", [this](frmMotorDataEntry& w) {
        page(w, 4);
        auto& points = *child<QTableWidget>(w, "vsfPerformance");
        ASSERT_EQ(cellText(points, 3, 1), "600");
        typeIntoCell(points, 4, 1, "150");
        EXPECT_EQ(cellText(points, 4, 1), "150");
        EXPECT_EQ(points.currentRow(), 4);
        EXPECT_EQ(points.currentColumn(), 2);
        typeKeys(typed("50.5"));
        catalog_ui_testing::pressEnter();
        // Enter left the row: the new point stands second.
        EXPECT_EQ(cellText(points, 1, 1), "150");
        EXPECT_EQ(cellText(points, 1, 2), typed("50.5").toStdString());
        EXPECT_EQ(cellText(points, 2, 1), "300");
        EXPECT_EQ(messages.shown().size(), 0u);
        // The line runs from left to right, without a zig-zag.
        const auto& sets = child<ChartGraph>(w, "grpGraph")->sets();
        ASSERT_EQ(sets.size(), 1u);
        ASSERT_EQ(sets[0].points.size(), 5u);
        for (size_t i = 1; i < sets[0].points.size(); ++i)
            EXPECT_LT(sets[0].points[i - 1].x(), sets[0].points[i].x()) << i;
        testing_support::saveScreenshot(w, "Motalog-frmMotorDataEntry-curve-in-order");
        close(w);
    });
    // Stored with the curve: five points, the new one at 150 rpm.
    EXPECT_EQ(sampleCount("SELECT count(*) FROM MotorPerformance WHERE PeakCurve = 0 AND "
                          "MotorID = " +
                          motorId("AD-130")),
              5);
    EXPECT_EQ(sampleCount("SELECT count(*) FROM MotorPerformance WHERE Speed = 150 AND MotorID = " +
                          motorId("AD-130")),
              1);
}

// AX-040 has the drives "AXD-040 115V" and "AXD-040 230V".
TEST_F(MotorEditor, ADriveNameTheMotorHasAlreadyIsRefused) {
    const std::string drives = "SELECT count(*) FROM Drives WHERE MotorID = " + motorId("AX-040");
    clickTreeItem(position("AX-040"));
    inEditor("vseToolModifyData", [this](frmMotorDataEntry& w) {
        page(w, 3);
        auto& grid = *child<QTableWidget>(w, "vsfDrives");
        ASSERT_EQ(cellText(grid, 0, 0), "AXD-040 115V");
        // A new row named like a listed drive is not added.
        typeIntoCell(grid, 2, 0, "AXD-040 230V");
        ASSERT_EQ(messages.codes(), std::vector<int>{2014});
        EXPECT_EQ(messages.shown()[0].textNumber, 38);
        EXPECT_EQ(messages.shown()[0].additionalText, "AXD-040 230V");
        EXPECT_EQ(cellText(grid, 2, 0), "");
        // A listed drive renamed like the other, letter case aside, keeps its name.
        typeIntoCell(grid, 0, 0, "axd-040 230v");
        EXPECT_EQ(messages.codes(), (std::vector<int>{2014, 2014}));
        EXPECT_EQ(cellText(grid, 0, 0), "AXD-040 115V");
        close(w);
    });
    EXPECT_EQ(sampleCount(drives), 2);
    EXPECT_EQ(sampleCount("SELECT count(*) FROM Drives WHERE Name = 'AXD-040 115V'"), 1);
}

// Another program rewrites the catalog in place while the editor shows AX-040's drives: in the
// new content the rows of those drives hold the drives of AX-075 and AX-100, and AX-040's drives
// (its standard drive too) are new rows. The edited drive list, written by the rows read before,
// would give those two motors' drives AX-040's names and values and move them to AX-040; the write
// is refused instead, the file named, and the editor reads the motor again. An edit made after that
// is stored in AX-040's own rows.
TEST_F(MotorEditor, ACatalogRewrittenElsewhereTakesNoDriveWriteByTheOldRows) {
    const std::string ax040 = motorId("AX-040");
    const std::string firstOld =
        query(kSample, "SELECT min(ID) FROM Drives WHERE MotorID = " + ax040);
    const std::string secondOld =
        query(kSample, "SELECT max(ID) FROM Drives WHERE MotorID = " + ax040);
    ASSERT_NE(firstOld, secondOld);
    const std::string storedTorque =
        "SELECT RatedTorque FROM Drives WHERE MotorID = " + ax040 + " AND Name = 'AXD-040 115V'";
    const double torqueBefore = number(kSample, storedTorque);
    const std::string rewrite =
        "INSERT INTO Drives (Name, MotorID, RatedTorque, MaxTorque, TorqueUnitID, SupplyVoltage) "
        "SELECT Name, MotorID, RatedTorque, MaxTorque, TorqueUnitID, SupplyVoltage FROM Drives "
        "WHERE MotorID = " +
        ax040 +
        " ORDER BY ID;"
        "UPDATE Drives SET Name = 'AXD-075 400V', RatedTorque = 2.5, MotorID = " +
        motorId("AX-075") + " WHERE ID = " + firstOld +
        ";"
        "UPDATE Drives SET Name = 'AXD-100 400V', RatedTorque = 3.5, MotorID = " +
        motorId("AX-100") + " WHERE ID = " + secondOld + ";" +
        "UPDATE MotorData SET StandardDrive = (SELECT max(ID) FROM Drives WHERE Name = "
        "'AXD-040 230V') WHERE ID = " +
        ax040 + ";";
    clickTreeItem(position("AX-040"));
    inEditor("vseToolModifyData", [&](frmMotorDataEntry& w) {
        page(w, 3);
        auto& grid = *child<QTableWidget>(w, "vsfDrives");
        ASSERT_EQ(cellText(grid, 0, 0), "AXD-040 115V");
        const std::string torqueRead = cellText(grid, 0, 2);
        testing_support::rewriteInPlace(folder.file(kSample), rewrite);
        typeIntoCell(grid, 0, 2, typed("1.5"));
        // Leaving the motor writes it.
        child<QComboBox>(w, "cboProductKey")->setCurrentIndex(0);
        ASSERT_EQ(messages.codes(), std::vector<int>{2041});
        EXPECT_EQ(messages.shown()[0].textNumber, 193);
        // The edits go with the reading: the message does not say they are still in the window.
        EXPECT_EQ(messages.shown()[0].additionalText,
                  folder.file(kSample) + "\r\n\r\n" + msFctResText(181));
        EXPECT_EQ(listText(w, "cboProductKey"), "AX-040");
        // Once the command has ended, the editor shows the motor as the catalog now holds it.
        QApplication::processEvents();
        EXPECT_EQ(cellText(grid, 0, 0), "AXD-040 115V");
        EXPECT_EQ(cellText(grid, 0, 2), torqueRead);
        EXPECT_TRUE(child<QLabel>(w, "lblLabel_8")->text().startsWith("AXD-040 230V"));
        testing_support::saveScreenshot(w, "Motalog-frmMotorDataEntry-read-again");
        typeIntoCell(grid, 0, 2, typed("1.5"));
        close(w);
    });
    EXPECT_EQ(messages.codes(), std::vector<int>{2041});
    // The other motors' drives are as the other program left them.
    EXPECT_EQ(query(kSample,
                    "SELECT MotorID || ':' || RatedTorque FROM Drives WHERE Name = "
                    "'AXD-075 400V'"),
              motorId("AX-075") + ":2.5");
    EXPECT_EQ(query(kSample,
                    "SELECT MotorID || ':' || RatedTorque FROM Drives WHERE Name = "
                    "'AXD-100 400V'"),
              motorId("AX-100") + ":3.5");
    // AX-040 keeps its two drives in their new rows, the edit stored in its own.
    EXPECT_EQ(sampleCount("SELECT count(*) FROM Drives WHERE MotorID = " + ax040 + " AND ID > " +
                          secondOld),
              2);
    EXPECT_EQ(sampleCount("SELECT count(*) FROM Drives WHERE MotorID = " + ax040), 2);
    EXPECT_NE(number(kSample, storedTorque), torqueBefore);
    EXPECT_EQ(orphanRows(kSample), 0);
}

// A drive given a continuous curve and no peak curve is stored, and the user learns that the
// sizing program's search passes it over. A stepper motor's drives are searched with their
// continuous curve: no warning there.
TEST_F(MotorEditor, ADriveWithoutPeakCurveIsNamedWhenStored) {
    struct Case {
        const char* key;
        bool warned;
    };
    for (const Case& c : {Case{"AX-040", true}, Case{"AS-17S", false}}) {
        messages.clear();
        clickTreeItem(position(c.key));
        inEditor("vseToolModifyData", [](frmMotorDataEntry& w) {
            addSpareDriveWithAContinuousPoint(w);
            close(w);
        });
        if (c.warned) {
            ASSERT_EQ(messages.codes(), std::vector<int>{2015}) << c.key;
            EXPECT_EQ(messages.shown()[0].textNumber, 39);
            EXPECT_EQ(messages.shown()[0].additionalText, "Spare drive");
        } else {
            EXPECT_TRUE(messages.shown().empty()) << c.key;
        }
        // The save stands: the drive and its continuous point are in the catalog.
        EXPECT_EQ(sampleCount("SELECT count(*) FROM MotorPerformance p JOIN Drives d ON d.ID = "
                              "p.DriveID WHERE d.Name = 'Spare drive' AND p.PeakCurve = 0 AND "
                              "p.Speed = 0 AND p.Torque = 3 AND p.MotorID = " +
                              motorId(c.key)),
                  1)
            << c.key;
    }
}

// The warning comes with what stores drives or curves: a later look at the motor stores nothing and
// says nothing, an edit of the drive's curve is stored and warned of again.
TEST_F(MotorEditor, ADriveWithoutPeakCurveIsNamedOnlyWhenSomethingOfItIsStored) {
    clickTreeItem(position("AX-040"));
    inEditor("vseToolModifyData", [](frmMotorDataEntry& w) {
        addSpareDriveWithAContinuousPoint(w);
        close(w);
    });
    ASSERT_EQ(messages.codes(), std::vector<int>{2015});
    messages.clear();
    const std::string motor = motorId("AX-040");
    const auto stored = [this, &motor] {
        return query(kSample,
                     "SELECT group_concat(r, ';') FROM (SELECT printf('%d:%s:%!.25e:%!.25e:%d', "
                     "ID, Name, RatedTorque, MaxTorque, TorqueUnitID) AS r FROM Drives WHERE "
                     "MotorID = " +
                         motor +
                         " UNION ALL SELECT printf('%d:%d:%d:%!.25e:%d:%!.25e:%d', rowid, DriveID, "
                         "PeakCurve, Speed, SpeedUnitID, Torque, TorqueUnitID) FROM "
                         "MotorPerformance WHERE MotorID = " +
                         motor + ")");
    };
    const std::string before = stored();
    inEditor("vseToolModifyData", [](frmMotorDataEntry& w) {
        page(w, 3);
        page(w, 4);
        chooseDrive(w, 2);
        close(w);
    });
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(stored(), before);
    inEditor("vseToolModifyData", [](frmMotorDataEntry& w) {
        page(w, 4);
        chooseDrive(w, 2);
        typeIntoCell(*child<QTableWidget>(w, "vsfPerformance"), 0, 2, "4");
        close(w);
    });
    ASSERT_EQ(messages.codes(), std::vector<int>{2015});
    EXPECT_EQ(messages.shown()[0].additionalText, "Spare drive");
    EXPECT_EQ(sampleCount("SELECT count(*) FROM MotorPerformance p JOIN Drives d ON d.ID = "
                          "p.DriveID WHERE d.Name = 'Spare drive' AND p.Torque = 4"),
              1);
}

// A drive name pasted with a line break into a cell is refused naming the character, and no drive
// is added (before, it was stored and listed over two lines).
TEST_F(MotorEditor, ADriveNameWithALineBreakIsRefused) {
    const std::string drives = "SELECT count(*) FROM Drives WHERE MotorID = " + motorId("AX-040");
    clickTreeItem(position("AX-040"));
    inEditor("vseToolModifyData", [this](frmMotorDataEntry& w) {
        page(w, 3);
        auto& grid = *child<QTableWidget>(w, "vsfDrives");
        catalog_ui_testing::clickCell(grid, 2, 0);
        QApplication::clipboard()->setText("AXD-040\n400V");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        catalog_ui_testing::pressEnter();
        ASSERT_EQ(messages.codes(), std::vector<int>{2001});
        EXPECT_EQ(messages.shown()[0].textNumber, 203);
        EXPECT_EQ(messages.shown()[0].additionalText, "U+000A");
        EXPECT_EQ(cellText(grid, 2, 0), "");
        close(w);
    });
    EXPECT_EQ(sampleCount(drives), 2);
}

// A grid whose rows a Delete button removes, on the page that shows it: AX-040's drives and the
// continuous curve of its first drive, with the rows they show in the catalog.
struct RowGrid {
    const char* name;
    int page;
    const char* grid;
    const char* remove;
    int column;  // the column clicked
    const char* storedRows;
};

void PrintTo(const RowGrid& grid, std::ostream* os) { *os << grid.name; }

class RowDeletion : public MotorEditor, public ::testing::WithParamInterface<RowGrid> {};

// A click on a row selects it and enables Delete, also once the button's timer has run (the time a
// person takes to reach the button); Delete removes the row clicked, and the catalog loses it when
// the motor is left. Before, the click opened the cell's editor, which took the grid's focus, so
// that Delete was disabled 200 ms later and stayed so until the editor was closed with Escape.
TEST_P(RowDeletion, AClickOnARowEnablesDeleteForIt) {
    const RowGrid& g = GetParam();
    const std::string stored = std::string(g.storedRows) + " WHERE MotorID = " + motorId("AX-040");
    const int before = sampleCount(stored);
    clickTreeItem(position("AX-040"));
    inEditor("vseToolModifyData", [&g](frmMotorDataEntry& w) {
        page(w, g.page);
        auto& grid = *child<QTableWidget>(w, g.grid);
        auto& remove = *child<QPushButton>(w, g.remove);
        const std::string next = cellText(grid, 1, g.column);
        ASSERT_FALSE(next.empty());
        catalog_ui_testing::clickCell(grid, 0, g.column);
        EXPECT_EQ(grid.currentRow(), 0);
        QTest::qWait(400);
        ASSERT_TRUE(remove.isEnabled());
        QTest::mouseClick(&remove, Qt::LeftButton);
        EXPECT_EQ(cellText(grid, 0, g.column), next);
        close(w);
    });
    EXPECT_EQ(sampleCount(stored), before - 1);
    EXPECT_TRUE(messages.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Grids, RowDeletion,
    ::testing::Values(RowGrid{"Drives", 3, "vsfDrives", "vseDeleteDrive", 0,
                              "SELECT count(*) FROM Drives"},
                      RowGrid{"CurvePoints", 4, "vsfPerformance", "vseDeletePerformance", 1,
                              "SELECT count(*) FROM MotorPerformance"}),
    [](const ::testing::TestParamInfo<RowGrid>& info) { return std::string(info.param.name); });

// The tree panel opens wide enough for every name: nothing has to scroll sideways.
TEST_F(MotorEditor, TheTreePanelShowsEveryNameWhole) {
    QApplication::processEvents();
    EXPECT_EQ(tree().horizontalScrollBar()->maximum(), 0);
    testing_support::saveScreenshot(*window, "Motalog-MDIMain-tree-names-whole");
}

}  // namespace

}  // namespace motor_editor_test
