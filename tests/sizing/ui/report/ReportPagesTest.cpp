#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "common/basResText.h"
#include "common/ui/PagePreview.h"
#include "common/ui/PagedDocument.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/report/ReportLineWriter.h"
#include "sizing/report/ReportSections.h"
#include "sizing/ui/report/ReportPages.h"
#include "tests/support/ui/Screenshots.h"

namespace {

// 96 dots per inch: 3780 dots per metre is 96.012 dots per inch.
constexpr int kScreenDotsPerMeter = 3780;

// A header picture of 384 x 72 dots, about 5760 x 1080 twips: low enough for the six opening
// lines to pass below its rule.
QImage headerPicture() {
    QImage picture(384, 72, QImage::Format_RGB32);
    picture.fill(QColor(0, 70, 140));
    picture.setDotsPerMeterX(kScreenDotsPerMeter);
    picture.setDotsPerMeterY(kScreenDotsPerMeter);
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Header"));
    return picture;
}

class ReportPagesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gnReportFontSize = 10;
        gnReportTextColor = 0;
        mSubSetReportPageTexts(document);
        mSubPlaceHeaderPicture(document, picture);
        writer.mSubWritePageHeader();
    }
    void TearDown() override {
        gnReportFontSize = 10;
        gnReportTextColor = 0;
    }
    void write(int column, std::string text, int mode) {
        writer.mSubWriteReportLine(column, text, 0, mode);
    }

    QImage picture = headerPicture();
    PagedDocument document;  // Letter, 1440 twips margins
    ReportPageTarget target{document};
    ReportLineWriter writer{target};
};

TEST(ReportPictureSize, DotsBecomeTwipsAtThePicturesResolution) {
    const QSizeF size = reportPictureSize(headerPicture());
    // 384 dots / 96.012 dots per inch * 1440 = 5759.3 twips; 72 dots: 1079.9 twips.
    EXPECT_NEAR(size.width(), 5759.3, 0.1);
    EXPECT_NEAR(size.height(), 1079.9, 0.1);
}

TEST(ReportColor, RedIsTheLowByte) {
    EXPECT_EQ(reportColor(255), QColor(255, 0, 0));
    EXPECT_EQ(reportColor(0x800000), QColor(0, 0, 128));
    EXPECT_EQ(reportColor(0x00FF00), QColor(0, 255, 0));
}

TEST_F(ReportPagesTest, HeaderPictureAndRuleStandOnTheFirstPageAboveTheOpeningLines) {
    const QSizeF size = reportPictureSize(picture);
    const std::vector<PageItem>& first = document.items(0);
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(first[0].kind, PageItem::Kind::Picture);
    // Centred between 720 and the right margin: 720 + (12240 - 720 - 1440) / 2 - w / 2.
    EXPECT_DOUBLE_EQ(first[0].box.left(), 720.0 + 5040.0 - size.width() / 2.0);
    EXPECT_DOUBLE_EQ(first[0].box.top(), 1440.0);
    EXPECT_DOUBLE_EQ(first[0].box.width(), size.width());
    EXPECT_DOUBLE_EQ(first[0].box.height(), size.height());
    EXPECT_EQ(first[1].kind, PageItem::Kind::Rule);
    const double ruleY = 1440.0 + size.height() + 100.0;
    EXPECT_EQ(first[1].box.topLeft(), QPointF(1600.0, ruleY));
    // 12240 - 1440 + 50.
    EXPECT_EQ(first[1].box.bottomRight(), QPointF(10850.0, ruleY));

    // The six empty opening lines reach past the rule, so the notice stands below it.
    ASSERT_EQ(first.size(), 2u + 8u);
    const PageItem& notice = first[2 + 6];
    EXPECT_EQ(notice.text.toStdString(), msFctResText(298));
    EXPECT_GT(notice.box.top(), ruleY);
    // Report text starts at its own margin.
    EXPECT_DOUBLE_EQ(notice.box.left(), 1650.0);
}

