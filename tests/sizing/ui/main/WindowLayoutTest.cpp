// Every window of the sizing program, opened as a user opens it over the sample application: at
// the size it opens at and at its smallest size each control has its own room and shows its whole
// text. The vendor selectors have their own table in the vendor window tests, the message, about,
// start-up and progress windows theirs in the tests of their libraries.

#include <gtest/gtest.h>

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "sizing/ui/design/DesignParameterPanel.h"
#include "sizing/ui/frame/AxisWindow.h"
#include "sizing/ui/frame/basScreenControl.h"
#include "tests/sizing/ui/main/MainWindowFixture.h"
#include "tests/support/ui/WindowLayout.h"

using testing_support::child;
using testing_support::MainWindowTest;

namespace {

class SizingWindowLayout;
// Checks a window once it is open.
using Check = std::function<void(QWidget&)>;

struct LayoutCase {
    const char* name;  // the window class, and the name of its pictures
    std::function<void(SizingWindowLayout&, const Check&)> open;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

// A dialog step that checks the dialog and cancels it.
testing_support::DialogScript::Step checkAndCancel(const Check& check) {
    return [check](QDialog& dialog) {
        check(dialog);
        dialog.reject();
    };
}

class SizingWindowLayout : public MainWindowTest, public ::testing::WithParamInterface<LayoutCase> {
  public:
    // The sample application opened from the start dialog.
    void openSample() {
        queueOpenFirstRecentFile();
        start();
        ASSERT_TRUE(messages.shown().empty());
    }
    MDIMain& main() { return *window; }
    // Runs the menu item with the dialog it opens checked and then cancelled.
    void dialogOf(const char* item, const Check& check) {
        openSample();
        dialogs.queue(checkAndCancel(check));
        trigger(item);
        ASSERT_FALSE(dialogs.seen().empty()) << item;
    }
    // The window of the sample's first axis, brought to the front in its frame.
    AxisWindow& axis(AxisWindowKind kind) {
        openSample();
        return MainWindowTest::axis(kind);
    }
    // The parameter area of the first axis's design window, whose commands open dialogs.
    DesignParameterPanel& designPanel() {
        AxisWindow& design = axis(AxisWindowKind::Design);
        return *design.findChild<DesignParameterPanel*>();
    }

    using MainWindowTest::dialogs;
    using MainWindowTest::start;
};

void checkAxis(SizingWindowLayout& t, AxisWindowKind kind, const Check& check) {
    check(t.axis(kind));
}

const LayoutCase kWindows[] = {
    {"MDIMain",
     [](SizingWindowLayout& t, const Check& check) {
         t.openSample();
         check(t.main());
     }},
    {"frmOpenFileList",
     [](SizingWindowLayout& t, const Check& check) {
         t.dialogs.queue(checkAndCancel(check));
         t.start();
     }},
    {"frmAxisDesign", [](SizingWindowLayout& t,
                         const Check& check) { checkAxis(t, AxisWindowKind::Design, check); }},
    {"frmProfile", [](SizingWindowLayout& t,
                      const Check& check) { checkAxis(t, AxisWindowKind::Profile, check); }},
    {"frmSelect", [](SizingWindowLayout& t,
                     const Check& check) { checkAxis(t, AxisWindowKind::Select, check); }},
    {"frmReport", [](SizingWindowLayout& t,
                     const Check& check) { checkAxis(t, AxisWindowKind::Report, check); }},
    {"frmGraphs", [](SizingWindowLayout& t,
                     const Check& check) { checkAxis(t, AxisWindowKind::Graphs, check); }},
    {"frmSelDatabases",
     [](SizingWindowLayout& t, const Check& check) { t.dialogOf("mnuFileFunction_8", check); }},
    {"frmOptions",
     [](SizingWindowLayout& t, const Check& check) { t.dialogOf("mnuFileFunction_9", check); }},
    {"frmAxisControl",
     [](SizingWindowLayout& t, const Check& check) { t.dialogOf("mnuAxisSub_1", check); }},
    {"frmUnits",
     [](SizingWindowLayout& t, const Check& check) { t.dialogOf("mnuUnitsFunction_3", check); }},
    {"frmAnalysis",
     [](SizingWindowLayout& t, const Check& check) {
         DesignParameterPanel& panel = t.designPanel();
         t.dialogs.queue(checkAndCancel(check));
         panel.analyzeAxis();
     }},
    {"frmPickMotor",
     [](SizingWindowLayout& t, const Check& check) {
         DesignParameterPanel& panel = t.designPanel();
         t.dialogs.queue(checkAndCancel(check));
         panel.pickMotorFromCatalog();
     }},
};

TEST_P(SizingWindowLayout, ControlsFitWithoutOverlapOpenedAndAtTheSmallestSize) {
    bool checked = false;
    GetParam().open(*this, [&checked](QWidget& opened) {
        checked = true;
        EXPECT_EQ(testing_support::layoutFaultsOpenedAndSmallest(opened, GetParam().name),
                  std::vector<std::string>{});
    });
    EXPECT_TRUE(checked) << "the window did not open";
}

INSTANTIATE_TEST_SUITE_P(Windows, SizingWindowLayout, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
