#include "sizing/ui/design/frmAxisDesign.h"
#include "tests/sizing/ui/AxisWindowChecks.h"

namespace {

TEST(frmAxisDesign, CaptionTreeEntryCloseBoxAndUnload) {
    testing_support::checkAxisWindow<frmAxisDesign>(AxisWindowKind::Design, 35, 2);
}

}  // namespace
