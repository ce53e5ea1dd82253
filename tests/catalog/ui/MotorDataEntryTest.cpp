// The motor data entry window, driven through its widgets over the sample catalog: the lists,
// every page, the writes when a motor is left, and what stays when a write fails.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <optional>

#include "catalog/data/basCatalogFiles.h"
#include "catalog/ui/frmMotorDataEntry.h"
#include "common/basCatalogLists.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "common/ui/ChartGraph.h"
#include "platform/Db.h"
#include "platform/Seams.h"
#include "tests/catalog/ui/CatalogWindowFixture.h"
#include "tests/catalog/ui/PersonTyping.h"
#include "tests/support/ui/LocaleNumbers.h"
#include "tests/support/ui/Screenshots.h"

namespace motor_data_entry_test {

using catalog_ui_testing::CatalogWindowTest;
using catalog_ui_testing::typeAndOkay;
using testing_support::child;

namespace {

constexpr const char* kSample = "SampleMotors.UDB";

void sendKey(QWidget* target, int key, const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
}

// Types into a cell of a grid as a user does: opens its editor, replaces the text key by key
// (the editor refuses what the column does not take) and commits with Enter.
void editCell(QTableWidget& grid, int row, int column, const QString& typed) {
    grid.setCurrentCell(row, column);
    QTableWidgetItem* item = grid.item(row, column);
    ASSERT_NE(item, nullptr);
    grid.editItem(item);
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.model()->index(row, column)));
    ASSERT_NE(editor, nullptr) << "no editor at " << row << "," << column;
    editor->clear();
    for (const QChar c : typed) sendKey(editor, Qt::Key_unknown, QString(c));
    sendKey(editor, Qt::Key_Return);
    QApplication::processEvents();
}

std::string cellText(QTableWidget& grid, int row, int column) {
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text().toStdString() : std::string();
}

// A number as the user types it and the window shows it, in the locale the test runs in.
QString typed(const char* number) { return testing_support::localNumbers(number); }
std::string shown(const char* number) { return testing_support::localNumbers(std::string(number)); }

// The text of the unit of revolutions per second, as the speed lists show it.
QString revPerSecond() { return QString::fromStdString(msFctGetUnitText(10)); }

class MotorDataEntry : public CatalogWindowTest {
  protected:
    void SetUp() override {
        mSubRegisterDatabaseFile(kSample);
        startMainWindow();
        ASSERT_TRUE(messages.shown().empty());
    }

    // Opens the window from Data, Database and lets the step work it.
    void openEditor(std::function<void(frmMotorDataEntry&)> step) {
        dialogs.queue([step](QDialog& dialog) { step(static_cast<frmMotorDataEntry&>(dialog)); });
        action("mnuDataFunction_0").trigger();
    }

    template <typename T>
    static T& get(QWidget& window, const char* name) {
        return *child<T>(window, name);
    }
    static void page(QWidget& w, int index) {
        get<QTabWidget>(w, "tabMotorData").setCurrentIndex(index);
    }
    // Chooses a list entry; the four lists that choose the motor are on the first page.
    static void choose(QWidget& w, const char* list, const QString& entry) {
        if (QString(list).startsWith("cboDatabase") ||
            QString(list).startsWith("cboManufacturer") || QString(list).startsWith("cboProduct"))
            if (auto* tabs = w.findChild<QTabWidget*>("tabMotorData")) tabs->setCurrentIndex(0);
        auto& combo = get<QComboBox>(w, list);
        const int at = combo.findText(entry);
        ASSERT_GE(at, 0) << entry.toStdString();
        combo.setCurrentIndex(at);
    }
    static void click(QWidget& w, const char* name) {
        auto& b = get<QPushButton>(w, name);
        ASSERT_TRUE(b.isEnabled()) << name;
        b.click();
    }
    // Gives a grid the focus as a click into it does.
    static void focusGrid(QWidget& w, const char* name) {
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(&get<QTableWidget>(w, name), &in);
    }

    std::string sample(const std::string& sql) const { return query(kSample, sql); }
    int sampleCount(const std::string& sql) const { return count(kSample, sql); }
    // Curve points that belong to no motor or to a drive the motor does not have.
    int orphanPoints() const {
        return sampleCount(
            "SELECT count(*) FROM MotorPerformance WHERE MotorID NOT IN (SELECT ID FROM "
            "MotorData) OR (DriveID > 0 AND DriveID NOT IN (SELECT ID FROM Drives WHERE "
            "Drives.MotorID = MotorPerformance.MotorID))");
    }
    void sampleSql(const std::string& sql) const { gaUserDbs[0]->execute(sql); }
    std::string motorId(const std::string& key) const {
        return sample("SELECT ID FROM MotorData WHERE ProductKey = '" + key + "'");
    }
};

