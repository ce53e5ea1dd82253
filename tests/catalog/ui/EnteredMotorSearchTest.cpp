// A new catalog, manufacturer, family and motor entered through the catalog program's windows as
// a person does, then searched by the sizing program: the motor is found in the same catalog
// file with the figures typed, with both drives and both curves of each.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "catalog/ui/frmMotorDataEntry.h"
#include "common/basUnitChoices.h"
#include "tests/catalog/ui/CatalogWindowFixture.h"
#include "tests/catalog/ui/PersonTyping.h"
#include "tests/support/ui/Screenshots.h"

namespace entered_motor_search_test {

using catalog_ui_testing::CatalogWindowTest;
using catalog_ui_testing::typed;
using catalog_ui_testing::typeIntoCell;
using catalog_ui_testing::typeKeys;
using testing_support::child;

namespace {

// A curve as speed (rpm) and torque (N m) pairs.
using Curve = std::vector<std::pair<double, double>>;

// One drive of the motor entered: its grid row and what is typed for it, both its curves.
struct EnteredDrive {
    const char* name;
    const char* voltage;
    const char* rated;
    const char* peak;
    Curve continuous;
    Curve peakCurve;
};

// Two drives, each curve falling from its torque at standstill to 3000 rpm.
const EnteredDrive kDrives[] = {
    {"EMD-100 230V", "230", "2", "6", {{0, 2}, {3000, 1.8}}, {{0, 6}, {3000, 4}}},
    {"EMD-100 400V", "400", "2.5", "7.5", {{0, 2.5}, {3000, 2.2}}, {{0, 7.5}, {3000, 5}}},
};

void click(QWidget& w, const char* name) {
    QTest::mouseClick(child<QWidget>(w, name), Qt::LeftButton);
}

void typeCurve(QTableWidget& points, const Curve& curve) {
    for (int r = 0; r < static_cast<int>(curve.size()); ++r) {
        typeIntoCell(points, r, 1, typed(QString::number(curve[r].first).toUtf8().constData()));
        typeIntoCell(points, r, 2, typed(QString::number(curve[r].second).toUtf8().constData()));
    }
}

// Every page of the motor data entry window filled as a person does, in Metric units.
void enterMotor(QDialog& w) {
    catalog_ui_testing::activate(w);
    auto& values = *child<QTableWidget>(w, "vsfMotor");
    // Rated speed rpm, rated and peak torque N m, rotor inertia kg cm2, Kt N m/A, weight kg.
    const char* standard[] = {"3000", "2", "6", "1.5", "0.8", "3.2"};
    for (int r = 0; r < 6; ++r) typeIntoCell(values, r, 1, typed(standard[r]));

    child<QTabWidget>(w, "tabMotorData")->setCurrentIndex(1);
    click(w, "txtDescription_0");
    typeKeys("Flange");
    click(w, "txtDescription_1");
    typeKeys("60");
    click(w, "optUnitSetup_2");  // no unit
    click(w, "vseSubmit");

    child<QTabWidget>(w, "tabMotorData")->setCurrentIndex(2);
    click(w, "txtComment");
    typeKeys("Entered through the windows");

    child<QTabWidget>(w, "tabMotorData")->setCurrentIndex(3);
    auto& drives = *child<QTableWidget>(w, "vsfDrives");
    for (int r = 0; r < 2; ++r) {
        const EnteredDrive& d = kDrives[r];
        typeIntoCell(drives, r, 0, d.name);
        typeIntoCell(drives, r, 1, typed(d.voltage));
        typeIntoCell(drives, r, 2, typed(d.rated));
        typeIntoCell(drives, r, 3, typed(d.peak));
    }
    catalog_ui_testing::clickCell(drives, 0, 0);
    click(w, "vseSetStandard");

    child<QTabWidget>(w, "tabMotorData")->setCurrentIndex(4);
    auto& points = *child<QTableWidget>(w, "vsfPerformance");
    for (int d = 0; d < 2; ++d) {
        child<QComboBox>(w, "cboDrives")->setCurrentIndex(d);  // shows its continuous curve
        typeCurve(points, kDrives[d].continuous);
        click(w, "optPeak_1");
        typeCurve(points, kDrives[d].peakCurve);
    }
    EXPECT_TRUE(testing_support::saveScreenshot(w, "Motalog-frmMotorDataEntry-entered-motor"));
    click(w, "vseCommand_0");
}

// The lines the sizing program's search prints for a family of a catalog of the program folder,
// judged against an axis needing 1 N m RMS and 3 N m peak at 2000 rpm, with a load inertia of
// 1.5 kg cm2 at the motor (a ratio of 1 to this rotor).
std::vector<QStringList> searchLines(const std::string& folder, const char* catalog,
                                     const char* manufacturer, const char* family) {
    QProcess probe;
    probe.start(CATALOG_SEARCH_PROBE, {QString::fromStdString(folder), catalog, manufacturer,
                                       family, "1", "3", "2000", "0.00015"});
    EXPECT_TRUE(probe.waitForFinished(60000));
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    std::vector<QStringList> lines;
    for (const QString& line : QString::fromUtf8(probe.readAllStandardOutput()).split('\n'))
        if (!line.isEmpty()) lines.push_back(line.split('|'));
    return lines;
}

Curve curveOf(const QString& text) {
    Curve curve;
    for (const QString& point : text.split(';', Qt::SkipEmptyParts))
        curve.emplace_back(point.section(':', 0, 0).toDouble(), point.section(':', 1).toDouble());
    return curve;
}

void expectCurve(const Curve& found, const Curve& typedCurve, const std::string& what) {
    ASSERT_EQ(found.size(), typedCurve.size()) << what;
    for (size_t i = 0; i < found.size(); ++i) {
        // Stored as typed, in the rpm and N m the page showed.
        EXPECT_DOUBLE_EQ(found[i].first, typedCurve[i].first) << what << " point " << i;
        EXPECT_DOUBLE_EQ(found[i].second, typedCurve[i].second) << what << " point " << i;
    }
}

TEST_F(CatalogWindowTest, AMotorEnteredThroughTheWindowsIsFoundByTheSearchWithItsFigures) {
    startMainWindow();  // no catalog yet: the registration it offers is cancelled
    gnUnitSystem = 1;   // Metric
    select(0);
    dialogs.queue([](QDialog& d) { catalog_ui_testing::typeAndOkay(d, "Entered"); });
    action("vseToolNewEntry").trigger();
    dialogs.queue([](QDialog& d) { catalog_ui_testing::typeAndOkay(d, "Entered Motion"); });
    action("mnuDataFunction_1").trigger();
    dialogs.queue([](QDialog& d) {
        child<QRadioButton>(d, "optMotorType_2")->click();  // AC Servo Brushless Motor
        catalog_ui_testing::typeAndOkay(d, "EM Servo");
    });
    action("mnuDataFunction_1").trigger();
    // A new product key opens the motor data entry window on it.
    dialogs.queue([](QDialog& d) { catalog_ui_testing::typeAndOkay(d, "EM-100"); });
    dialogs.queue(enterMotor);
    action("mnuDataFunction_1").trigger();
    ASSERT_EQ(dialogs.seen().back(), "frmMotorDataEntry");
    ASSERT_TRUE(messages.shown().empty());

    const std::vector<QStringList> lines =
        searchLines(folder.path(), "Entered.UDB", "Entered Motion", "EM Servo");
    std::map<std::string, QStringList> found;
    std::map<std::string, Curve> curves;
    for (const QStringList& line : lines) {
        if (line.value(0) == "found" && line.size() == 13) found[line[2].toStdString()] = line;
        if (line.value(0) == "curve" && line.size() == 5)
            curves[line[2].toStdString() + " " + line[3].toStdString()] = curveOf(line[4]);
    }
    ASSERT_EQ(found.size(), 2u) << lines.size() << " lines";
    // Ratings: 90 x (least RMS need 1 N m) / rated + 10 x (least peak need 3 N m) / peak:
    // 90 / 2 + 10 x 3 / 6 = 50 with the 230 V drive, 90 / 2.5 + 10 x 3 / 7.5 = 40 with the 400 V.
    const double ratings[] = {50, 40};
    for (int d = 0; d < 2; ++d) {
        const EnteredDrive& drive = kDrives[d];
        SCOPED_TRACE(drive.name);
        const QStringList& f = found[drive.name];
        ASSERT_EQ(f.size(), 13);
        EXPECT_EQ(f[1], "EM-100");
        EXPECT_DOUBLE_EQ(f[3].toDouble(), QString(drive.rated).toDouble());
        EXPECT_DOUBLE_EQ(f[4].toDouble(), QString(drive.peak).toDouble());
        // 1.5 kg cm2 = 1.5e-4 kg m2; 3000 rpm / 60 = 50 rev/s.
        EXPECT_NEAR(f[5].toDouble(), 1.5e-4, 1e-18);
        EXPECT_DOUBLE_EQ(f[6].toDouble(), 50);
        // Both curves present, and the axis lies under both: 3 N m at 2000 rpm is under the peak
        // curve (4.67 and 5.83 N m there), 1 N m under the continuous one.
        EXPECT_EQ(f.mid(7, 5), QStringList({"1", "1", "1", "1", "1"}));
        EXPECT_NEAR(f[12].toDouble(), ratings[d], 1e-9);
        expectCurve(curves[std::string(drive.name) + " cont"], drive.continuous, "continuous");
        expectCurve(curves[std::string(drive.name) + " peak"], drive.peakCurve, "peak");
    }
}

}  // namespace

}  // namespace entered_motor_search_test
