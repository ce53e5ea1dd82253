/*
 * Puts frmSelect through the shared axis window checks as the Select kind.
 */
#include "sizing/ui/select/frmSelect.h"
#include "tests/sizing/ui/AxisWindowChecks.h"

namespace {

TEST(frmSelect, CaptionTreeEntryCloseBoxAndUnload) {
    testing_support::checkAxisWindow<frmSelect>(AxisWindowKind::Select, 329, 4);
}

}  // namespace