TEST_F(ReportPagesTest, LinesAreFixedPitchParagraphsInTheirOwnLook) {
    gnReportFontSize = 8;
    gnReportTextColor = 0x800000;
    writer.setLineBold(true);
    write(0, "Selected motor", kReportLineAdd);
    write(46, "X1", kReportLineOutput);
    std::string warning = "The motor runs hot.";
    writer.mSubWriteWrappedText(warning, 255, false);

    const std::vector<PageItem>& first = document.items(0);
    const PageItem& motor = first[first.size() - 2];
    EXPECT_EQ(motor.text, QStringLiteral("Selected motor") + QString(32, ' ') + "X1");
    EXPECT_TRUE(motor.font.bold);
    EXPECT_FALSE(motor.font.italic);
    EXPECT_FALSE(motor.font.underline);
    EXPECT_TRUE(motor.font.fixedPitch);
    EXPECT_EQ(motor.font.family, QStringLiteral("Courier New"));
    EXPECT_DOUBLE_EQ(motor.font.pointSize, 8.0);
    EXPECT_EQ(motor.font.colour, QColor(0, 0, 128));
    // In the face really drawn, whatever faces the machine has, narrow, wide, digit and blank
    // characters take the same room, so the columns padded with blanks line up.
    const double narrow = PagedDocument::textWidth(QStringLiteral("iiii"), motor.font);
    EXPECT_GT(narrow, 0);
    for (const char* text : {"MMMM", "0000", "    ", "...."})
        EXPECT_DOUBLE_EQ(PagedDocument::textWidth(QString::fromLatin1(text), motor.font), narrow)
            << '"' << text << '"';

    const PageItem& note = first.back();
    EXPECT_EQ(note.text, QStringLiteral("The motor runs hot."));
    EXPECT_FALSE(note.font.bold);
    EXPECT_EQ(note.font.colour, QColor(255, 0, 0));
}

TEST_F(ReportPagesTest, AHeadingWithRoomForItselfAloneStartsTheNextPage) {
    const double line = PagedDocument::lineSpacing(reportPageFont(ReportLineStyle{}));
    const double bottom = document.setup().height - document.setup().bottom;
    // Lines until the page has room for one more line but not for two.
    int written = 0;
    while (document.y() + 2 * line <= bottom)
        write(6, "Row " + std::to_string(++written), kReportLineOutput);
    ASSERT_EQ(document.pageCount(), 1);
    ASSERT_LE(document.y() + line, bottom);
    writeHeading(writer, 273);
    writeValueRow(writer, 188, "1", "N·m");
    ASSERT_EQ(document.pageCount(), 2);
    EXPECT_EQ(document.items(0).back().text.trimmed().toStdString(),
              "Row " + std::to_string(written));
    ASSERT_EQ(document.items(1).size(), 2u);
    EXPECT_EQ(document.items(1)[0].text.toStdString(), "  " + msFctResText(273));
    EXPECT_DOUBLE_EQ(document.items(1)[0].box.top(), document.setup().top);
    EXPECT_TRUE(document.items(1)[1].text.trimmed().startsWith("Peak Torque"));
}

TEST_F(ReportPagesTest, AnOrdinaryLineFillsThePageToItsLastLine) {
    const double line = PagedDocument::lineSpacing(reportPageFont(ReportLineStyle{}));
    const double bottom = document.setup().height - document.setup().bottom;
    while (document.y() + 2 * line <= bottom) write(6, "Row", kReportLineOutput);
    writeValueRow(writer, 188, "1", "N·m");
    EXPECT_EQ(document.pageCount(), 1);
    EXPECT_TRUE(document.items(0).back().text.trimmed().startsWith("Peak Torque"));
}

TEST_F(ReportPagesTest, EveryPageCarriesThePageNumberAndTheVersion) {
    for (int i = 0; i < 150; ++i) write(2, "Line " + std::to_string(i + 1), kReportLineOutput);
    ASSERT_GE(document.pageCount(), 3);
    // Text lines of later pages keep the report's text margin.
    EXPECT_DOUBLE_EQ(document.items(2).front().box.left(), 1650.0);
    const std::vector<PageItem> third = document.runningItems(2);
    ASSERT_EQ(third.size(), 3u);
    EXPECT_EQ(third[0].text, QStringLiteral("Quantello Report Generator"));
    EXPECT_EQ(third[1].text, QStringLiteral("Page 3"));
    EXPECT_EQ(third[1].align, PageAlign::Right);
    EXPECT_EQ(third[2].text.toStdString(), "Quantello Report Generator - " + msFctResText(26));

    PagePreview preview;
    preview.resize(700, 900);
    preview.setDocument(document);
    EXPECT_TRUE(testing_support::saveScreenshot(preview, "report-lines-page-1"));
}

}  // namespace
