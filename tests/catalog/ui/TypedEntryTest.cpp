// What a person types into the motor data entry window reaches the catalog as typed: keys typed
// right after a click land in the cell clicked, in every grid, whatever the timing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <string>
#include <vector>

#include "catalog/data/basCatalogFiles.h"
#include "catalog/ui/frmMotorDataEntry.h"
#include "common/basUnitChoices.h"
#include "tests/catalog/ui/CatalogWindowFixture.h"
#include "tests/catalog/ui/PersonTyping.h"

namespace typed_entry_test {

using catalog_ui_testing::CatalogWindowTest;
using catalog_ui_testing::cellText;
using catalog_ui_testing::clickCell;
using catalog_ui_testing::pressEnter;
using catalog_ui_testing::typed;
using catalog_ui_testing::typeIntoCell;
using catalog_ui_testing::typeKeys;
using testing_support::child;

namespace {

constexpr const char* kSample = "SampleMotors.UDB";

// One cell typed into: where it is, and what is typed.
struct Typing {
    int row;
    int column;
    const char* keys;
};

class TypedEntry : public CatalogWindowTest {
  protected:
    void SetUp() override {
        mSubRegisterDatabaseFile(kSample);
        startMainWindow();
        gnUnitSystem = 1;  // Metric: the grids show rpm and N·m
    }

    // Opens the window from Data, Database on the motor of the family and product key.
    void openMotor(const char* family, const char* key, std::function<void(QDialog&)> step) {
        openMotorEditor(family, key, std::move(step));
    }

    static void choose(QWidget& w, const char* list, const char* entry) {
        catalog_ui_testing::chooseEntry(w, list, entry);
    }
    static void page(QWidget& w, int index) {
        child<QTabWidget>(w, "tabMotorData")->setCurrentIndex(index);
    }

    // Types into the cells one after the other as a person does: a click on the cell, the keys
    // after the pause given, then Enter, or else the click on the next cell ends the edit.
    static void typeInto(QTableWidget& grid, const std::vector<Typing>& cells, int pauseMs,
                         bool enterEach) {
        for (const Typing& t : cells) {
            clickCell(grid, t.row, t.column);
            if (pauseMs > 0) QTest::qWait(pauseMs);
            typeKeys(typed(t.keys));
            if (enterEach) pressEnter();
        }
        if (!enterEach) pressEnter();
    }

