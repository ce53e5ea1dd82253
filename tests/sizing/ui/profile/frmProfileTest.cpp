/*
 * Runs the shared axis window checks on frmProfile with its expected values.
 */
#include "sizing/ui/profile/frmProfile.h"
#include "tests/sizing/ui/AxisWindowChecks.h"

namespace {

TEST(frmProfile, CaptionTreeEntryCloseBoxAndUnload) {
    testing_support::checkAxisWindow<frmProfile>(AxisWindowKind::Profile, 36, 3);
}

}  // namespace
