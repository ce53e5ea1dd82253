// Every window of the catalog program, opened as a user opens it over the sample catalog: at the
// size it opens at and at its smallest size each control has its own room and shows its whole
// text.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <string>
#include <vector>

#include "catalog/data/basCatalogFiles.h"
#include "tests/catalog/ui/CatalogWindowFixture.h"
#include "tests/support/ui/WindowLayout.h"

namespace window_layout_test {

using catalog_ui_testing::CatalogWindowTest;
using testing_support::child;

namespace {

constexpr const char* kSample = "SampleMotors.UDB";

class CatalogWindowLayout;
// Checks a window once it is open.
using Check = std::function<void(QWidget&)>;

struct LayoutCase {
    const char* name;  // the window class, and the name of its pictures
    std::function<void(CatalogWindowLayout&, const Check&)> open;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class CatalogWindowLayout : public CatalogWindowTest,
                            public ::testing::WithParamInterface<LayoutCase> {
  public:
    void SetUp() override {
        mSubRegisterDatabaseFile(kSample);
        startMainWindow();
        ASSERT_TRUE(messages.shown().empty());
    }

    using CatalogWindowTest::dialogs;
    using CatalogWindowTest::select;

    MDIMain& main() { return *window; }
    // Runs the menu or tool item with the dialog it opens checked and then cancelled.
    void dialogOf(const char* item, const Check& check) {
        dialogs.queue([check](QDialog& dialog) {
            check(dialog);
            dialog.reject();
        });
        action(item).trigger();
        ASSERT_FALSE(dialogs.seen().empty()) << item;
    }
    // Selects a tree item by its label.
    void choose(const std::string& label) {
        const int at = position(label);
        ASSERT_GT(at, 0) << label;
        select(at);
    }
    // Views the tree item in its form, as Data, View does, and checks the form.
    void form(const std::string& label, const Check& check) {
        choose(label);
        action("mnuDataFunction_4").trigger();
        QApplication::processEvents();
        QMdiSubWindow* active = child<QMdiArea>(*window, "mdiArea")->currentSubWindow();
        ASSERT_NE(active, nullptr) << label;
        check(*active->widget());
    }
};

const LayoutCase kWindows[] = {
    {"Motalog-MDIMain", [](CatalogWindowLayout& t, const Check& check) { check(t.main()); }},
    {"Motalog-frmOverview",
     [](CatalogWindowLayout& t, const Check& check) { t.form("AX Servo (8)", check); }},
    {"Motalog-frmDatasheet",
     [](CatalogWindowLayout& t, const Check& check) { t.form("AX-010", check); }},
    {"Motalog-frmSelDatabases",
     [](CatalogWindowLayout& t, const Check& check) { t.dialogOf("mnuFileFunction_0", check); }},
    {"Motalog-frmNewDatabase",
     [](CatalogWindowLayout& t, const Check& check) {
         t.select(0);
         t.dialogOf("vseToolNewEntry", check);
     }},
    {"Motalog-frmMotorFamily",
     [](CatalogWindowLayout& t, const Check& check) {
         t.choose("Sample Arcturus Motion (3)");
         t.dialogOf("mnuDataFunction_1", check);
     }},
    {"Motalog-frmMotorDataEntry",
     [](CatalogWindowLayout& t, const Check& check) { t.dialogOf("mnuDataFunction_0", check); }},
    {"Motalog-frmCopyPerformance",
     [](CatalogWindowLayout& t, const Check& check) {
         t.dialogOf("mnuDataFunction_0", [&t, check](QWidget& entry) {
             child<QTabWidget>(entry, "tabMotorData")->setCurrentIndex(4);
             t.dialogs.queue([check](QDialog& copy) {
                 check(copy);
                 copy.reject();
             });
             child<QPushButton>(entry, "vseCopyPerformance")->click();
         });
     }},
    {"Motalog-frmUnits",
     [](CatalogWindowLayout& t, const Check& check) { t.dialogOf("mnuUnitsFunction_3", check); }},
};

TEST_P(CatalogWindowLayout, ControlsFitWithoutOverlapOpenedAndAtTheSmallestSize) {
    bool checked = false;
    GetParam().open(*this, [&checked](QWidget& opened) {
        checked = true;
        EXPECT_EQ(testing_support::layoutFaultsOpenedAndSmallest(opened, GetParam().name),
                  std::vector<std::string>{});
    });
    EXPECT_TRUE(checked) << "the window did not open";
}

INSTANTIATE_TEST_SUITE_P(Windows, CatalogWindowLayout, ::testing::ValuesIn(kWindows),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace

}  // namespace window_layout_test
