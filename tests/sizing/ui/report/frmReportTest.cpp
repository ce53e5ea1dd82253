#include "sizing/ui/report/frmReport.h"
#include "tests/sizing/ui/AxisWindowChecks.h"

namespace {

TEST(frmReport, CaptionTreeEntryCloseBoxAndUnload) {
    testing_support::checkAxisWindow<frmReport>(AxisWindowKind::Report, 37, 5);
}

}  // namespace
