#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <algorithm>
#include <string>

#include "common/basResText.h"
#include "common/ui/PagedDocument.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/report/ReportLineWriter.h"
#include "sizing/ui/report/ReportGraphPages.h"
#include "sizing/ui/report/ReportPages.h"
#include "tests/support/TempProgramFolder.h"

namespace {

// The pictures' left edge as the report places them: the left of a 9000 twips wide header
// picture centred between 720 and the right margin, 720 + (12240 - 720 - 540) / 2 - 4500.
constexpr double kPictureLeft = 1710.0;

TEST(ReportGraphCaptions, TitleOrAxisNumberThenTheGraphsName) {
    mSubClearAllAxes();
    mSubAddAxis(3);
    ReportGraphCaptions captions = reportGraphCaptions(3);
    EXPECT_EQ(captions.velocity, msFctResText(204) + " 3 - " + msFctResText(250));
    EXPECT_EQ(captions.velocity, "Axis # 3 - Velocity Graph");
    EXPECT_EQ(captions.torque, "Axis # 3 - Torque Graph");
    mSubSetAxisDescription(3, "Lift");
    captions = reportGraphCaptions(3);
    EXPECT_EQ(captions.velocity, "Lift - Velocity Graph");
    EXPECT_EQ(captions.torque, "Lift - Torque Graph");
    mSubClearAllAxes();
}

TEST(ReportGraphFiles, ThreeFixedPicturesInTheProgramFolder) {
    testing_support::TempProgramFolder folder;
    EXPECT_EQ(
        maFctReportGraphFiles(),
        (std::vector<std::string>{folder.file("VelocityGraph.png"), folder.file("TorqueGraph.png"),
                                  folder.file("PerformanceGraph.png")}));
    // 9000 x 4995 twips at 120 dots per inch: 750 x 416.25 dots.
    EXPECT_EQ(reportGraphPictureDots(), QSize(750, 416));
}

TEST(ReportPaper, AFullWrappedLineFitsBetweenTheMargins) {
    const PageSetup setup = reportPageSetup();
    const double width = setup.width - setup.left - setup.right;
    // 12240 - 1650 - 540 = 10050 twips; a fixed-pitch character of 10 points is 120 twips wide,
    // so 80 of them take 9600.
    EXPECT_DOUBLE_EQ(width, 10050.0);
    // Larger sizes than the options offer (8 and 10) wrap on the page rather than being cut.
    for (const int size : {8, 10, 12}) {
        ReportLineStyle style;
        style.pointSize = size;
        const int characters = mnFctReportWrapWidth(size);
        const QString line(characters, 'M');
        EXPECT_LE(PagedDocument::textWidth(line, reportPageFont(style)), width) << size;
    }
}

class ReportGraphPagesTest : public ::testing::Test {
  protected:
    ReportGraphPagesTest() {
        gnReportFontSize = 10;
        for (int kind = 0; kind < kReportGraphPictures; ++kind) writePicture(kind);
        std::string line = "Last line of the text";
        writer.mSubWriteReportLine(0, line, 0, kReportLineOutput);
    }
    static void writePicture(int kind) {
        QImage picture(reportGraphPictureDots(), QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(kind * 100, 200, 200));
        ASSERT_TRUE(picture.save(QString::fromStdString(msFctReportGraphFile(kind))));
    }

    const ReportGraphCaptions captions{"Lift - Velocity Graph", "Lift - Torque Graph"};
    testing_support::TempProgramFolder folder;
    PagedDocument document{reportPageSetup()};
    ReportPageTarget target{document};
    ReportLineWriter writer{target};
};

TEST_F(ReportGraphPagesTest, TwoPagesWithTheCaptionedTimeGraphsThenTheTorqueSpeedGraph) {
    const std::string copyBefore = writer.reportCopy();
    ASSERT_EQ(document.pageCount(), 1);
    EXPECT_TRUE(mbFctPlaceGraphPages(document, writer, kPictureLeft, captions));
    ASSERT_EQ(document.pageCount(), 3);

    // Only the empty line reaches the plain-text copy; the captions are for the pages.
    EXPECT_EQ(writer.reportCopy(), copyBefore + "\r\n");

    const std::vector<PageItem>& times = document.items(1);
    ASSERT_EQ(times.size(), 5u);
    EXPECT_EQ(times[0].kind, PageItem::Kind::Text);
    EXPECT_TRUE(times[0].text.isEmpty());
    EXPECT_EQ(times[1].text, QStringLiteral("Lift - Velocity Graph"));
    EXPECT_TRUE(times[1].font.bold);
    // The velocity picture 450 below the top margin, 1440 + 450 = 1890, or right below its
    // caption where the empty line and the caption reach further: a line of each one's font,
    // which differ where the face's bold cut is taller than its regular one.
    const double line = PagedDocument::lineSpacing(times[1].font);
    const double velocityTop =
        std::max(1890.0, 1440.0 + PagedDocument::lineSpacing(times[0].font) + line);
    EXPECT_EQ(times[2].kind, PageItem::Kind::Picture);
    EXPECT_EQ(times[2].box, QRectF(kPictureLeft, velocityTop, 9000.0, 4995.0));
    EXPECT_EQ(times[2].picture.pixelColor(0, 0).rgb(), QColor::fromHsv(0, 200, 200).rgb());
    // The torque caption 450 below the picture, its picture 450 below the caption's top (or
    // right below the caption).
    const double torqueCaptionTop = velocityTop + 4995.0 + 450.0;
    EXPECT_EQ(times[3].text, QStringLiteral("Lift - Torque Graph"));
    EXPECT_TRUE(times[3].font.bold);
    EXPECT_DOUBLE_EQ(times[3].box.top(), torqueCaptionTop);
    const double torqueTop = torqueCaptionTop + std::max(450.0, line);
    EXPECT_EQ(times[4].box, QRectF(kPictureLeft, torqueTop, 9000.0, 4995.0));
    EXPECT_EQ(times[4].picture.pixelColor(0, 0).rgb(), QColor::fromHsv(100, 200, 200).rgb());
    // Both pictures stand clear of the bottom margin: about 1890 + 2 x (4995 + 450) = 12780,
    // below 15840 - 1440.
    EXPECT_LE(times[4].box.bottom(), 15840.0 - 1440.0);

    // The torque/speed picture alone, 400 below the top margin.
    const std::vector<PageItem>& performance = document.items(2);
    ASSERT_EQ(performance.size(), 1u);
    EXPECT_EQ(performance[0].box, QRectF(kPictureLeft, 1840.0, 9000.0, 4995.0));
    EXPECT_EQ(performance[0].picture.pixelColor(0, 0).rgb(), QColor::fromHsv(200, 200, 200).rgb());
}

TEST_F(ReportGraphPagesTest, APictureThatCannotBeReadLeavesItsPlaceEmpty) {
    ASSERT_TRUE(QFile::remove(QString::fromStdString(msFctReportGraphFile(kTorqueGraphPicture))));
    EXPECT_FALSE(mbFctPlaceGraphPages(document, writer, kPictureLeft, captions));
    ASSERT_EQ(document.pageCount(), 3);
    // Empty line, velocity caption and picture, torque caption; no torque picture.
    EXPECT_EQ(document.items(1).size(), 4u);
    EXPECT_EQ(document.items(2).size(), 1u);
}

}  // namespace
