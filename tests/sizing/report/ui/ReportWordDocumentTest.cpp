#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <filesystem>

#include "platform/Seams.h"
#include "sizing/foundation/CommonDialog.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/foundation/basWordInterface.h"
#include "sizing/report/ui/ReportWordDocument.h"
#include "tests/support/RtfReader.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TempProgramFolder.h"

using testing_support::readRtf;
using testing_support::readTextFile;
using testing_support::RtfItem;

namespace {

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
            return true;
        });
        for (const char* name : {"VelocityGraph.Bmp", "TorqueGraph.Bmp", "PerformanceGraph.Bmp"}) {
            QImage image(64, 32, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            ASSERT_TRUE(image.save(QString::fromStdString(program.file(name)), "BMP"));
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
        gsReportDocument.clear();
    }

    testing_support::TempProgramFolder program;
    testing_support::TempFolder documents;
    testing_support::ScriptedMessages messages;
    ReportDocumentContent content;
    const std::string document = documents.file("Axis 1.Doc");
    std::vector<std::string> opened;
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
}

TEST_F(CreateWordDocumentTest, FailedRebuildLeavesNoDocument) {
    mSubCreateWordDocument(&window, [](ReportDocumentContent&) { return false; });
    EXPECT_EQ(messages.codes(), (std::vector<int>{2022}));
    EXPECT_FALSE(std::filesystem::exists(document));
    EXPECT_TRUE(opened.empty());
}

}  // namespace
