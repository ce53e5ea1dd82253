// What the windows say about an axis that cannot be sized, met as a user meets it: a segment
// whose velocity changes in no time, and a rotary table with gear that nothing gives a ratio,
// entered through the profile and design windows and then analysed and auto-selected; and Auto
// Select over a list in which every motor fails a test. In English and in German, whose decimal
// comma the typed numbers take.

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "common/basResText.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisChecks.h"
#include "sizing/engine/basMechanismInertia.h"
#include "sizing/engine/basVelocityProfile.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/ui/design/frmAxisDesign.h"
#include "sizing/ui/profile/frmProfile.h"
#include "sizing/ui/select/frmSelect.h"
#include "tests/sizing/ui/main/MainWindowFixture.h"
#include "tests/support/SqlFixture.h"
#include "tests/support/ui/LocaleNumbers.h"
#include "tests/support/ui/Screenshots.h"

namespace axis_check_windows_test {

namespace {

using testing_support::child;

// The check's report as the analysis window shows it, with plain line ends.
std::string shownText(const std::string& report) {
    return QString::fromStdString(report).replace("\r\n", "\n").toStdString();
}

class AxisCheckWindows : public testing_support::MainWindowTest,
                         public ::testing::WithParamInterface<bool> {
  protected:
    // A standard installation, whose access methods are the user's, in the locale of the case.
    void startProgram(bool demo) {
        if (GetParam()) german_.emplace();
        testing_support::createDatabase(folder.file("Quantello.Mdb"),
                                        "UPDATE FunctionalitySettings SET Customization = 0;");
        if (demo)
            queueOpenFirstRecentFile();
        else
            queueNewApplication();
        start();
    }
    const char* locale() const { return GetParam() ? "de" : "en"; }

    // The window of the axis, brought up as the user does before working in it.
    template <typename Window>
    static Window* axisWindowOf(AxisWindowKind kind, int slot) {
        auto* found = qobject_cast<Window*>(axisWindow(kind, slot));
        if (found == nullptr) throw std::runtime_error("no axis window");
        found->parentWidget()->showNormal();
        QCoreApplication::processEvents();
        return found;
    }

    // Clicks the cell and types the keys at once, then Enter, as a user does; false when no
    // editor opened.
    static bool typeInto(QTableWidget* table, int row, int column, const QString& keys) {
        table->scrollToItem(table->item(row, column));
        const QRect cell = table->visualItemRect(table->item(row, column));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QLineEdit* editor = nullptr;
        for (QLineEdit* open : table->viewport()->findChildren<QLineEdit*>())
            if (open->isVisible()) editor = open;
        if (editor == nullptr) return false;
        QTest::keyClicks(editor, testing_support::localNumbers(keys));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        return true;
    }

    // Analyze of the design window: the text the analysis window shows, its picture saved.
    std::string analyze(frmAxisDesign* design, const std::string& picture) {
        std::string shown;
        dialogs.queue([&shown, &picture](QDialog& dialog) {
            shown = child<QPlainTextEdit>(dialog, "txtAnalysis")->toPlainText().toStdString();
            EXPECT_TRUE(testing_support::saveScreenshot(dialog, picture));
            child<QPushButton>(dialog, "cmdClose")->click();
        });
        design->tool("vseToolAnalyze")->trigger();
        return shown;
    }

    // Auto Select over the search results, as the window's tools run it.
    static void autoSelect(frmSelect* select) {
        select->findChild<QAction*>("vseAccessCatalog")->trigger();
        select->findChild<QAction*>("vseToolAutoSelect")->trigger();
    }

  private:
    std::optional<testing_support::GermanLocale> german_;
};

// The sample's X table starts with a ramp from 0 to 0.5 m/s over 25 mm. With the distance
// cleared nothing gives the ramp a time: the velocity would jump, which takes an unbounded
// torque. Analyze names the segment, and Auto Select refuses to search and leaves the motor.
TEST_P(AxisCheckWindows, AVelocityStepIsAnErrorOfTheAxis) {
    startProgram(true);
    auto* profile = axisWindowOf<frmProfile>(AxisWindowKind::Profile, 1);
    auto* design = axisWindowOf<frmAxisDesign>(AxisWindowKind::Design, 1);
    auto* select = axisWindowOf<frmSelect>(AxisWindowKind::Select, 1);
    const std::string motor = msFctGetMotorProductKey(1);
    ASSERT_FALSE(motor.empty());

    // Rows of segment 1: initial and final velocity, duration, acceleration, distance.
    auto* segments = child<QTableWidget>(*profile, "vsfVelProfile");
    ASSERT_TRUE(typeInto(segments, 4, 2, "0"));
    EXPECT_EQ(mnFctGetSegmentCount(1), 4);

    const std::string report =
        "Parameter(s) missing: Segment No.1\n        Duration\n\nThere are 1 error(s).";
    EXPECT_EQ(analyze(design, std::string("frmAnalysis-velocity-step-") + locale()), report);
    std::string check;
    EXPECT_FALSE(mbFctCheckAxis(1, check));
    EXPECT_EQ(shownText(check), report);

    // The selection window judges the axis's motor against nothing: no verdict, no percentages,
    // no curve marks, only the motor's names.
    select->findChild<QAction*>("vseSelectedMotor")->trigger();
    auto* motors = child<QTableWidget>(*select, "vsfMotorList");
    ASSERT_NE(motors->item(0, 3), nullptr);
    EXPECT_EQ(motors->item(0, 3)->text().toStdString(), motor);
    EXPECT_EQ(motors->item(0, 1)->text(), QString());
    for (const char* cell : {"lblData_3", "lblData_4", "lblData_5"})
        EXPECT_EQ(child<QLabel>(*select, cell)->text(), QStringLiteral("-")) << cell;
    for (const char* cell : {"lblData_6", "lblData_7", "lblData_8", "lblData_11"})
        EXPECT_EQ(child<QLabel>(*select, cell)->text(), QString()) << cell;
    for (const char* icon : {"imgResult_0", "imgResult_1"})
        EXPECT_TRUE(child<QLabel>(*select, icon)->pixmap().isNull()) << icon;
    EXPECT_TRUE(testing_support::saveScreenshot(
        *select, std::string("frmSelect-velocity-step-motor-not-judged-") + locale()));

    messages.clear();
    autoSelect(select);
    EXPECT_EQ(messages.codes(), (std::vector<int>{2015}));
    EXPECT_EQ(msFctGetMotorProductKey(1), motor);

    // A duration makes it a ramp again: the axis is correct.
    ASSERT_TRUE(typeInto(segments, 2, 2, "0.2"));
    EXPECT_TRUE(mbFctCheckAxis(1, check));
    EXPECT_EQ(analyze(design, std::string("frmAnalysis-velocity-step-timed-") + locale())
                  .rfind(msFctResText(169), 0),
              0u);
}

// A rotary table with gear appended with nothing entered: no ratio, teeth or diameters give its
// ratio. The design window shows the red cross, Analyze lists the ratio as missing, Auto Select
// refuses to search; once a ratio is typed the tick is green and the axis correct.
TEST_P(AxisCheckWindows, ARotaryTableWithGearWithoutARatioIsIncomplete) {
    startProgram(false);
    auto* profile = axisWindowOf<frmProfile>(AxisWindowKind::Profile, 1);
    auto* design = axisWindowOf<frmAxisDesign>(AxisWindowKind::Design, 1);
    auto* select = axisWindowOf<frmSelect>(AxisWindowKind::Select, 1);

    // A move for the table: 0 to 100 rpm in 0.5 s, back to 0 in 0.5 s.
    auto* segments = child<QTableWidget>(*profile, "vsfVelProfile");
    ASSERT_TRUE(typeInto(segments, 1, 2, "100"));
    ASSERT_TRUE(typeInto(segments, 2, 2, "0.5"));
    ASSERT_TRUE(typeInto(segments, 9, 2, "0.5"));

    design->tool("Loads")->trigger();
    design->tool("Turntable")->trigger();
    design->tool("vseToolAppend")->trigger();
    ASSERT_EQ(design->chainTypes(), std::vector<int>{kRotaryTableWithGear});
    EXPECT_TRUE(design->tool("False")->isVisible());
    EXPECT_FALSE(design->tool("True")->isVisible());
    design->parentWidget()->resize(1000, 720);
    QCoreApplication::processEvents();
    EXPECT_TRUE(testing_support::saveScreenshot(
        *design, std::string("frmAxisDesign-rotary-table-with-gear-no-ratio-") + locale()));

    EXPECT_EQ(
        analyze(design, std::string("frmAnalysis-rotary-table-with-gear-no-ratio-") + locale()),
        "Parameter(s) missing: Mechanism No.1 - Rotary Table w/ Gear\n        Ratio\n\n"
        "There are 1 error(s).");
    messages.clear();
    autoSelect(select);
    EXPECT_EQ(messages.codes(), (std::vector<int>{2015}));
    EXPECT_EQ(msFctGetMotorProductKey(1), "");

    // Row 12 of the mechanism table is the ratio (parameter 11).
    ASSERT_TRUE(typeInto(child<QTableWidget>(*design, "vsfMechanism"), 11, 2, "3"));
    EXPECT_TRUE(mbFctMechanismDataComplete(1, 0));
    EXPECT_TRUE(design->tool("True")->isVisible());
    EXPECT_FALSE(design->tool("False")->isVisible());
    std::string check;
    EXPECT_TRUE(mbFctCheckAxis(1, check));
}

// With a Max. Inertia Factor Warning of 0.01 chosen in the safety factors every motor that
// meets the X table's torques shows "Gearbox ?" (its inertia ratio is above 0.01), and the
// direct drives are too slow for its 3000 rpm: Auto Select lists motors but takes none, and says
// that none matches.
TEST_P(AxisCheckWindows, AutoSelectThatTakesNoMotorSaysSo) {
    startProgram(true);
    auto* select = axisWindowOf<frmSelect>(AxisWindowKind::Select, 1);
    dialogs.queue([](QDialog& dialog) {
        auto* warning = child<QLineEdit>(dialog, "txtData_3");
        QTest::mouseClick(warning, Qt::LeftButton);
        warning->selectAll();
        QTest::keyClicks(warning, testing_support::localNumbers("0.01"));
        child<QPushButton>(dialog, "cmdCommand_0")->click();
    });
    select->findChild<QAction*>("vseToolSafetyFactors")->trigger();
    ASSERT_DOUBLE_EQ(gdMaxInertiaFactorWarning, 0.01);

    messages.clear();
    autoSelect(select);
    ASSERT_EQ(messages.codes(), (std::vector<int>{2016}));
    EXPECT_EQ(messages.shown().front().textNumber, 386);
    auto* motors = child<QTableWidget>(*select, "vsfMotorList");
    ASSERT_NE(motors->item(0, 1), nullptr);
    EXPECT_FALSE(motors->item(0, 1)->text().isEmpty());  // rows listed, each with its verdict
    for (int r = 0; r < motors->rowCount() && motors->item(r, 1); ++r)
        EXPECT_NE(motors->item(r, 1)->text().toStdString(), msFctResText(383)) << "row " << r;
    // No motor was taken: the axis has none, and the overview no longer shows the motor it had
    // but the first listed one, named above it.
    EXPECT_EQ(msFctGetMotorProductKey(1), "");
    EXPECT_EQ(child<QLabel>(*select, "lblMotor")->text(), motors->item(0, 3)->text());
    testing_support::saveScreenshot(*select, std::string("frmSelect-no-motor-taken-") + locale());
}

INSTANTIATE_TEST_SUITE_P(Locales, AxisCheckWindows, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "German" : "English"; });

}  // namespace

}  // namespace axis_check_windows_test
