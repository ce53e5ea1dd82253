#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QWidget>
#include <filesystem>

#include "common/basResText.h"
#include "platform/Seams.h"
#include "sizing/foundation/CommonDialog.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/foundation/basWordInterface.h"
#include "sizing/ui/report/ReportWordDocument.h"
#include "tests/support/RtfReader.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TempProgramFolder.h"

using testing_support::readRtf;
using testing_support::readTextFile;
using testing_support::RtfItem;

namespace {

// A trapezoidal profile drawn as the graph pictures are: 480 x 240 dots on white.
QImage graphPicture() {
    QImage image(480, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::darkBlue, 2));
    painter.drawPolyline(
        QPolygon({QPoint(20, 220), QPoint(140, 40), QPoint(340, 40), QPoint(460, 220)}));
    return image;
}

// The report window's tool as the window calls it: the chosen name from the file dialog, the
// content from the window's rebuild, the document opened through the desktop seam.
class CreateWordDocumentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gsLastDocPath.clear();
        previousDialog_ = setFileDialogRunner([this](CommonDialog& dialog, int) {
            dialog.FileName = document;
            return true;
        });
        previousOpener_ = platform::setUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return desktopOpens;
        });
        for (const char* name : {"VelocityGraph.Bmp", "TorqueGraph.Bmp", "PerformanceGraph.Bmp"}) {
            ASSERT_TRUE(graphPicture().save(QString::fromStdString(program.file(name)), "BMP"));
            content.aPictureFiles.push_back(program.file(name));
        }
        content.sReportCopy = "\r\nAxis 1\r\n  Motor   MX-40\r\n\r\n";
        content.sVelocityCaption = "Velocity";
        content.sTorqueCaption = "Torque";
        window.show();
    }
    void TearDown() override {
        setFileDialogRunner(std::move(previousDialog_));
        platform::setUrlOpener(std::move(previousOpener_));
        gsLastDocPath.clear();
    }

    testing_support::TempProgramFolder program;
    testing_support::TempFolder documents;
    testing_support::ScriptedMessages messages;
    ReportDocumentContent content;
    const std::string document = documents.file("Axis 1.Doc");
    std::vector<std::string> opened;
    bool desktopOpens = true;  // false: the desktop has no program for the document
    QWidget window;

  private:
    FileDialogRunner previousDialog_;
    platform::UrlOpener previousOpener_;
};

TEST_F(CreateWordDocumentTest, WritesAndOpensTheDocument) {
    mSubCreateWordDocument(&window, [this](ReportDocumentContent& built) {
        built = content;
        return true;
    });
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(opened, (std::vector<std::string>{"file://" + document}));
    const auto rtf = readRtf(readTextFile(document));
    EXPECT_EQ(rtf.count(RtfItem::PageBreak), 3);
    EXPECT_EQ(rtf.count(RtfItem::Picture), 3);
    const auto text = rtf.page(1);
    ASSERT_EQ(text.size(), 2u);
    EXPECT_EQ(text[0].text, "Axis 1");
    EXPECT_EQ(text[1].text, "  Motor   MX-40");

    // Left beside the window pictures, to be opened in a word processor.
    const std::filesystem::path sample =
        std::filesystem::path(QUANTELLO_SCREENSHOT_DIR) / "report-word-document.doc";
    std::filesystem::create_directories(sample.parent_path());
    std::filesystem::copy_file(document, sample, std::filesystem::copy_options::overwrite_existing);
}

// Without a word processor on the desktop the complete document is kept, and one warning says
// that it was saved, where, and that no program could open it.
TEST_F(CreateWordDocumentTest, WithoutAWordProcessorSaysWhereTheSavedDocumentIs) {
    desktopOpens = false;
    mSubCreateWordDocument(&window, [this](ReportDocumentContent& built) {
        built = content;
        return true;
    });
    EXPECT_EQ(opened, (std::vector<std::string>{"file://" + document}));
    ASSERT_EQ(messages.shown().size(), 1u);
    const platform::MessageRequest& shown = messages.shown()[0];
    EXPECT_EQ(shown.level, platform::kLevelWarning);
    EXPECT_EQ(shown.textNumber, 594);
    EXPECT_EQ(shown.text.find("Word for Windows"), std::string::npos);
    const std::string tail = msFctResText(594) + "\r\n\r\n" + document;
    ASSERT_GE(shown.text.size(), tail.size());
    EXPECT_EQ(shown.text.substr(shown.text.size() - tail.size()), tail);
    EXPECT_EQ(readRtf(readTextFile(document)).count(RtfItem::Picture), 3);
}

TEST_F(CreateWordDocumentTest, FailedRebuildLeavesNoDocument) {
    mSubCreateWordDocument(&window, [](ReportDocumentContent&) { return false; });
    EXPECT_EQ(messages.codes(), (std::vector<int>{2022}));
    EXPECT_FALSE(std::filesystem::exists(document));
    EXPECT_TRUE(opened.empty());
}

}  // namespace