TEST_F(MotorDataEntry, OpensOnTheFirstMotorOfTheFirstCatalogWithEveryPage) {
    const std::string row =
        "SELECT StandardDrive || '|' || MaxSpeed || '|' || NominalTorque || '|' || Inertia || "
        "'|' || Weight || '|' || Comment FROM MotorData WHERE ProductKey = 'AD-130'";
    const std::string before = sample(row);
    openEditor([](frmMotorDataEntry& w) {
        EXPECT_EQ(get<QComboBox>(w, "cboDatabase").currentText(), kSample);
        EXPECT_EQ(get<QComboBox>(w, "cboManufacturer").currentText(), "Sample Arcturus Motion");
        EXPECT_EQ(get<QComboBox>(w, "cboProductFamily").currentText(), "AD Torque");
        EXPECT_EQ(get<QComboBox>(w, "cboProductKey").currentText(), "AD-130");
        EXPECT_EQ(w.windowTitle(), "AD-130 - Motor Data Entry");
        auto& grid = get<QTableWidget>(w, "vsfMotor");
        EXPECT_EQ(cellText(grid, 0, 0), "Rated Speed");
        EXPECT_EQ(cellText(grid, 0, 1), "600");  // 10 rev/s stored: 600 rpm
        EXPECT_EQ(cellText(grid, 0, 2), "rpm");
        EXPECT_EQ(cellText(grid, 9, 0), "Gear Inertia");
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(get<QPushButton>(w, ("vseNew_" + std::to_string(i)).c_str()).isEnabled());
        EXPECT_TRUE(testing_support::saveScreenshot(w, "Motalog-frmMotorDataEntry-standard-data"));

        page(w, 1);
        auto& lines = get<QListWidget>(w, "lstData");
        ASSERT_EQ(lines.count(), 2);
        EXPECT_EQ(lines.item(0)->text().left(20).trimmed(), "Protection class");
        EXPECT_EQ(lines.item(0)->text().mid(28).trimmed(), "IP54");
        EXPECT_EQ(get<QComboBox>(w, "cboUnitSetup_0").count(), 16);
        EXPECT_TRUE(testing_support::saveScreenshot(w, "Motalog-frmMotorDataEntry-add-data"));

        page(w, 2);
        EXPECT_EQ(get<QPlainTextEdit>(w, "txtComment").toPlainText().toStdString(),
                  "Sample data, invented for demonstration: not a real product.");
        EXPECT_TRUE(testing_support::saveScreenshot(w, "Motalog-frmMotorDataEntry-comment"));

        page(w, 3);
        auto& drives = get<QTableWidget>(w, "vsfDrives");
        EXPECT_FALSE(cellText(drives, 0, 0).empty());
        EXPECT_NE(get<QLabel>(w, "lblLabel_8").text(), "-");
        EXPECT_TRUE(testing_support::saveScreenshot(w, "Motalog-frmMotorDataEntry-drive-setup"));

        page(w, 4);
        EXPECT_GT(get<QComboBox>(w, "cboDrives").count(), 0);
        EXPECT_NE(cellText(get<QTableWidget>(w, "vsfPerformance"), 1, 1), "0");
        const auto& sets = get<ChartGraph>(w, "grpGraph").sets();
        ASSERT_EQ(sets.size(), 1u);
        // The line starts at the curve's first point, at standstill with its torque, not at the
        // origin.
        auto& points = get<QTableWidget>(w, "vsfPerformance");
        EXPECT_EQ(sets[0].points.front().x(), QLocale().toDouble(points.item(0, 1)->text()));
        // The grid shows the torque rounded to three decimals (between 10 and 100).
        EXPECT_NEAR(sets[0].points.front().y(), QLocale().toDouble(points.item(0, 2)->text()),
                    0.0005);
        EXPECT_GT(sets[0].points.front().y(), 0);
        // The graph's scene drops the items of its replaced axes, as the event loop would.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        EXPECT_TRUE(testing_support::saveScreenshot(w, "Motalog-frmMotorDataEntry-performance"));
        w.reject();
    });
    EXPECT_EQ(dialogs.seen(), std::vector<std::string>{"frmMotorDataEntry"});
    EXPECT_TRUE(messages.shown().empty());
    // Viewing changes nothing, and the close box writes nothing.
    EXPECT_EQ(sample(row), before);
}

// The locale a test of number entry runs in: the machine's, whatever it is, and German with its
// decimal comma on every machine.
enum class EntryLocale { Machine, German };

void PrintTo(EntryLocale locale, std::ostream* os) {
    *os << (locale == EntryLocale::German ? "German" : "the machine's locale");
}

std::string localeName(const ::testing::TestParamInfo<EntryLocale>& info) {
    return info.param == EntryLocale::German ? "German" : "MachineLocale";
}

class MotorEntryInLocale : public MotorDataEntry,
                           public ::testing::WithParamInterface<EntryLocale> {
  protected:
    MotorEntryInLocale() {
        if (GetParam() == EntryLocale::German) german_.emplace();
    }

  private:
    std::optional<testing_support::GermanLocale> german_;
};

