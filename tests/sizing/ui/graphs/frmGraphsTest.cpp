/*
 * Runs the shared axis window checks on the performance curves window, frmGraphs.
 */
#include "sizing/ui/graphs/frmGraphs.h"
#include "tests/sizing/ui/AxisWindowChecks.h"

namespace {

TEST(frmGraphs, CaptionTreeEntryCloseBoxAndUnload) {
    testing_support::checkAxisWindow<frmGraphs>(AxisWindowKind::Graphs, 413, 6);
}

}  // namespace