    std::string sample(const std::string& sql) const { return query(kSample, sql); }
};

// How a person goes from cell to cell: the pause between click and keys (none, as a quick typist
// leaves, or about half the double click interval, within which the grids once opened a second
// editor over the keys typed), and whether each edit ends with Enter or with the next click.
struct Pace {
    bool pause;
    bool enterEach;
};

void PrintTo(const Pace& p, std::ostream* os) {
    *os << (p.pause ? "half a double click" : "no pause") << (p.enterEach ? ", Enter" : ", click");
}

class TypedRightAfterAClick : public TypedEntry, public ::testing::WithParamInterface<Pace> {
  protected:
    void typeInto(QTableWidget& grid, const std::vector<Typing>& cells) {
        const int pauseMs = GetParam().pause ? QApplication::doubleClickInterval() / 2 : 0;
        TypedEntry::typeInto(grid, cells, pauseMs, GetParam().enterEach);
    }
};

TEST_P(TypedRightAfterAClick, StandardDataValuesLandInTheirCells) {
    openMotor("AD Torque", "AD-130", [this](QDialog& w) {
        auto& grid = *child<QTableWidget>(w, "vsfMotor");
        // After Enter the cursor stands on the next row: the next click is on the current row.
        typeInto(grid, {{0, 1, "3000"}, {1, 1, "5.25"}, {2, 1, "15.5"}, {3, 1, "44"}});
        EXPECT_EQ(cellText(grid, 0, 1), "3000");
        EXPECT_EQ(cellText(grid, 1, 1), typed("5.25").toStdString());
        EXPECT_EQ(cellText(grid, 2, 1), typed("15.5").toStdString());
        EXPECT_EQ(cellText(grid, 3, 1), "44");
        child<QPushButton>(w, "vseCommand_0")->click();
    });
    // Stored in basic units: 3000 rpm / 60 = 50 rev/s; 44 kg·cm² x 1e-4 = 0.0044 kg·m².
    const std::string where = " FROM MotorData WHERE ProductKey = 'AD-130'";
    EXPECT_DOUBLE_EQ(number(kSample, "SELECT MaxSpeed" + where), 50);
    EXPECT_DOUBLE_EQ(number(kSample, "SELECT NominalTorque" + where), 5.25);
    EXPECT_DOUBLE_EQ(number(kSample, "SELECT MaxTorque" + where), 15.5);
    EXPECT_NEAR(number(kSample, "SELECT Inertia" + where), 0.0044, 1e-15);
    EXPECT_TRUE(messages.shown().empty());
}

// A click back into the cell just typed, soon after the click before it, comes as a double click:
// the keys land in that cell, and the highlight stands on its row while they are typed.
TEST_F(TypedEntry, AQuickClickBackIntoTheCellJustTypedEditsItsRow) {
    openMotor("AD Torque", "AD-130", [](QDialog& w) {
        auto& grid = *child<QTableWidget>(w, "vsfMotor");
        const std::string peak = cellText(grid, 2, 1);
        typeIntoCell(grid, 1, 1, typed("5.25"));
        ASSERT_EQ(grid.currentRow(), 2);  // Enter moved the cursor on
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {},
                           grid.visualItemRect(grid.item(1, 1)).center());
        typeKeys("7");
        EXPECT_EQ(grid.currentRow(), 1);
        pressEnter();
        EXPECT_EQ(cellText(grid, 1, 1), "7");
        EXPECT_EQ(cellText(grid, 2, 1), peak);
        child<QPushButton>(w, "vseCommand_0")->click();
    });
    EXPECT_DOUBLE_EQ(
        number(kSample, "SELECT NominalTorque FROM MotorData WHERE ProductKey = 'AD-130'"), 7);
}

TEST_P(TypedRightAfterAClick, DrivesLandInTheirRows) {
    openMotor("AS Step", "AS-17S", [this](QDialog& w) {
        page(w, 3);
        auto& grid = *child<QTableWidget>(w, "vsfDrives");
        // Rows 0 and 1 hold the motor's two drives. The clicks on the voltage and the torques are
        // on the current row.
        typeInto(grid, {{2, 0, "DRV-A"},
                        {2, 1, "230"},
                        {2, 2, "5.5"},
                        {2, 3, "16"},
                        {3, 0, "DRV-B"},
                        {3, 1, "400"},
                        {3, 2, "3000"},
                        {3, 3, "44"}});
        const std::vector<std::string> expected[] = {
            {"DRV-A", "230", typed("5.5").toStdString(), "16"}, {"DRV-B", "400", "3000", "44"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 4; ++c) EXPECT_EQ(cellText(grid, r + 2, c), expected[r][c]) << r;
        child<QPushButton>(w, "vseCommand_0")->click();
    });
    EXPECT_EQ(sample("SELECT group_concat(Name || ':' || SupplyVoltage || ':' || RatedTorque || "
                     "':' || MaxTorque, ';') FROM (SELECT * FROM Drives WHERE Name LIKE 'DRV-%' "
                     "ORDER BY Name)"),
              "DRV-A:230.0:5.5:16.0;DRV-B:400.0:3000.0:44.0");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_P(TypedRightAfterAClick, CurvePointsLandInTheirRows) {
    openMotor("AS Step", "AS-17S", [this](QDialog& w) {
        page(w, 4);
        auto& grid = *child<QTableWidget>(w, "vsfPerformance");
        // The 24 V drive's continuous curve holds six points up to 1500 rpm; three more follow.
        // Each click on a torque is on the current row.
        typeInto(grid, {{6, 1, "1750"},
                        {6, 2, "0.07"},
                        {7, 1, "2000"},
                        {7, 2, "0.06"},
                        {8, 1, "3000"},
                        {8, 2, "0.044"}});
        EXPECT_EQ(cellText(grid, 8, 1), "3000");
        EXPECT_EQ(cellText(grid, 8, 2), typed("0.044").toStdString());
        child<QPushButton>(w, "vseCommand_0")->click();
    });
    EXPECT_EQ(sample("SELECT group_concat(Speed || ':' || Torque, ';') FROM (SELECT * FROM "
                     "MotorPerformance WHERE DriveID = 58 AND PeakCurve = 0 AND Speed > 1500 "
                     "ORDER BY Speed)"),
              "1750.0:0.07;2000.0:0.06;3000.0:0.044");
    EXPECT_TRUE(messages.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Paces, TypedRightAfterAClick,
                         ::testing::Values(Pace{false, true}, Pace{true, true}, Pace{false, false},
                                           Pace{true, false}),
                         [](const ::testing::TestParamInfo<Pace>& info) {
                             return std::string(info.param.pause ? "HalfADoubleClick" : "NoPause") +
                                    (info.param.enterEach ? "Enter" : "NextClick");
                         });

}  // namespace

// A cell where a minus sign is typed: the motor, the page and grid, the cell, and the stored
// value the cell shows.
struct MinusCase {
    const char* key;
    int page;
    const char* grid;
    int row;
    int column;
    const char* storedSql;
};

void PrintTo(const MinusCase& c, std::ostream* os) {
    *os << c.grid << " row " << c.row << " column " << c.column;
}

class MinusRefused : public TypedEntry, public ::testing::WithParamInterface<MinusCase> {};

TEST_P(MinusRefused, TheSignIsSaidAtOnceAndTheEntryRefusedWhole) {
    const MinusCase& c = GetParam();
    const std::string stored = sample(c.storedSql);
    openMotor(c.key[1] == 'D' ? "AD Torque" : "AS Step", c.key, [this, &c](QDialog& w) {
        page(w, c.page);
        auto& grid = *child<QTableWidget>(w, c.grid);
        const std::string shown = cellText(grid, c.row, c.column);
        clickCell(grid, c.row, c.column);
        typeKeys(typed("-2.5"));
        EXPECT_EQ(QToolTip::text(), "Negative values cannot be entered.");
        // Pasted after it, another signed number: the entry is judged whole as it stands.
        QApplication::clipboard()->setText("-7");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        pressEnter();
        ASSERT_EQ(messages.codes(), std::vector<int>{2016});
        EXPECT_EQ(messages.shown()[0].additionalText, "\"" + typed("-2.5").toStdString() + "-7\"");
        EXPECT_EQ(cellText(grid, c.row, c.column), shown);
        child<QPushButton>(w, "vseCommand_0")->click();
    });
    EXPECT_EQ(sample(c.storedSql), stored);
}

// The sample's AD-130 (its rated torque in N·m) and AS-17S (its 24 V drive, ID 58, with its
// continuous curve of six points from 0 rpm).
INSTANTIATE_TEST_SUITE_P(
    Grids, MinusRefused,
    ::testing::Values(
        MinusCase{"AD-130", 0, "vsfMotor", 1, 1,
                  "SELECT NominalTorque FROM MotorData WHERE ProductKey = 'AD-130'"},
        MinusCase{"AS-17S", 3, "vsfDrives", 0, 1, "SELECT SupplyVoltage FROM Drives WHERE ID = 58"},
        MinusCase{"AS-17S", 3, "vsfDrives", 0, 3, "SELECT MaxTorque FROM Drives WHERE ID = 58"},
        // The first empty row of the curve: no point is added.
        MinusCase{"AS-17S", 4, "vsfPerformance", 6, 1,
                  "SELECT count(*) || ':' || min(Speed) FROM MotorPerformance WHERE DriveID = 58 "
                  "AND PeakCurve = 0 AND Speed > 0"},
        MinusCase{"AS-17S", 4, "vsfPerformance", 1, 2,
                  "SELECT Torque FROM MotorPerformance WHERE DriveID = 58 AND PeakCurve = 0 AND "
                  "Speed = 150"}),
    [](const ::testing::TestParamInfo<MinusCase>& info) {
        return std::string(info.param.grid) + "Row" + std::to_string(info.param.row) + "Column" +
               std::to_string(info.param.column);
    });

// An entry of the tree renamed with Modify to blanks only: the tree node's label, and how far
// below it the entry renamed stands.
struct BlankRename {
    const char* node;
    int below;
};

void PrintTo(const BlankRename& r, std::ostream* os) { *os << r.node << " + " << r.below; }

class BlankNames : public TypedEntry, public ::testing::WithParamInterface<BlankRename> {};

TEST_P(BlankNames, AreRefusedAndTheOldNameKept) {
    const int at = position(GetParam().node) + GetParam().below;
    ASSERT_GE(at, 1);
    const std::vector<std::string> before = labels();
    const auto names = [this] {
        return sample(
            "SELECT (SELECT group_concat(Name) FROM ManufacturerInfo) || '|' || (SELECT "
            "group_concat(Name || MotorTypeID) FROM MotorFamilies) || '|' || (SELECT "
            "group_concat(ProductKey) FROM MotorData)");
    };
    const std::string stored = names();
    select(at);
    // Okay says that a name is needed and keeps the dialog open; the user cancels.
    dialogs.queue([this](QDialog& dialog) {
        catalog_ui_testing::typeAndOkay(dialog, "   ");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(messages.codes(), std::vector<int>{2019});
        child<QPushButton>(dialog, "vseCommand_1")->click();
    });
    action("mnuDataFunction_3").trigger();
    EXPECT_EQ(labels(), before);
    EXPECT_EQ(names(), stored);
    EXPECT_EQ(messages.codes(), std::vector<int>{2019});
}

// A manufacturer, a family and a product key (AD-130, first below its family) of the sample.
INSTANTIATE_TEST_SUITE_P(Levels, BlankNames,
                         ::testing::Values(BlankRename{"Sample Corvid Electric (3)", 0},
                                           BlankRename{"AD Torque (4)", 0},
                                           BlankRename{"AD Torque (4)", 1}));

// The sample's AX-040: its drives "AXD-040 115V" and "AXD-040 230V" and their curves stored in rpm
// and N·m, shown in US units (lb·in).
class StoredAsTyped : public TypedEntry {
  protected:
    void SetUp() override {
        TypedEntry::SetUp();
        gnUnitSystem = 0;
    }

    // Every row of every table of the catalog with its row ID, in stored order, reals to the
    // last bit: what a look at a motor must leave as it found it.
    std::string allRows() const {
        std::string rows;
        const std::string tables = sample(
            "SELECT group_concat(name, '|') FROM (SELECT name FROM sqlite_master WHERE type = "
            "'table' ORDER BY name)");
        for (const QString& table : QString::fromStdString(tables).split('|')) {
            const std::string name = table.toStdString();
            const std::string columns = sample(
                "SELECT group_concat('CASE typeof(\"' || name || '\") WHEN ''real'' THEN "
                "printf(''%!.25e'', \"' || name || '\") ELSE quote(\"' || name || '\") END', "
                "' || '','' || ') FROM pragma_table_info('" +
                name + "')");
            rows += name + ":\n" +
                    sample("SELECT group_concat(r, char(10)) FROM (SELECT rowid || ':' || " +
                           columns + " AS r FROM \"" + name + "\" ORDER BY rowid)") +
                    "\n";
        }
        return rows;
    }

    int driveId(const std::string& name) const {
        return std::stoi(sample("SELECT ID FROM Drives WHERE Name = '" + name + "'"));
    }

    // The rows of a curve or of the drives, reals to the last bit.
    std::string exactRows(const std::string& sql) const {
        return sample("SELECT group_concat(r, ';') FROM (" + sql + ")");
    }
    std::string curve(int drive, int peak) const {
        return exactRows(
            "SELECT printf('%!.25e:%d:%!.25e:%d:%!.25e', Speed, SpeedUnitID, Torque, "
            "TorqueUnitID, BusVoltage) AS r FROM MotorPerformance WHERE DriveID = " +
            std::to_string(drive) + " AND PeakCurve = " + std::to_string(peak) + " ORDER BY rowid");
    }
    std::string drive(int id) const {
        return exactRows(
            "SELECT printf('%s:%!.25e:%!.25e:%!.25e:%d', Name, SupplyVoltage, RatedTorque, "
            "MaxTorque, TorqueUnitID) AS r FROM Drives WHERE ID = " +
            std::to_string(id));
    }
};

// How a look at a motor ends: Close, or the choice of another motor.
class ALook : public StoredAsTyped, public ::testing::WithParamInterface<bool> {};

TEST_P(ALook, AtEveryPageInOtherUnitsWritesNothing) {
    const std::string before = allRows();
    openMotor("AX Servo", "AX-040", [](QDialog& w) {
        for (int p = 1; p <= 4; ++p) page(w, p);
        // Other display units, the other drive and the other curve.
        auto& torqueUnits = *child<QComboBox>(w, "cboTorqueUnit");
        torqueUnits.setCurrentIndex((torqueUnits.currentIndex() + 1) % torqueUnits.count());
        auto& speedUnits = *child<QComboBox>(w, "cboSpeed");
        speedUnits.setCurrentIndex((speedUnits.currentIndex() + 1) % speedUnits.count());
        child<QComboBox>(w, "cboDrives")->setCurrentIndex(1);
        child<QRadioButton>(w, "optPeak_1")->click();
        // A value typed again as it is shown changes nothing either.
        auto& points = *child<QTableWidget>(w, "vsfPerformance");
        clickCell(points, 2, 2);
        typeKeys(points.item(2, 2)->text());
        pressEnter();
        if (GetParam()) {
            child<QPushButton>(w, "vseCommand_0")->click();
        } else {
            choose(w, "cboProductKey", "AX-075");
            w.reject();
        }
    });
    EXPECT_EQ(allRows(), before);
    EXPECT_TRUE(messages.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Endings, ALook, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Close" : "AnotherMotor");
                         });

TEST_F(StoredAsTyped, OneEditChangesOnlyTheValueTyped) {
    const int low = driveId("AXD-040 115V");
    const std::string id230 = std::to_string(driveId("AXD-040 230V"));
    const std::string drive115 = drive(low);
    const std::string peak115 = curve(low, -1);
    const std::string continuous115 = curve(low, 0);
    const std::string maxTorque230 =
        sample("SELECT printf('%!.25e', MaxTorque) FROM Drives WHERE ID = " + id230);
    openMotor("AX Servo", "AX-040", [](QDialog& w) {
        page(w, 3);
        auto& drives = *child<QTableWidget>(w, "vsfDrives");
        ASSERT_EQ(cellText(drives, 1, 0), "AXD-040 230V");
        clickCell(drives, 1, 2);
        typeKeys(typed("12"));
        pressEnter();
        page(w, 4);
        auto& points = *child<QTableWidget>(w, "vsfPerformance");
        ASSERT_EQ(child<QComboBox>(w, "cboDrives")->currentText(), "AXD-040 115V - 115 V");
        clickCell(points, 2, 2);
        typeKeys(typed("10.5"));
        pressEnter();
        child<QPushButton>(w, "vseCommand_0")->click();
    });
    EXPECT_TRUE(messages.shown().empty());
    // The other drive and the other curve are untouched, to the last bit.
    EXPECT_EQ(drive(low), drive115);
    EXPECT_EQ(curve(low, -1), peak115);
    // The drive edited keeps its unit and its other torque; the torque typed in lb·in is held in
    // N·m: 12 lb·in x 0.1129848290276167 N·m per lb·in = 1.3558179483314 N·m.
    EXPECT_EQ(sample("SELECT TorqueUnitID FROM Drives WHERE ID = 4"), "55");
    EXPECT_EQ(sample("SELECT printf('%!.25e', MaxTorque) FROM Drives WHERE ID = 4"), maxTorque230);
    EXPECT_NEAR(number(kSample, "SELECT RatedTorque FROM Drives WHERE ID = 4"),
                12 * 0.1129848290276167, 1e-12);
    // The curve edited: every point but the third exactly as stored, the third with the torque
    // typed: 10.5 lb·in = 1.18634070478997535 N·m, at its stored speed of 2250 rpm.
    const QStringList was = QString::fromStdString(continuous115).split(';');
    const QStringList now = QString::fromStdString(curve(low, 0)).split(';');
    ASSERT_EQ(now.size(), was.size());
    for (int i = 0; i < now.size(); ++i) {
        if (i != 2) {
            EXPECT_EQ(now[i], was[i]) << i;
        }
    }
    const std::string third = " FROM MotorPerformance WHERE DriveID = " + std::to_string(low) +
                              " AND PeakCurve = 0 ORDER BY rowid LIMIT 1 OFFSET 2";
    EXPECT_EQ(sample("SELECT Speed || ':' || SpeedUnitID || ':' || TorqueUnitID" + third),
              "2250.0:11:55");
    EXPECT_NEAR(number(kSample, "SELECT Torque" + third), 10.5 * 0.1129848290276167, 1e-12);
}

// Points are put in order of their speeds once the row typed into is left, and a point that moves
// keeps what it was stored with: a speed typed past its neighbours moves the point with its torque
// and units to the last bit, and a new point typed in lb·in below the others is held in the
// curve's own units (rpm and N·m). The points not typed into stay exactly as stored.
TEST_F(StoredAsTyped, PointsPutInOrderKeepWhatTheyWereStoredWith) {
    const int low = driveId("AXD-040 115V");
    // Stored at 0, 1500, 2250, 2700 and 3000 rpm.
    const QStringList was = QString::fromStdString(curve(low, 0)).split(';');
    ASSERT_EQ(was.size(), 5);
    openMotor("AX Servo", "AX-040", [](QDialog& w) {
        page(w, 4);
        auto& points = *child<QTableWidget>(w, "vsfPerformance");
        ASSERT_EQ(child<QComboBox>(w, "cboDrives")->currentText(), "AXD-040 115V - 115 V");
        // 1500 rpm typed as 2800: the point keeps its row while Enter takes the cursor to its
        // torque.
        clickCell(points, 1, 1);
        typeKeys("2800");
        pressEnter();
        EXPECT_EQ(cellText(points, 1, 1), "2800");
        EXPECT_EQ(points.currentRow(), 1);
        // The click into the first empty row leaves the row: the point moves between 2700 and
        // 3000, and the editor stays on the empty row clicked.
        clickCell(points, 5, 1);
        EXPECT_EQ(cellText(points, 1, 1), "2250");
        EXPECT_EQ(cellText(points, 3, 1), "2800");
        EXPECT_EQ(cellText(points, 4, 1), "3000");
        EXPECT_EQ(points.currentRow(), 5);
        // A new point at 500 rpm stays in that row while its torque is typed, and stands second
        // once Enter leaves the row.
        typeKeys("500");
        pressEnter();
        EXPECT_EQ(cellText(points, 5, 1), "500");
        ASSERT_EQ(points.currentRow(), 5);
        typeKeys("20");
        pressEnter();
        EXPECT_EQ(cellText(points, 1, 1), "500");
        EXPECT_EQ(cellText(points, 1, 2), "20");
        child<QPushButton>(w, "vseCommand_0")->click();
    });
    EXPECT_TRUE(messages.shown().empty());
    // Stored in order of speed: 0, 500, 2250, 2700, 2800 and 3000 rpm.
    const QStringList now = QString::fromStdString(curve(low, 0)).split(';');
    ASSERT_EQ(now.size(), 6);
    EXPECT_EQ(now[0], was[0]);
    EXPECT_EQ(now[2], was[2]);
    EXPECT_EQ(now[3], was[3]);
    EXPECT_EQ(now[5], was[4]);
    // The moved point: the speed typed, all else as stored (speed:unit:torque:unit:voltage).
    const QString typedSpeed = QString::fromStdString(sample("SELECT printf('%!.25e', 2800.0)"));
    EXPECT_EQ(now[4], typedSpeed + was[1].mid(was[1].indexOf(':')));
    // The new point: 20 lb·in x 0.1129848290276167 N·m per lb·in = 2.259696580552334 N·m, in the
    // units of the curve's points (rpm 11, N·m 55), at the drive's 115 V.
    const std::string second = " FROM MotorPerformance WHERE DriveID = " + std::to_string(low) +
                               " AND PeakCurve = 0 ORDER BY rowid LIMIT 1 OFFSET 1";
    EXPECT_EQ(sample("SELECT Speed || ':' || SpeedUnitID || ':' || TorqueUnitID || ':' || "
                     "BusVoltage" +
                     second),
              "500.0:11:55:115.0");
    EXPECT_NEAR(number(kSample, "SELECT Torque" + second), 20 * 0.1129848290276167, 1e-12);
}

// A motor whose edits the catalog refuses to store stays shown with them, and the message says
// where they are.
TEST_F(TypedEntry, AFailedSaveSaysTheEditsAreStillInTheWindow) {
    const std::string kept = "\r\n\r\nYour changes are still in the window.";
    openMotor("AS Step", "AS-17S", [this, &kept](QDialog& w) {
        gaUserDbs[0]->execute(
            "CREATE TRIGGER refuse BEFORE UPDATE ON Drives BEGIN SELECT RAISE(ABORT, "
            "'refused'); END");
        page(w, 3);
        auto& drives = *child<QTableWidget>(w, "vsfDrives");
        clickCell(drives, 0, 0);
        typeKeys("Kept Edit");
        pressEnter();
        choose(w, "cboProductKey", "AS-23L");
        ASSERT_EQ(messages.codes(), std::vector<int>{1011});
        EXPECT_EQ(messages.shown()[0].additionalText, "AS-17S" + kept);
        EXPECT_EQ(child<QComboBox>(w, "cboProductKey")->currentText(), "AS-17S");
        EXPECT_EQ(cellText(drives, 0, 0), "Kept Edit");
        gaUserDbs[0]->execute("DROP TRIGGER refuse");

        // A curve the catalog refuses stays shown when another curve is chosen.
        gaUserDbs[0]->execute(
            "CREATE TRIGGER refuse BEFORE INSERT ON MotorPerformance BEGIN SELECT "
            "RAISE(ABORT, 'refused'); END");
        page(w, 4);
        auto& points = *child<QTableWidget>(w, "vsfPerformance");
        clickCell(points, 1, 2);
        typeKeys(typed("0.5"));
        pressEnter();
        child<QRadioButton>(w, "optPeak_1")->click();
        ASSERT_EQ(messages.codes(), (std::vector<int>{1011, 1012}));
        EXPECT_EQ(messages.shown()[1].additionalText, "AS-17S" + kept);
        EXPECT_TRUE(child<QRadioButton>(w, "optPeak_0")->isChecked());
        EXPECT_EQ(cellText(points, 1, 2), typed("0.5").toStdString());
        w.reject();
    });
}

}  // namespace typed_entry_test
