// The order of the report's sections, on the sample application's lift (axis 2: two mechanisms,
// a holding brake, an inclined mounting and S-curve ramps).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/basEnvironment.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "sizing/appfile/basDatabaseAccess.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/report/ReportBuilder.h"
#include "tests/sizing/report/SampleReportFixture.h"

namespace {

using ReportBuildOrder = SampleReportFixture;

// Only the relative order counts here: other text may stand between two pieces, but a piece that
// comes before its predecessor fails.
TEST_F(ReportBuildOrder, SectionsFollowOneAnotherInTheirOrder) {
    ASSERT_TRUE(mbFctReadApplicationFile(programFile("Demo.Dat")));
    const std::string text = buildReport(2);
    // The leading blanks belong to the pieces: two of them mark a heading, six a segment line, so
    // the same words elsewhere in a row do not match by chance.
    const std::vector<std::string> order = {"Motor sizing report prepared with Quantello Pro",
                                            "Date : 03-07-2026",
                                            "File : ",
                                            "Axis : 2 - Z lift",
                                            "  Selected Motor :",
                                            "  Motor Performance :",
                                            "Note:",
                                            "This is a non-horizontal application.",
                                            "  Motor Load Data :",
                                            "  System Data (incl. Rotor Inertia) :",
                                            "  Drive/Amplifier & Power Supply Selection Data :",
                                            "  Mechanism No. 1 : Brake",
                                            "  Mechanism No. 2 : Leadscrew",
                                            "  Load Parameters :",
                                            "  S-Curve :",
                                            "  Velocity Profile :",
                                            "      Segment No. 1",
                                            "This software package is made available"};
    // The search position only moves forward. If "Note:" is found at offset 500, the next piece is
    // looked for from 505 on, so an earlier copy of it is not accepted.
    std::size_t from = 0;
    for (const std::string& piece : order) {
        const std::size_t at = text.find(piece, from);
        // This has to stop the test: npos plus the piece's length would wrap round to a small
        // offset, and the search would start again near the top.
        ASSERT_NE(at, std::string::npos) << piece;
        from = at + piece.size();
    }
    // The lift was entered segment by segment: no quick setup section.
    EXPECT_EQ(text.find("Quick Setup Data :"), std::string::npos);
}

// Were the second build appended to the first, its text would hold the report twice and the
// comparison would fail.
TEST_F(ReportBuildOrder, EveryBuildStartsTheCopyAfresh) {
    ASSERT_TRUE(mbFctReadApplicationFile(programFile("Demo.Dat")));
    const std::string first = buildReport(1);
    const std::string second = buildReport(1);
    EXPECT_EQ(first, second);
    // The text colour is the report's own again after the red lines.
    EXPECT_EQ(gnReportTextColor, 0);
}

// The performance notes come from a fresh comparison of the axis motor, made while the report is
// built.
TEST_F(ReportBuildOrder, PerformanceNotesComeFromAFreshComparison) {
    // The heading and the note are searched as one string joined by CR LF, so the note must be the
    // line directly below the heading.
    ASSERT_TRUE(mbFctReadApplicationFile(programFile("Demo.Dat")));
    const std::string text = buildReport(1);
    EXPECT_NE(text.find("  Motor Performance :\r\n  Selected motor meets all requirements.\r\n"),
              std::string::npos);
    // The count is asserted before front() is used, since front() needs at least one entry.
    const FoundMotorList compared = reportComparison(1);
    ASSERT_EQ(foundMotorCount(compared), 1);
    EXPECT_EQ(compared.front().ProductKey, "CS-60-04");
    EXPECT_TRUE(compared.front().BrakeOK);
}

// No application file is read in this test, and axis 7 is asked for. The pieces looked for run
// from the head to the closing advice, so a build that broke off at the unknown axis would fail.
TEST_F(ReportBuildOrder, AnAxisThatIsNotThereStillGetsItsWholeText) {
    const std::string text = buildReport(7);
    EXPECT_NE(text.find("Axis : 7"), std::string::npos);
    EXPECT_NE(text.find("Manufacturer                            N/A"), std::string::npos);
    EXPECT_NE(text.find("  Load Parameters :"), std::string::npos);
    EXPECT_NE(text.find("Consult a qualified representative"), std::string::npos);
}

}  // namespace
