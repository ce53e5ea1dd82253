// The motor table of a new application's design window typed into as a person does: a click on
// the Data cell, keys into the editor that opens, Enter. Whether the application counts as
// changed is what File, Exit and Open ask before they go on.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <vector>

#include "common/basGlobalFunctions.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCopies.h"
#include "sizing/ui/design/frmAxisDesign.h"
#include "tests/sizing/ui/NumberEntry.h"
#include "tests/sizing/ui/main/MainWindowFixture.h"
#include "tests/support/ui/Screenshots.h"

namespace motor_table_entry_test {

namespace {

using testing_support::child;
using testing_support::TypingLocale;

class MotorTableEntry : public testing_support::MainWindowTest,
                        public ::testing::WithParamInterface<TypingLocale> {
  protected:
    // The design window of the new application's axis, its motor on show.
    frmAxisDesign* designWindow() {
        for (QMdiSubWindow* frame : find<QMdiArea>("mdiArea")->subWindowList())
            if (auto* design = qobject_cast<frmAxisDesign*>(frame->widget())) return design;
        return nullptr;
    }

    // Clicks the Data cell of the motor row (as the grid's model counts it) and types the keys
    // at once into the editor that opens, then Enter.
    static void type(QTableWidget* table, int row, const std::vector<int>& keys) {
        table->scrollToItem(table->item(row, 1));
        const QPoint at = table->visualItemRect(table->item(row, 1)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QWidget* editor = table->indexWidget(table->currentIndex());
        ASSERT_NE(qobject_cast<QLineEdit*>(editor), nullptr);
        for (int key : keys) QTest::keyClick(editor, static_cast<Qt::Key>(key));
        QTest::keyClick(editor, Qt::Key_Return);
    }

    static double stored(int row) {
        tParameter parameter;
        mbFctGetMotorParameter(1, row, parameter);
        return parameter.Data;
    }

    testing_support::TypingInLocale locale_{GetParam()};
};

// A cell holding 0 cleared with Backspace and Enter holds 0 still: it shows "0", and the new
// application counts as unchanged (nothing else, such as the profile's brake option, is set
// from the table). Only another value marks it changed.
TEST_P(MotorTableEntry, ACellClearedToTheValueItHoldsShowsItAndChangesNothing) {
    queueNewApplication();
    start();
    frmAxisDesign* design = designWindow();
    ASSERT_NE(design, nullptr);
    ASSERT_TRUE(design->isMotorSelected());
    auto* table = child<QTableWidget>(*design, "vsfMotor");
    ASSERT_EQ(mnFctAxesModified(), 0);

    // The empty Generic motor: every row holds 0.
    tMotor motor;
    const int rows = mnFctGetMotorData(1, motor);
    ASSERT_GT(rows, 0);
    for (int row = 0; row < rows; ++row) {
        SCOPED_TRACE(row);
        ASSERT_EQ(stored(row), 0);
        type(table, row, {Qt::Key_Backspace});
        EXPECT_EQ(table->item(row, 1)->text(), QStringLiteral("0"));
        EXPECT_EQ(stored(row), 0);
        EXPECT_EQ(mnFctAxesModified(), 0);
    }
    // The motor tables whole, which the new application's small window shows in part.
    testing_support::saveScreenshot(*child<QWidget>(*design, "vseMotor"),
                                    std::string("frmAxisDesign-new-motor-cleared") +
                                        (GetParam() == TypingLocale::German ? "-German" : ""));

    // 2.5 in the first row (the maximum speed) is a change.
    type(table, 0,
         {Qt::Key_2, locale_.separator() == "," ? Qt::Key_Comma : Qt::Key_Period, Qt::Key_5});
    EXPECT_EQ(stored(0), 2.5);
    EXPECT_EQ(table->item(0, 1)->text().toStdString(), msFctFormatValue(2.5));
    EXPECT_EQ(mnFctAxesModified(), 1);
    EXPECT_TRUE(messages.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Locales, MotorTableEntry,
                         ::testing::Values(TypingLocale::Machine, TypingLocale::German),
                         testing_support::typingLocaleName);

}  // namespace

}  // namespace motor_table_entry_test
