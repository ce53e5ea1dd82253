// A box that selects its whole text as it takes the focus, driven as a person does: the keys
// come right after the click or the Tab that brought the focus, with no wait between them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <functional>

#include "common/ui/FormHelpers.h"
#include "tests/support/ui/Screenshots.h"

namespace whole_text_on_focus_test {

namespace {

// A window with a button holding the focus and, beside it, a box showing "3000".
class WholeTextOnFocus : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* layout = new QHBoxLayout(&window);
        other = new QPushButton("Other", &window);
        box = new QLineEdit("3000", &window);
        box->setMinimumWidth(200);
        layout->addWidget(other);
        layout->addWidget(box);
        selectWholeTextOnFocus(*box);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        other->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(other->hasFocus());
    }

    QWidget window;
    QPushButton* other = nullptr;
    QLineEdit* box = nullptr;
};

struct Arrival {
    const char* name;
    std::function<void(QPushButton& other, QLineEdit& box)> focus;
};

void PrintTo(const Arrival& c, std::ostream* os) { *os << c.name; }

class FocusArrivals : public WholeTextOnFocus, public ::testing::WithParamInterface<Arrival> {};

const Arrival kArrivals[] = {
    {"Tab", [](QPushButton& other, QLineEdit&) { QTest::keyClick(&other, Qt::Key_Tab); }},
    {"ClickInTheMiddle",
     [](QPushButton&, QLineEdit& box) { QTest::mouseClick(&box, Qt::LeftButton); }},
    {"ClickBeforeTheText",
     [](QPushButton&, QLineEdit& box) {
         QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(1, box.height() / 2));
     }},
    // The program hands the box the focus, as a window does when it opens on the box.
    {"GivenByTheProgram", [](QPushButton&, QLineEdit& box) { box.setFocus(); }},
};

TEST_P(FocusArrivals, SelectTheWholeTextSoTheKeysTypedAtOnceReplaceIt) {
    GetParam().focus(*other, *box);
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText().toStdString(), "3000");
    QTest::keyClicks(box, "500");
    EXPECT_EQ(box->text().toStdString(), "500");
}

INSTANTIATE_TEST_SUITE_P(Ways, FocusArrivals, ::testing::ValuesIn(kArrivals),
                         [](const ::testing::TestParamInfo<Arrival>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(WholeTextOnFocus, AClickIntoTheFocusedBoxPlacesTheCursor) {
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_EQ(box->selectedText().toStdString(), "3000");
    testing_support::saveScreenshot(window, "WholeTextOnFocus-clicked-in");
    // The second click, before the text: the cursor goes there and nothing stays selected.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(1, box->height() / 2));
    EXPECT_FALSE(box->hasSelectedText());
    EXPECT_EQ(box->cursorPosition(), 0);
    QTest::keyClicks(box, "1");
    EXPECT_EQ(box->text().toStdString(), "13000");
    // And a third does not select either.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(1, box->height() / 2));
    EXPECT_FALSE(box->hasSelectedText());
}

TEST_F(WholeTextOnFocus, TheFocusingClickThatDragsKeepsWhatItSelected) {
    // The first point at which a click puts the cursor after the second character: a drag from
    // before the text to there selects the first two.
    QPoint past(0, box->height() / 2);
    while (past.x() < box->width() && box->cursorPositionAt(past) < 2) past.rx()++;
    ASSERT_EQ(box->cursorPositionAt(past), 2);
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, QPoint(1, past.y()));
    ASSERT_TRUE(box->hasFocus());
    QMouseEvent drag(QEvent::MouseMove, past, box->mapToGlobal(past), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(box, &drag);
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, past);
    EXPECT_EQ(box->selectedText().toStdString(), "30");
    QTest::keyClicks(box, "5");
    EXPECT_EQ(box->text().toStdString(), "500");
}

TEST_F(WholeTextOnFocus, AClosingContextMenuLeavesTheUsersSelection) {
    QTest::mouseClick(box, Qt::LeftButton);
    box->setSelection(0, 2);
    // A context menu takes the focus while it is open and gives it back as it closes.
    QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(box, &out);
    QFocusEvent in(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(box, &in);
    EXPECT_EQ(box->selectedText().toStdString(), "30");
}

}  // namespace

}  // namespace whole_text_on_focus_test