// Enters a motor with two drives, both curves of each drive, additional data and a comment,
// leaves it, and finds every value again: in the window, in the catalog (always with a decimal
// point) and through the sizing program's curve reader.
TEST_P(MotorEntryInLocale, ANewMotorReadsBackExactlyEverywhere) {
    gnUnitSystem = 1;  // Metric: torques in N·m, weights in kg, speeds in rpm
    openEditor([this](frmMotorDataEntry& w) {
        dialogs.queue([](QDialog& dialog) { typeAndOkay(dialog, "AD-999"); });
        click(w, "vseNew_2");
        ASSERT_EQ(get<QComboBox>(w, "cboProductKey").currentText(), "AD-999");
        auto& grid = get<QTableWidget>(w, "vsfMotor");
        editCell(grid, 0, 1, "3000");         // rated speed, rpm
        editCell(grid, 1, 1, typed("5.25"));  // rated torque, N·m
        editCell(grid, 2, 1, typed("15.5"));  // peak torque, N·m
        editCell(grid, 5, 1, typed("4.3"));   // weight, kg
        // A letter makes the entry no number: it is refused whole with a warning, 15.5 stays.
        editCell(grid, 2, 1, typed("15.5x"));
        EXPECT_EQ(cellText(grid, 2, 1), shown("15.5"));
        EXPECT_EQ(messages.codes(), std::vector<int>{2016});
        messages.clear();

        page(w, 1);
        get<QLineEdit>(w, "txtDescription_0").setText("Flange");
        get<QLineEdit>(w, "txtDescription_1").setText("60");
        get<QRadioButton>(w, "optUnitSetup_0").click();
        get<QLineEdit>(w, "txtDescription_2").setText("mm");
        click(w, "vseSubmit");
        get<QLineEdit>(w, "txtDescription_0").setText("R&&D code");
        get<QLineEdit>(w, "txtDescription_1").setText("A7");
        get<QRadioButton>(w, "optUnitSetup_2").click();
        click(w, "vseSubmit");
        EXPECT_EQ(get<QListWidget>(w, "lstData").count(), 2);

        page(w, 2);
        get<QPlainTextEdit>(w, "txtComment").setPlainText("  Invented test motor  ");

        page(w, 3);
        auto& drives = get<QTableWidget>(w, "vsfDrives");
        const char* rows[2][4] = {{"DRV-A 230V", "230", "5", "15"},
                                  {"DRV-B 400V", "400", "5.5", "16"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 4; ++c) editCell(drives, r, c, typed(rows[r][c]));
        drives.setCurrentCell(0, 0);
        click(w, "vseSetStandard");
        EXPECT_EQ(get<QLabel>(w, "lblLabel_8").text(), "DRV-A 230V - 230V");

        page(w, 4);
        auto& points = get<QTableWidget>(w, "vsfPerformance");
        auto& driveList = get<QComboBox>(w, "cboDrives");
        ASSERT_EQ(driveList.count(), 2);
        EXPECT_EQ(driveList.itemText(0), "DRV-A 230V - 230 V");
        auto enterCurve = [&](std::vector<std::pair<const char*, const char*>> curve) {
            for (int r = 0; r < static_cast<int>(curve.size()); ++r) {
                editCell(points, r, 1, typed(curve[r].first));
                editCell(points, r, 2, typed(curve[r].second));
            }
        };
        enterCurve({{"0", "5"}, {"3000", "4.5"}});
        get<QRadioButton>(w, "optPeak_1").click();
        enterCurve({{"0", "15"}, {"3000", "12"}});
        driveList.setCurrentIndex(1);
        EXPECT_TRUE(get<QRadioButton>(w, "optPeak_0").isChecked());
        enterCurve({{"0", "5.5"}, {"2500", "5"}});
        get<QRadioButton>(w, "optPeak_1").click();
        enterCurve({{"0", "16"}, {"2500", "14"}});
        click(w, "vseCommand_0");
    });
    EXPECT_TRUE(messages.shown().empty());

    // In the catalog, in basic units: 3000 rpm = 50 rev/s; 4.3 kg x 9.80665 N/kg = 42.168595 N.
    const std::string id = motorId("AD-999");
    const std::string where = " FROM MotorData WHERE ID = " + id;
    EXPECT_EQ(sample("SELECT MaxSpeed" + where), "50.0");
    EXPECT_EQ(sample("SELECT NominalTorque" + where), "5.25");
    EXPECT_EQ(sample("SELECT MaxTorque" + where), "15.5");
    EXPECT_NEAR(number(kSample, "SELECT Weight" + where), 4.3 * 9.80665, 1e-9);
    EXPECT_EQ(sample("SELECT Comment" + where), "Invented test motor");
    EXPECT_EQ(sample("SELECT StandardDrive" + where),
              sample("SELECT ID FROM Drives WHERE Name = 'DRV-A 230V'"));
    EXPECT_EQ(sample("SELECT group_concat(Name || ':' || SupplyVoltage || ':' || RatedTorque || "
                     "':' || MaxTorque || ':' || TorqueUnitID, ';') FROM (SELECT * FROM Drives "
                     "WHERE MotorID = " +
                     id + " ORDER BY Name)"),
              "DRV-A 230V:230.0:5.0:15.0:55;DRV-B 400V:400.0:5.5:16.0:55");
    EXPECT_EQ(sample("SELECT group_concat(Data || '=' || Value || ':' || UnitText, ';') FROM "
                     "MotorAddData WHERE ID = " +
                     id),
              "Flange=60:mm;R&&D code=A7:");
    EXPECT_EQ(sampleCount("SELECT count(*) FROM MotorPerformance WHERE MotorID = " + id), 8);
    EXPECT_EQ(orphanPoints(), 0);

    // Each curve as the sizing program selects it: the points of the motor, of the drive and of
    // the kind, in ascending speed, in rpm and N·m.
    struct Curve {
        const char* drive;
        int peak;  // the stored Yes/No value
        const char* points;
    };
    for (const Curve& c : {Curve{"DRV-A 230V", 0, "0.0:5.0;3000.0:4.5"},
                           Curve{"DRV-A 230V", -1, "0.0:15.0;3000.0:12.0"},
                           Curve{"DRV-B 400V", 0, "0.0:5.5;2500.0:5.0"},
                           Curve{"DRV-B 400V", -1, "0.0:16.0;2500.0:14.0"}}) {
        const std::string points = sample(
            "SELECT group_concat(Speed || ':' || Torque, ';') FROM (SELECT p.* FROM "
            "MotorPerformance p JOIN Drives d ON d.ID = p.DriveID AND d.MotorID = p.MotorID "
            "WHERE p.MotorID = " +
            id + " AND d.Name = '" + c.drive + "' AND p.PeakCurve = " + std::to_string(c.peak) +
            " AND p.SpeedUnitID = 11 AND p.TorqueUnitID = 55 ORDER BY "
            "p.Speed)");
        EXPECT_EQ(points, c.points) << c.drive << c.peak;
    }

    // Back in the window, every page shows what was entered.
    openEditor([](frmMotorDataEntry& w) {
        choose(w, "cboProductKey", "AD-999");
        auto& grid = get<QTableWidget>(w, "vsfMotor");
        EXPECT_EQ(cellText(grid, 0, 1), "3000");
        EXPECT_EQ(cellText(grid, 1, 1), shown("5.25"));
        EXPECT_EQ(cellText(grid, 2, 1), shown("15.5"));
        EXPECT_EQ(cellText(grid, 5, 1), shown("4.3"));
        page(w, 1);
        auto& lines = get<QListWidget>(w, "lstData");
        ASSERT_EQ(lines.count(), 2);
        EXPECT_EQ(lines.item(0)->text().toStdString(),
                  "Flange" + std::string(22, ' ') + "60" + std::string(7, ' ') + "mm");
        EXPECT_EQ(lines.item(1)->text().left(8), "R&D code");
        page(w, 2);
        EXPECT_EQ(get<QPlainTextEdit>(w, "txtComment").toPlainText(), "Invented test motor");
        page(w, 3);
        auto& drives = get<QTableWidget>(w, "vsfDrives");
        EXPECT_EQ(cellText(drives, 1, 0), "DRV-B 400V");
        EXPECT_EQ(cellText(drives, 1, 2), shown("5.5"));
        EXPECT_EQ(get<QLabel>(w, "lblLabel_8").text(), "DRV-A 230V - 230V");
        page(w, 4);
        auto& points = get<QTableWidget>(w, "vsfPerformance");
        EXPECT_EQ(cellText(points, 1, 1), "3000");
        EXPECT_EQ(cellText(points, 1, 2), shown("4.5"));
        get<QComboBox>(w, "cboDrives").setCurrentIndex(1);
        get<QRadioButton>(w, "optPeak_1").click();
        EXPECT_EQ(cellText(points, 1, 1), "2500");
        EXPECT_EQ(cellText(points, 1, 2), "14");
        EXPECT_EQ(cellText(points, 2, 1), "0");
        w.reject();
    });
    EXPECT_TRUE(messages.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Locales, MotorEntryInLocale,
                         ::testing::Values(EntryLocale::Machine, EntryLocale::German), localeName);

// The motor AS-17S of the sample has two drives, sorted by name: "ASD-17S 24V" (ID 58) and its
// standard drive "ASD-17S 48V" (ID 9), each with a continuous and a peak curve of six points in
// rpm and N·m. These tests show it in Metric units, so the grids show the stored N·m.
class StepMotorEntry : public MotorDataEntry {
  protected:
    void SetUp() override {
        MotorDataEntry::SetUp();
        gnUnitSystem = 1;
    }
    void openStepMotor(std::function<void(frmMotorDataEntry&)> step) {
        openEditor([step](frmMotorDataEntry& w) {
            choose(w, "cboProductFamily", "AS Step");
            choose(w, "cboProductKey", "AS-17S");
            step(w);
        });
    }
    std::string standardDrive(const std::string& key) const {
        return sample("SELECT StandardDrive FROM MotorData WHERE ProductKey = '" + key + "'");
    }
    std::string curve(int driveId, int peak) const {
        return sample(
            "SELECT group_concat(Speed || ':' || Torque, ';') FROM (SELECT * FROM "
            "MotorPerformance WHERE DriveID = " +
            std::to_string(driveId) + " AND PeakCurve = " + std::to_string(peak) +
            " ORDER BY Speed)");
    }
};

TEST_F(StepMotorEntry, SetAsStandardServesOnlyItsOwnMotor) {
    sampleSql("UPDATE MotorData SET StandardDrive = 0 WHERE ProductKey = 'AS-17L'");
    openStepMotor([](frmMotorDataEntry& w) {
        page(w, 3);
        get<QTableWidget>(w, "vsfDrives").setCurrentCell(0, 0);
        click(w, "vseSetStandard");
        EXPECT_EQ(get<QLabel>(w, "lblLabel_8").text(), "ASD-17S 24V - 24V");
        // A motor without a standard drive, its drives shown and left: it keeps none.
        choose(w, "cboProductKey", "AS-17L");
        page(w, 3);
        EXPECT_EQ(get<QLabel>(w, "lblLabel_8").text(), "-");
        choose(w, "cboProductKey", "AS-23L");
        w.reject();
    });
    EXPECT_EQ(standardDrive("AS-17S"), "58");
    EXPECT_EQ(standardDrive("AS-17L"), "0");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(StepMotorEntry, DeletingTheStandardDriveLeavesTheMotorWithoutOne) {
    openStepMotor([](frmMotorDataEntry& w) {
        page(w, 3);
        focusGrid(w, "vsfDrives");
        get<QTableWidget>(w, "vsfDrives").setCurrentCell(1, 0);
        click(w, "vseDeleteDrive");
        EXPECT_EQ(get<QLabel>(w, "lblLabel_8").text(), "-");
        EXPECT_EQ(cellText(get<QTableWidget>(w, "vsfDrives"), 1, 0), "");
        click(w, "vseCommand_0");
    });
    EXPECT_EQ(standardDrive("AS-17S"), "0");
    EXPECT_EQ(sampleCount("SELECT count(*) FROM Drives WHERE ID = 9"), 0);
    EXPECT_EQ(sampleCount("SELECT count(*) FROM MotorPerformance WHERE DriveID = 9"), 0);
    EXPECT_EQ(orphanPoints(), 0);
}

TEST_F(StepMotorEntry, TheHeldCurveOfADeletedDriveIsDroppedAndTheDriveListRebuilt) {
    openStepMotor([](frmMotorDataEntry& w) {
        page(w, 4);
        ASSERT_EQ(get<QComboBox>(w, "cboDrives").currentText(), "ASD-17S 24V - 24 V");
        editCell(get<QTableWidget>(w, "vsfPerformance"), 1, 2, typed("0.5"));
        page(w, 3);
        focusGrid(w, "vsfDrives");
        get<QTableWidget>(w, "vsfDrives").setCurrentCell(0, 0);
        click(w, "vseDeleteDrive");
        page(w, 4);
        auto& drives = get<QComboBox>(w, "cboDrives");
        ASSERT_EQ(drives.count(), 1);
        EXPECT_EQ(drives.itemText(0), "ASD-17S 48V - 48 V");
        click(w, "vseCommand_0");
    });
    EXPECT_EQ(sampleCount("SELECT count(*) FROM MotorPerformance WHERE DriveID = 58"), 0);
    EXPECT_EQ(orphanPoints(), 0);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(StepMotorEntry, ADriveEditFirstStoresTheCurveBeingEdited) {
    openStepMotor([](frmMotorDataEntry& w) {
        page(w, 4);
        editCell(get<QTableWidget>(w, "vsfPerformance"), 1, 2, typed("0.31"));
        page(w, 3);
        // A new supply voltage of the drive whose curve is held.
        editCell(get<QTableWidget>(w, "vsfDrives"), 0, 1, "60");
        page(w, 4);
        // Set up again from the catalog, the page shows the edit made before.
        EXPECT_EQ(cellText(get<QTableWidget>(w, "vsfPerformance"), 1, 2), shown("0.31"));
        w.reject();
    });
    EXPECT_EQ(curve(58, 0),
              "0.0:0.32;150.0:0.31;375.0:0.256;750.0:0.176;1125.0:0.1216;1500.0:0.08");
    // The voltage reached the drive's curve points at once.
    EXPECT_EQ(sample("SELECT group_concat(DISTINCT BusVoltage) FROM MotorPerformance "
                     "WHERE DriveID = 58"),
              "60.0");
}

TEST_F(StepMotorEntry, UnitsSetupStoresTheEditsBeforeReadingAgain) {
    openStepMotor([this](frmMotorDataEntry& w) {
        page(w, 3);
        editCell(get<QTableWidget>(w, "vsfDrives"), 0, 0, "ASD-17S Renamed");
        dialogs.queue([](QDialog& units) { units.reject(); });
        click(w, "vseUnitSetup");
        // Read again, each drive in the place the user saw it in.
        EXPECT_EQ(cellText(get<QTableWidget>(w, "vsfDrives"), 0, 0), "ASD-17S Renamed");
        w.reject();
    });
    EXPECT_EQ(dialogs.seen(), (std::vector<std::string>{"frmMotorDataEntry", "frmUnits"}));
    EXPECT_EQ(sample("SELECT Name FROM Drives WHERE ID = 58"), "ASD-17S Renamed");
}

TEST_F(StepMotorEntry, ViewingAdditionalDataNeverRewritesItsNames) {
    sampleSql("UPDATE MotorAddData SET Data = 'R&&D class' WHERE Data = 'Insulation class'");
    openStepMotor([](frmMotorDataEntry& w) {
        page(w, 1);
        EXPECT_EQ(get<QListWidget>(w, "lstData").item(1)->text().left(10), "R&D class ");
        click(w, "vseCommand_0");
    });
    EXPECT_EQ(sampleCount("SELECT count(*) FROM MotorAddData WHERE Data = 'R&&D class'"),
              sampleCount("SELECT count(*) FROM MotorData"));
}

TEST_F(StepMotorEntry, DrivesAndPointsStoredInOtherUnitsShowTheirOwnValues) {
    // The second drive in N·cm; the first point of the 24 V continuous curve in rev/s.
    sampleSql("UPDATE Drives SET RatedTorque = 32, MaxTorque = 40, TorqueUnitID = 58 WHERE ID = 9");
    sampleSql(
        "UPDATE MotorPerformance SET Speed = 2.5, SpeedUnitID = 10 WHERE DriveID = 58 AND "
        "PeakCurve = 0 AND Speed = 150");
    openStepMotor([](frmMotorDataEntry& w) {
        page(w, 3);
        auto& drives = get<QTableWidget>(w, "vsfDrives");
        // 32 N·cm = 0.32 N·m, 40 N·cm = 0.4 N·m, like the 24 V drive stored in N·m.
        for (int r = 0; r < 2; ++r) {
            EXPECT_EQ(cellText(drives, r, 2), shown("0.32")) << r;
            EXPECT_EQ(cellText(drives, r, 3), shown("0.4")) << r;
        }
        page(w, 4);
        // 2.5 rev/s x 60 = 150 rpm between its neighbours in rpm.
        auto& points = get<QTableWidget>(w, "vsfPerformance");
        EXPECT_EQ(cellText(points, 1, 1), "150");
        EXPECT_EQ(cellText(points, 2, 1), "375");
        // Another speed unit converts every point, each from its own unit.
        choose(w, "cboSpeed", revPerSecond());
        EXPECT_EQ(cellText(points, 1, 1), shown("2.5"));
        EXPECT_EQ(cellText(points, 2, 1), shown("6.25"));  // 375 rpm / 60
        click(w, "vseCommand_0");
    });
    // Shown in other units and left unedited, every drive and point keeps its value and unit.
    EXPECT_EQ(sample("SELECT RatedTorque || ':' || TorqueUnitID FROM Drives WHERE ID = 9"),
              "32.0:58");
    EXPECT_EQ(sample("SELECT group_concat(Speed || ':' || SpeedUnitID, ';') FROM (SELECT * FROM "
                     "MotorPerformance WHERE DriveID = 58 AND PeakCurve = 0 ORDER BY rowid "
                     "LIMIT 3)"),
              "0.0:11;2.5:10;375.0:11");
}

class StepMotorEntryInLocale : public StepMotorEntry,
                               public ::testing::WithParamInterface<EntryLocale> {
  protected:
    StepMotorEntryInLocale() {
        if (GetParam() == EntryLocale::German) german_.emplace();
    }

  private:
    std::optional<testing_support::GermanLocale> german_;
};

TEST_P(StepMotorEntryInLocale, ASpeedAlreadyInTheCurveIsRefused) {
    openStepMotor([this](frmMotorDataEntry& w) {
        page(w, 4);
        auto& points = get<QTableWidget>(w, "vsfPerformance");
        // A torque alone makes a point at speed 0, which keeps its row while its speed is still
        // to come.
        editCell(points, 6, 2, typed("0.05"));
        ASSERT_EQ(cellText(points, 6, 2), shown("0.05"));
        editCell(points, 6, 1, "375");
        ASSERT_EQ(messages.codes(), std::vector<int>{2012});
        EXPECT_EQ(messages.shown()[0].textNumber, 174);
        EXPECT_EQ(cellText(points, 6, 1), "0");
        // The same speed written differently is no duplicate. Once its row is left, the point
        // moves to its speed's place, after 150 and the stored point at 375.
        editCell(points, 6, 1, typed("375.0"));
        EXPECT_EQ(messages.codes(), std::vector<int>{2012});
        EXPECT_EQ(cellText(points, 6, 1), "375");
        points.setCurrentCell(0, 1);
        EXPECT_EQ(cellText(points, 2, 1), "375");
        EXPECT_EQ(cellText(points, 3, 1), "375");
        EXPECT_EQ(cellText(points, 3, 2), shown("0.05"));
        w.reject();
    });
}

INSTANTIATE_TEST_SUITE_P(Locales, StepMotorEntryInLocale,
                         ::testing::Values(EntryLocale::Machine, EntryLocale::German), localeName);

TEST_F(StepMotorEntry, AFailedWriteKeepsTheMotorShownWithItsEdits) {
    openStepMotor([this](frmMotorDataEntry& w) {
        // The catalog refuses every change of standard data from now on.
        sampleSql(
            "CREATE TRIGGER refuse BEFORE UPDATE ON MotorData BEGIN SELECT RAISE(ABORT, "
            "'refused'); END");
        messages.clear();
        page(w, 3);
        editCell(get<QTableWidget>(w, "vsfDrives"), 0, 0, "Kept Edit");
        page(w, 0);
        editCell(get<QTableWidget>(w, "vsfMotor"), 0, 1, "1234");
        EXPECT_EQ(messages.codes(), std::vector<int>{1009});
        choose(w, "cboProductKey", "AS-23L");
        EXPECT_EQ(messages.codes(), (std::vector<int>{1009, 1009}));
        // The motor stays chosen and shown, its edits with it.
        EXPECT_EQ(get<QComboBox>(w, "cboProductKey").currentText(), "AS-17S");
        EXPECT_EQ(cellText(get<QTableWidget>(w, "vsfMotor"), 0, 1), "1234");
        page(w, 3);
        EXPECT_EQ(cellText(get<QTableWidget>(w, "vsfDrives"), 0, 0), "Kept Edit");
        // Close does not close over edits it could not store.
        get<QPushButton>(w, "vseCommand_0").click();
        EXPECT_TRUE(w.isVisible());
        // Once the catalog takes changes again, Close stores them all.
        sampleSql("DROP TRIGGER refuse");
        click(w, "vseCommand_0");
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(sample("SELECT Name FROM Drives WHERE ID = 58"), "Kept Edit");
    EXPECT_NEAR(number(kSample, "SELECT MaxSpeed FROM MotorData WHERE ProductKey = 'AS-17S'"),
                1234.0 / 60, 1e-12);
}

TEST_F(StepMotorEntry, CopiesTheCurveOfAnotherMotorInThePagesUnits) {
    openEditor([this](frmMotorDataEntry& w) {
        page(w, 4);  // AD-130, its drive's continuous curve
        choose(w, "cboSpeed", revPerSecond());
        dialogs.queue([](QDialog& copy) {
            EXPECT_EQ(copy.windowTitle(), "Copy Performance Profile From...");
            auto& families = get<QComboBox>(copy, "cboProductFamily");
            EXPECT_EQ(families.currentText(), "AD Torque");
            choose(copy, "cboProductFamily", "AS Step");
            choose(copy, "cboProductKey", "AS-17S");
            EXPECT_EQ(get<QComboBox>(copy, "cboDrives").currentText(), "ASD-17S 24V - 24 V");
            EXPECT_TRUE(testing_support::saveScreenshot(copy, "Motalog-frmCopyPerformance"));
            get<QPushButton>(copy, "cmdOkay").click();
        });
        click(w, "vseCopyPerformance");
        auto& points = get<QTableWidget>(w, "vsfPerformance");
        // 150 rpm / 60 = 2.5 rev/s; 1500 rpm = 25 rev/s; six points, the seventh row empty.
        EXPECT_EQ(cellText(points, 1, 1), shown("2.5"));
        EXPECT_EQ(cellText(points, 5, 1), "25");
        EXPECT_EQ(cellText(points, 5, 2), shown("0.08"));
        EXPECT_EQ(cellText(points, 6, 1), "0");
        click(w, "vseCommand_0");
    });
    EXPECT_EQ(dialogs.seen(),
              (std::vector<std::string>{"frmMotorDataEntry", "frmCopyPerformance"}));
    const std::string ad130 = motorId("AD-130");
    EXPECT_EQ(sampleCount("SELECT count(*) FROM MotorPerformance WHERE MotorID = " + ad130 +
                          " AND PeakCurve = 0"),
              6);
}

TEST_F(MotorDataEntry, ModifyOfAProductKeyOpensTheWindowOnItWithTheListsFixed) {
    select(position("AD Torque (4)") + 2);  // AD-175
    dialogs.queue([](QDialog& name) { name.findChild<QPushButton*>("vseCommand_0")->click(); });
    dialogs.queue([](QDialog& dialog) {
        auto& w = static_cast<frmMotorDataEntry&>(dialog);
        EXPECT_EQ(get<QComboBox>(w, "cboProductKey").currentText(), "AD-175");
        for (const char* list :
             {"cboDatabase", "cboManufacturer", "cboProductFamily", "cboProductKey"})
            EXPECT_FALSE(get<QComboBox>(w, list).isEnabled()) << list;
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(get<QPushButton>(w, ("vseNew_" + std::to_string(i)).c_str()).isEnabled());
        EXPECT_EQ(w.windowTitle(), "AD-175 - Motor Data Entry");
        w.reject();
    });
    action("mnuDataFunction_3").trigger();
    EXPECT_EQ(dialogs.seen().back(), "frmMotorDataEntry");
}

// A row's fields shown for modifying take the keys typed at once after a click into them in
// place of what they show, when the focus was elsewhere (the Modify button): before, the click
// took back the selection the focus made, and "Sealing" was added to "Protection class".
TEST_F(StepMotorEntry, AClickIntoARowsFieldSelectsItSoTheKeysTypedReplaceIt) {
    openStepMotor([](frmMotorDataEntry& w) {
        page(w, 1);
        auto& lines = get<QListWidget>(w, "lstData");
        lines.setCurrentRow(0);
        emit lines.itemClicked(lines.item(0));
        click(w, "vseModify_0");
        catalog_ui_testing::activate(w);
        get<QPushButton>(w, "vseModify_0").setFocus();
        for (const char* field : {"txtDescription_0", "txtDescription_1"}) {
            auto& box = get<QLineEdit>(w, field);
            ASSERT_FALSE(box.text().isEmpty()) << field;
            ASSERT_NE(QApplication::focusWidget(), &box) << field;
            QTest::mouseClick(&box, Qt::LeftButton, {}, box.rect().center());
            QTest::keyClicks(&box, "Sealing");
            EXPECT_EQ(box.text(), "Sealing") << field;
            get<QPushButton>(w, "vseModify_0").setFocus();
        }
        w.reject();
    });
}

TEST_F(StepMotorEntry, AdditionalDataRowsAreModifiedCancelledAndDeleted) {
    openStepMotor([](frmMotorDataEntry& w) {
        page(w, 1);
        auto& lines = get<QListWidget>(w, "lstData");
        auto& name = get<QLineEdit>(w, "txtDescription_0");
        auto& value = get<QLineEdit>(w, "txtDescription_1");
        auto& modify = get<QPushButton>(w, "vseModify_0");
        ASSERT_EQ(lines.count(), 2);
        EXPECT_FALSE(modify.isEnabled());
        // A row chosen and modified: its fields come up, the list waits until Done.
        lines.setCurrentRow(0);
        emit lines.itemClicked(lines.item(0));
        click(w, "vseModify_0");
        EXPECT_EQ(name.text(), "Protection class");
        EXPECT_EQ(modify.text(), "Done");
        EXPECT_FALSE(lines.isEnabled());
        EXPECT_FALSE(get<QPushButton>(w, "vseSubmit").isEnabled());
        // Done with an empty value keeps modifying.
        value.setText("   ");
        click(w, "vseModify_0");
        EXPECT_EQ(modify.text(), "Done");
        value.setText(" IP66 ");
        get<QRadioButton>(w, "optUnitSetup_1").click();
        get<QComboBox>(w, "cboUnitSetup_0").setCurrentIndex(12);  // Voltage
        click(w, "vseModify_0");
        EXPECT_EQ(modify.text(), "Modify");
        EXPECT_EQ(value.text(), "IP66");
        EXPECT_EQ(lines.item(0)->text().mid(28).trimmed(), "IP66     V");
        // Cancel leaves the row as it is.
        click(w, "vseModify_0");
        value.setText("changed");
        click(w, "vseModify_1");
        EXPECT_EQ(lines.item(0)->text().mid(28, 4), "IP66");
        // Delete removes the chosen row.
        lines.setCurrentRow(1);
        emit lines.itemClicked(lines.item(1));
        click(w, "vseDelete");
        EXPECT_EQ(lines.count(), 1);
        EXPECT_FALSE(get<QPushButton>(w, "vseDelete").isEnabled());
        click(w, "vseCommand_0");
    });
    const std::string id = motorId("AS-17S");
    EXPECT_EQ(sample("SELECT group_concat(Data || '=' || Value || ':' || UnitTypeID || ':' || "
                     "UnitID, ';') FROM MotorAddData WHERE ID = " +
                     id),
              "Protection class=IP66:15:64");  // the voltage type 15 in volts, unit 64
}

TEST_F(StepMotorEntry, DeleteButtonsFollowTheirGridsAndClearEmptiesTheCurve) {
    openStepMotor([](frmMotorDataEntry& w) {
        page(w, 4);
        auto& remove = get<QPushButton>(w, "vseDeletePerformance");
        EXPECT_FALSE(remove.isEnabled());
        focusGrid(w, "vsfPerformance");
        EXPECT_TRUE(remove.isEnabled());
        auto& points = get<QTableWidget>(w, "vsfPerformance");
        points.setCurrentCell(0, 1);
        remove.click();
        EXPECT_EQ(cellText(points, 0, 1), "150");  // the points after it move up
        EXPECT_EQ(cellText(points, 4, 1), "1500");
        EXPECT_EQ(cellText(points, 5, 1), "0");
        // Losing the focus disables the button once the timer has run.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(&points, &out);
        auto& timer = get<QTimer>(w, "tmrSystem");
        EXPECT_TRUE(timer.isActive());
        timer.start(0);  // its tick, without waiting for it
        QApplication::processEvents();
        EXPECT_FALSE(remove.isEnabled());
        click(w, "vseClearPerformance");
        EXPECT_EQ(cellText(points, 0, 1), "0");
        EXPECT_EQ(cellText(points, 0, 2), "0");
        EXPECT_TRUE(get<ChartGraph>(w, "grpGraph").sets().empty());
        click(w, "vseCommand_0");
    });
    EXPECT_EQ(curve(58, 0), "");
    EXPECT_EQ(curve(58, -1), "0.0:0.4;150.0:0.4;375.0:0.34;750.0:0.24;1125.0:0.168;1500.0:0.12");
}

TEST_F(MotorDataEntry, F1OpensTheHelpOfThePageShown) {
    std::vector<std::string> opened;
    auto previous = platform::setUrlOpener([&opened](const std::string& url) {
        opened.push_back(url.substr(url.find_last_of('/') + 1));
        return true;
    });
    openEditor([](frmMotorDataEntry& w) {
        for (int p = 0; p < 5; ++p) {
            page(w, p);
            sendKey(&w, Qt::Key_F1);
        }
        w.reject();
    });
    platform::setUrlOpener(previous);
    EXPECT_EQ(opened, (std::vector<std::string>{
                          "EditingMotorStandardData.html", "EditingAdditionalMotorData.html",
                          "EditingMotorComments.html", "EditingDriveSetup.html",
                          "EditingMotorPerformance.html"}));
}

TEST_F(MotorDataEntry, ANewManufacturerLeavesTheListsBelowEmpty) {
    openEditor([this](frmMotorDataEntry& w) {
        dialogs.queue([](QDialog& dialog) { typeAndOkay(dialog, "Zeta Motion"); });
        click(w, "vseNew_0");
        EXPECT_EQ(get<QComboBox>(w, "cboManufacturer").currentText(), "Zeta Motion");
        EXPECT_EQ(get<QComboBox>(w, "cboProductFamily").count(), 0);
        EXPECT_EQ(get<QComboBox>(w, "cboProductKey").count(), 0);
        EXPECT_TRUE(get<QPushButton>(w, "vseNew_1").isEnabled());
        EXPECT_FALSE(get<QPushButton>(w, "vseNew_2").isEnabled());
        EXPECT_EQ(w.windowTitle(), "Motor Data Entry");  // no product key, no dash before
        EXPECT_EQ(cellText(get<QTableWidget>(w, "vsfMotor"), 0, 1), "0");
        click(w, "vseCommand_0");  // no motor shown: nothing to write
    });
    EXPECT_EQ(sampleCount("SELECT count(*) FROM ManufacturerInfo WHERE Name = 'Zeta Motion'"), 1);
    EXPECT_GE(position("Zeta Motion (0)"), 1);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(CatalogWindowTest, WithoutAUserCatalogOnlyANewCatalogCanBeMade) {
    startMainWindow();  // the registration dialog it offers is cancelled
    dialogs.queue([](QDialog& dialog) {
        for (const char* list :
             {"cboDatabase", "cboManufacturer", "cboProductFamily", "cboProductKey"})
            EXPECT_EQ(child<QComboBox>(dialog, list)->count(), 0) << list;
        EXPECT_TRUE(child<QPushButton>(dialog, "vseNew_3")->isEnabled());
        for (const char* button : {"vseNew_0", "vseNew_1", "vseNew_2"})
            EXPECT_FALSE(child<QPushButton>(dialog, button)->isEnabled()) << button;
        EXPECT_EQ(dialog.windowTitle(), "Motor Data Entry");
        child<QPushButton>(dialog, "vseCommand_0")->click();
    });
    action("mnuDataFunction_0").trigger();
    EXPECT_EQ(dialogs.seen().back(), "frmMotorDataEntry");
}

// Enter takes an edit and moves on: down the standard values, along a drive row, from speed to
// torque; from the last row back to the first.
TEST_F(MotorDataEntry, EnterMovesTheCursorAsEachGridOrdersItsCells) {
    struct Move {
        const char* grid;
        int page, row, column, nextRow, nextColumn;
    };
    openEditor([](frmMotorDataEntry& w) {
        for (const Move& m :
             {Move{"vsfMotor", 0, 9, 1, 0, 1}, Move{"vsfMotor", 0, 3, 1, 4, 1},
              Move{"vsfDrives", 3, 0, 2, 0, 3}, Move{"vsfDrives", 3, 0, 3, 1, 0},
              Move{"vsfPerformance", 4, 2, 1, 2, 2}, Move{"vsfPerformance", 4, 19, 2, 0, 1}}) {
            page(w, m.page);
            auto& grid = get<QTableWidget>(w, m.grid);
            // The value shown is typed again: nothing changes but the cursor.
            editCell(grid, m.row, m.column, grid.item(m.row, m.column)->text());
            EXPECT_EQ(grid.currentRow(), m.nextRow) << m.grid << m.row << m.column;
            EXPECT_EQ(grid.currentColumn(), m.nextColumn) << m.grid << m.row << m.column;
        }
        // A drive typed into a lower empty row moves up to the first free row, the cursor with
        // it, ready for its supply voltage.
        page(w, 3);
        auto& drives = get<QTableWidget>(w, "vsfDrives");
        editCell(drives, 4, 0, "Second drive");
        EXPECT_EQ(cellText(drives, 1, 0), "Second drive");
        EXPECT_EQ(drives.currentRow(), 1);
        EXPECT_EQ(drives.currentColumn(), 1);
        // On the grid without an editor Enter moves the same way.
        page(w, 0);
        auto& values = get<QTableWidget>(w, "vsfMotor");
        values.setCurrentCell(9, 1);
        sendKey(&values, Qt::Key_Return);
        EXPECT_EQ(values.currentRow(), 0);
        w.reject();
    });
}

TEST_F(CatalogWindowTest, ACatalogListedInSmallLettersStillOpensOnTheTreesMotor) {
    // An empty catalog listed first, so only the tree's catalog name can lead to the sample.
    std::filesystem::copy_file(folder.file("Template.Udb"), folder.file("Empty.UDB"));
    mSubRegisterDatabaseFile("Empty.UDB");
    mSubRegisterDatabaseFile("samplemotors.udb");
    startMainWindow();
    ASSERT_GE(position("AD Torque (4)"), 1);
    select(position("AD Torque (4)") + 3);  // AD-230
    dialogs.queue([](QDialog& name) { name.findChild<QPushButton*>("vseCommand_0")->click(); });
    dialogs.queue([](QDialog& dialog) {
        EXPECT_EQ(child<QComboBox>(dialog, "cboDatabase")->currentText(), "samplemotors.udb");
        EXPECT_EQ(child<QComboBox>(dialog, "cboProductKey")->currentText(), "AD-230");
        dialog.reject();
    });
    action("mnuDataFunction_3").trigger();
    EXPECT_EQ(dialogs.seen().back(), "frmMotorDataEntry");
}

TEST_F(MotorDataEntry, AnotherManufacturerWritesTheShownMotorOnceAndShowsTheFirstMotorBelow) {
    // Every write of standard data leaves a line with its product key.
    sampleSql("CREATE TABLE WriteLog (ProductKey TEXT)");
    sampleSql(
        "CREATE TRIGGER logWrite AFTER UPDATE ON MotorData BEGIN INSERT INTO WriteLog "
        "VALUES (NEW.ProductKey); END");
    openEditor([](frmMotorDataEntry& w) {
        // An edit to store: a motor left as read is not written at all.
        get<QPlainTextEdit>(w, "txtComment").setPlainText("Written once");
        choose(w, "cboManufacturer", "Sample Borealis Drives");
        EXPECT_EQ(get<QComboBox>(w, "cboProductFamily").currentText(), "BL Servo");
        EXPECT_EQ(get<QComboBox>(w, "cboProductKey").currentText(), "BL-060-04");
        EXPECT_EQ(w.windowTitle(), "BL-060-04 - Motor Data Entry");
        w.reject();
    });
    EXPECT_EQ(sample("SELECT group_concat(ProductKey) FROM WriteLog"), "AD-130");
}

TEST_F(MotorDataEntry, CloseStoresTheValuesReadExactlyAndKeepsColumnsWithoutRows) {
    sampleSql(
        "UPDATE MotorData SET BusVoltage = 560, TemperatureRise = 105 WHERE "
        "ProductKey = 'AD-130'");
    const std::string row =
        "SELECT quote(MaxSpeed) || quote(NominalTorque) || quote(MaxTorque) || quote(Inertia) || "
        "quote(Kt) || quote(Weight) || quote(BusVoltage) || quote(TemperatureRise) FROM "
        "MotorData WHERE ProductKey = 'AD-130'";
    const std::string before = sample(row);
    openEditor([](frmMotorDataEntry& w) {
        // A value opened and left as shown (rounded, in lb·in) changes nothing either.
        editCell(get<QTableWidget>(w, "vsfMotor"), 1, 1,
                 get<QTableWidget>(w, "vsfMotor").item(1, 1)->text());
        click(w, "vseCommand_0");
    });
    EXPECT_EQ(sample(row), before);
}

}  // namespace

}  // namespace motor_data_entry_test
