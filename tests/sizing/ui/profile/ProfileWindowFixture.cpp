/*
 * Builds small test axes and drives a real profile window with synthetic mouse and key events. The
 * constructor saves global settings, opens the database and shows an MDI area; the destructor
 * takes this down again. A test builds its axis, calls open, and only then uses the cell, tool and
 * graph helpers, because they search below the window pointer that open sets.
 */
#include "tests/sizing/ui/profile/ProfileWindowFixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "common/basEnvironment.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/engine/basVelocityProfile.h"
#include "sizing/ui/frame/basScreenControl.h"

namespace profile_testing {

void buildRotaryAxis(int axisID) {
    mSubAddAxis(axisID);
    mSubAppendMechanism(axisID, kGearbox);
    mSubSetMechanismParameterValue(axisID, 0, 2, 4);  // ratio
    mbFctSetLoadType(axisID, kEnteredInertiaLoad);
    // 100 kg cm² is 0.01 kg m²; the ratio of 4 divides it by 4² = 16, giving 6.25e-4 kg m² at the
    // motor.
    mSubSetLoadParameterValue(axisID, 0, 100);  // kg cm²
}

void buildLeadscrewAxis(int axisID, double lead) {
    mSubAddAxis(axisID);
    mSubAppendMechanism(axisID, kLeadscrew);
    mSubSetMechanismParameterValue(axisID, 0, 0, 20);    // diameter, mm
    mSubSetMechanismParameterValue(axisID, 0, 1, 500);   // length, mm
    mSubSetMechanismParameterValue(axisID, 0, 2, 7.85);  // density, g/cm³
    mSubSetMechanismParameterValue(axisID, 0, 3, lead);  // mm per revolution
    mbFctSetLoadType(axisID, kWeightOnlyLoad);
    mSubSetLoadParameterValue(axisID, 0, 50);  // kg
}

// The initializers copy the globals before the body overwrites them, so the destructor can restore
// them.
ProfileWindowTest::ProfileWindowTest()
    : unitSystem_(gnUnitSystem),
      separator_(gsDecimalSeparator),
      jerk_(gbJerkLimitation),
      brake_(gbHoldingBrake) {
    gnUnitSystem = 1;
    gsDecimalSeparator = std::string(1, '.');
    gaRotaryUnits = {-1, -1, -1, 0};
    gaEEUnits.fill(-1);
    gaMetricUnits.fill(-1);
    gsSystemDatabase = folder.file("Quantello.Mdb");
    // The chain stops at the first failing step. A failure is recorded but construction goes on,
    // since fatal assertions cannot be used in a constructor.
    EXPECT_TRUE(mbFctOpenSystemDatabase() && mbFctLoadUnitList() && mbFctLoadConversionFactors() &&
                mbFctLoadParameterSetup());
    gbJerkLimitation = true;
    gbHoldingBrake = true;
    mSubClearAllAxes();
    mSubResetAxisSlots();
    area = std::make_unique<QMdiArea>();
    area->resize(1400, 900);
    area->show();
}

ProfileWindowTest::~ProfileWindowTest() {
    // Deletes the profile window with its area while the axes and the database still exist.
    area.reset();
    mSubClearAllAxes();
    mSubResetAxisSlots();
    mSubCloseSystemDatabase();
    gnUnitSystem = unitSystem_;
    gsDecimalSeparator = separator_;
    gbJerkLimitation = jerk_;
    gbHoldingBrake = brake_;
}

// The loop ends once the slot number reported as free lies above axisID.
frmProfile& ProfileWindowTest::open(int axisID) {
    while (mnFctFindFreeAxisSlot(false) <= axisID) mnFctFindFreeAxisSlot(true);
    window = new frmProfile;
    // The subwindow becomes the parent of the window, so the area deletes it.
    QMdiSubWindow* frame = area->addSubWindow(window);
    axisWindows(AxisWindowKind::Profile)[static_cast<std::size_t>(axisID)] = window;
    window->setTag(QString::number(axisID));
    frame->resize(1300, 850);
    frame->show();
    window->Form_Activate();
    QCoreApplication::processEvents();
    return *window;
}

QString ProfileWindowTest::cell(const char* gridName, int row, int column) {
    const QTableWidgetItem* item = grid(gridName).item(row, column);
    return item ? item->text() : QString();
}

QLineEdit* ProfileWindowTest::clickCell(const char* gridName, int row, int column) {
    // processEvents leaves deferred deletions pending; without this an editor closed earlier could
    // still be found below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTableWidget& table = grid(gridName);
    // The click needs a position inside the viewport, so a row further down must be scrolled into
    // view first.
    table.scrollToItem(table.item(row, column));
    const QRect rect = table.visualItemRect(table.item(row, column));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, rect.center());
    for (QLineEdit* editor : table.viewport()->findChildren<QLineEdit*>()) {
        if (editor->isVisible()) return editor;
    }
    return nullptr;
}

// True says only that an editor opened: a refused entry returns true as well.
bool ProfileWindowTest::enter(const char* gridName, int row, int column, const QString& keys) {
    QLineEdit* editor = clickCell(gridName, row, column);
    if (editor == nullptr) return false;
    QTest::keyClicks(editor, keys);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    return true;
}

bool ProfileWindowTest::chooseUnit(const char* gridName, int row, int column, const QString& unit) {
    clickCell(gridName, row, column);
    QComboBox* units = nullptr;
    for (QComboBox* editor : grid(gridName).viewport()->findChildren<QComboBox*>()) {
        if (editor->isVisible()) units = editor;
    }
    const int index = units == nullptr ? -1 : units->findText(unit);
    if (index < 0) return false;
    units->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so it is
    // emitted by hand.
    emit units->activated(index);
    QCoreApplication::processEvents();
    return true;
}

void ProfileWindowTest::clickTool(const char* key) {
    QAction* action = find<QAction>(key);
    auto* bar = find<QToolBar>("vseVelocityTools");
    // An action without a tool button on the bar is triggered directly.
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        action->trigger();
    }
    QCoreApplication::processEvents();
}

bool ProfileWindowTest::toolChecked(const char* key) { return find<QAction>(key)->isChecked(); }

std::vector<QPointF> ProfileWindowTest::points(const char* graphName) {
    const auto& sets = graph(graphName).sets();
    // Only the first set is returned; a graph without sets gives an empty list.
    return sets.empty() ? std::vector<QPointF>() : sets.front().points;
}

}  // namespace profile_testing
