// The vendor selectors as they open from the design window: at the size they open at and at
// their smallest size each control has its own room and shows its whole text.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/basEnvironment.h"
#include "common/basUnitChoices.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/ui/vendor/frmFESTO_DGE.h"
#include "sizing/ui/vendor/frmShimpo.h"
#include "sizing/vendor/ShimpoReducer.h"
#include "tests/sizing/engine/SystemDataForTests.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/ui/WindowLayout.h"

namespace {

struct LayoutCase {
    const char* name;  // the window class, and the name of its pictures
    std::function<std::unique_ptr<QWidget>()> make;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class VendorWindowLayout : public ::testing::TestWithParam<LayoutCase> {
  protected:
    VendorWindowLayout() {
        gnUnitSystem = 1;
        mSubInitMechanismClipboard();
        gsImagesPath = folder.path() + "Images/";
    }
    ~VendorWindowLayout() override { gnUnitSystem = 0; }

    engine_testing::SystemData system{engine_testing::SystemData::Source::Shipped};
    testing_support::TempProgramFolder folder;
    testing_support::ScriptedMessages messages;
};

TEST_P(VendorWindowLayout, ControlsFitWithoutOverlapOpenedAndAtTheSmallestSize) {
    std::unique_ptr<QWidget> window = GetParam().make();
    window->show();
    EXPECT_EQ(testing_support::layoutFaultsOpenedAndSmallest(*window, GetParam().name),
              std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Windows, VendorWindowLayout,
    ::testing::Values(
        LayoutCase{"frmFESTO_DGE", [] { return std::make_unique<frmFESTO_DGE>(); }},
        LayoutCase{"frmShimpo",
                   [] {
                       return std::make_unique<frmShimpo>(ReducerPlacements{true, true, true});
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
