/*
 * Runs the report export command from the file dialog to the opened document and reads the written
 * RTF back to check its pages, captions and pictures. The fixture replaces the file dialog and the
 * desktop opener with lambdas that count or record their calls, and hands the report content over
 * through the rebuild callback. A test first queues a file name with choose(), then calls
 * exportWith(), then looks at written(), the messages and the counters. The counters show how far
 * a command got before it ended. The replaced hooks are global, so they are put back after each
 * test.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <deque>
#include <filesystem>

#include "common/basEnvironment.h"
#include "common/basResText.h"
#include "platform/Seams.h"
#include "sizing/foundation/CommonDialog.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/foundation/basWordInterface.h"
#include "sizing/report/ReportDocumentExport.h"
#include "tests/support/RtfReader.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TempProgramFolder.h"

using testing_support::readRtf;
using testing_support::readTextFile;
using testing_support::RtfContent;
using testing_support::RtfItem;
using testing_support::ScriptedMessages;
using testing_support::TempFolder;
using testing_support::TempProgramFolder;
using testing_support::writeTextFile;

namespace {

// A report copy as the line writer leaves it: CR LF after every line, an empty line at the
// end, columns of blanks, braces, a backslash and a degree sign to survive the document.
const std::string kReportCopy =
    "\r\n"
    "12-17-2026\r\n"
    "Application File: C:\\Jobs\\Line {4}.Dat\r\n"
    "\r\n"
    "  Selected Motor\r\n"
    "      Rated Torque                          2.39       N\xC2\xB7m\r\n"
    "      Ambient Temperature                   40         \xC2\xB0"
    "C\r\n"
    "\r\n";
// The lines of kReportCopy without the empty one at each end: eight lines become six, and the
// empty line in the middle stays at index 2. The last literal is split before "C" because C is a
// hex digit and would otherwise be read as part of the escape \xB0.
const std::vector<std::string> kReportLines = {
    "12-17-2026",
    "Application File: C:\\Jobs\\Line {4}.Dat",
    "",
    "  Selected Motor",
    "      Rated Torque                          2.39       N\xC2\xB7m",
    "      Ambient Temperature                   40         \xC2\xB0"
    "C"};

// The three graph pictures: distinct sizes and colours so each is known again in the document.
struct FixturePicture {
    // File name inside the temporary program folder; SetUp creates the picture there.
    const char* name;
    int width, height;
    Qt::GlobalColor color;
};
// The order is fixed: SetUp passes the files on in this order, and the tests expect entries 0 and
// 1 on the profile page and entry 2 on the performance page.
const FixturePicture kPictures[] = {{"VelocityGraph.Bmp", 160, 80, Qt::blue},
                                    {"TorqueGraph.Bmp", 150, 70, Qt::darkGreen},
                                    {"PerformanceGraph.Bmp", 200, 140, Qt::red}};

// Gives each test its own folders, message script and report content, with hooks that neither wait
// for a user nor start a program.
class ReportDocumentExportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // These paths are globals, so values left by an earlier test would otherwise carry over
        // into this one.
        gsAppFile.clear();
        gsLastDocPath.clear();
        gsLastUsedPath.clear();
        // With no answer queued the dialog counts as cancelled; a queued empty name has the same
        // effect. The call is counted in both cases.
        previousDialog_ = setFileDialogRunner([this](CommonDialog& dialog, int) {
            ++dialogsShown;
            if (answers_.empty()) return false;
            dialog.FileName = answers_.front();
            answers_.pop_front();
            return !dialog.FileName.empty();
        });
        // The address is recorded even when desktopOpens is false, so an attempt that fails can be
        // told from no attempt.
        previousOpener_ = platform::setUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return desktopOpens;
        });
        for (const FixturePicture& picture : kPictures) {
            QImage image(picture.width, picture.height, QImage::Format_RGB32);
            image.fill(picture.color);
            const std::string file = program.file(picture.name);
            ASSERT_TRUE(image.save(QString::fromStdString(file), "BMP"));
            content.aPictureFiles.push_back(file);
        }
        content.sReportCopy = kReportCopy;
        content.sVelocityCaption = "Velocity Profile (rpm over s)";
        // The braces and the middle dot are deliberate: braces delimit groups in RTF, so the
        // caption only reads back unchanged if the export escapes them.
        content.sTorqueCaption = "Torque Profile {N\xC2\xB7m over s}";
    }
    // The lambdas capture this, so they must not stay installed once the fixture is gone.
    void TearDown() override {
        setFileDialogRunner(std::move(previousDialog_));
        platform::setUrlOpener(std::move(previousOpener_));
        gsLastDocPath.clear();
    }

    // Queues one answer for one dialog, first in, first out; call it before exportWith().
    void choose(const std::string& file) { answers_.push_back(file); }
    // Runs the command with a rebuild that hands over the fixture content, or fails.
    bool exportWith(bool rebuildSucceeds, const std::string& version = "1") {
        // On failure the built content is left untouched, and the counter still rises, so a test
        // can tell a failed rebuild from one that was never asked for.
        return exportReportDocument(version, [&](ReportDocumentContent& built) {
            ++rebuilds;
            if (rebuildSucceeds) built = content;
            return rebuildSucceeds;
        });
    }
    // Reads the file anew at each call, so call it only after the export has written it.
    RtfContent written() const { return readRtf(readTextFile(document)); }

    TempProgramFolder program;
    TempFolder documents;
    ScriptedMessages messages;
    ReportDocumentContent content;
    // Initialised from documents, which therefore has to be declared above it.
    const std::string document = documents.file("Line 4.Doc");
    int dialogsShown = 0;
    int rebuilds = 0;
    std::vector<std::string> opened;
    bool desktopOpens = true;

  private:
    std::deque<std::string> answers_;
    FileDialogRunner previousDialog_;
    platform::UrlOpener previousOpener_;
};

// The ASSERT leaves only this helper, not the calling test, but it keeps the image checks from
// running on an item that is no picture.
void expectPicture(const RtfItem& item, const FixturePicture& picture) {
    ASSERT_EQ(item.kind, RtfItem::Picture) << picture.name;
    // The source files are BMP, yet the document must hold them as PNG.
    EXPECT_EQ(item.format, "pngblip");
    EXPECT_EQ(item.image.size(), QSize(picture.width, picture.height)) << picture.name;
    EXPECT_EQ(item.picw, picture.width);
    EXPECT_EQ(item.pich, picture.height);
    // PNG is lossless, so the pixel in the middle must have exactly the fill colour.
    EXPECT_EQ(item.image.pixelColor(picture.width / 2, picture.height / 2), QColor(picture.color))
        << picture.name;
}

void expectCaption(const RtfItem& item, const std::string& caption) {
    ASSERT_EQ(item.kind, RtfItem::Paragraph);
    EXPECT_EQ(item.text, caption);
    EXPECT_TRUE(item.bold);
    EXPECT_EQ(item.font, "Courier New");
    // RTF counts font sizes in half points: 20 is 10 pt.
    EXPECT_EQ(item.halfPoints, 20);
}

TEST_F(ReportDocumentExportTest, WritesTheReportIntoTheCopyAndOpensIt) {
    choose(document);
    EXPECT_TRUE(exportWith(true));
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(opened, (std::vector<std::string>{"file://" + document}));
    EXPECT_EQ(platform::mousePointer(), platform::kPointerDefault);

    // The template stays whole in front of the report.
    const std::string templateText = readTextFile(program.file("Template.Doc"));
    // The report has to go in before the template's last closing brace, which ends the RTF group.
    // Both texts are therefore compared only up to that brace.
    const std::string text = readTextFile(document);
    EXPECT_EQ(text.substr(0, templateText.rfind('}')),
              templateText.substr(0, templateText.rfind('}')));

    const RtfContent rtf = written();
    // Three breaks make four pages: page 0 is the template's, followed by the text, the profiles
    // and the performance graph.
    EXPECT_EQ(rtf.count(RtfItem::PageBreak), 3);
    EXPECT_EQ(rtf.count(RtfItem::Picture), 3);

    // The text page: the report's lines without the empty ones around them, fixed pitch 10 pt.
    const auto textPage = rtf.page(1);
    // The size is asserted first because the loop indexes textPage by the expected lines.
    ASSERT_EQ(textPage.size(), kReportLines.size());
    for (size_t i = 0; i < kReportLines.size(); ++i) {
        EXPECT_EQ(textPage[i].kind, RtfItem::Paragraph);
        EXPECT_EQ(textPage[i].text, kReportLines[i]) << i;
        EXPECT_FALSE(textPage[i].bold);
        EXPECT_EQ(textPage[i].halfPoints, 20);
    }
    EXPECT_EQ(textPage[4].font, "Courier New");

    // The profile page: both captions in bold with their pictures, no gap for version 1.
    const auto profiles = rtf.page(2);
    ASSERT_EQ(profiles.size(), 4u);
    expectCaption(profiles[0], content.sVelocityCaption);
    expectPicture(profiles[1], kPictures[0]);
    expectCaption(profiles[2], content.sTorqueCaption);
    expectPicture(profiles[3], kPictures[1]);

    const auto performance = rtf.page(3);
    ASSERT_EQ(performance.size(), 1u);
    expectPicture(performance[0], kPictures[2]);
}

// One version text, the number it must be read as, and the count of empty paragraphs expected
// between the velocity picture and the torque caption.
struct VersionCase {
    const char* text;
    int version;
    int gapLines;
};

// GoogleTest finds this overload by argument lookup and prints the version instead of the raw
// bytes of the struct.
void PrintTo(const VersionCase& c, std::ostream* os) { *os << "version " << c.version; }

class WordVersionTest : public ReportDocumentExportTest,
                        public ::testing::WithParamInterface<VersionCase> {};

// With 18 gap lines the page has 22 items: caption 0, picture 1, gaps 2 to 19, torque caption 20
// and its picture 21. Without a gap the caption stands at index 2.
TEST_P(WordVersionTest, EmptyLinesOnlyAboveVersionNine) {
    EXPECT_EQ(wordProcessorVersion(GetParam().text), GetParam().version);
    choose(document);
    ASSERT_TRUE(exportWith(true, GetParam().text));
    const auto profiles = written().page(2);
    ASSERT_EQ(profiles.size(), 4u + GetParam().gapLines);
    expectPicture(profiles[1], kPictures[0]);
    for (int i = 0; i < GetParam().gapLines; ++i) {
        EXPECT_EQ(profiles[2 + i].kind, RtfItem::Paragraph);
        EXPECT_EQ(profiles[2 + i].text, "");
    }
    expectCaption(profiles[2 + GetParam().gapLines], content.sTorqueCaption);
}

// 9 and 10 are the two sides of the limit. The text " 11 (SP2)" adds a leading blank and trailing
// words, which must not disturb the number.
INSTANTIATE_TEST_SUITE_P(Versions, WordVersionTest,
                         ::testing::Values(VersionCase{"9.0", 9, 0}, VersionCase{"10.0", 10, 18},
                                           VersionCase{" 11 (SP2)", 11, 18}, VersionCase{"8", 8, 0},
                                           VersionCase{"1", 1, 0}));

// The number has to start with a digit, so ".5" gives 0, while letters behind it are ignored and
// "12abc" gives 12.
TEST(WordVersion, TextWithoutLeadingNumberIsNoVersion) {
    EXPECT_EQ(wordProcessorVersion(""), 0);
    EXPECT_EQ(wordProcessorVersion("Word"), 0);
    EXPECT_EQ(wordProcessorVersion(".5"), 0);
    EXPECT_EQ(wordProcessorVersion("12abc"), 12);
}

// Both counters must stay at 0, which shows that the command ended before it asked for a file
// name, and the pointer must be back at its default.
TEST_F(ReportDocumentExportTest, NoWordProcessorStopsBeforeTheDialog) {
    EXPECT_FALSE(exportWith(true, ""));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].level, 16);
    EXPECT_EQ(messages.shown()[0].textNumber, 228);
    EXPECT_EQ(messages.shown()[0].code, 1009);
    EXPECT_EQ(dialogsShown, 0);
    EXPECT_EQ(rebuilds, 0);
    EXPECT_EQ(platform::mousePointer(), platform::kPointerDefault);
}

// A cancel is the user's own choice, so it returns false without a message.
TEST_F(ReportDocumentExportTest, CancelledDialogEndsBeforeTheRebuild) {
    EXPECT_FALSE(exportWith(true));  // no name chosen
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(rebuilds, 0);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(opened.empty());
}

TEST_F(ReportDocumentExportTest, FailedRebuildWritesNoDocument) {
    // An earlier document of that name is replaced by the template copy at once; a failed
    // rebuild then must not leave that unfilled copy, nor a report of an earlier build.
    writeTextFile(document, "{\\rtf1 earlier report}");
    choose(document);
    EXPECT_FALSE(exportWith(false));
    // One rebuild shows that the command got past the dialog and failed in the callback, not
    // earlier.
    EXPECT_EQ(rebuilds, 1);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].level, 48);
    EXPECT_EQ(messages.shown()[0].textNumber, 240);
    EXPECT_EQ(messages.shown()[0].code, 2022);
    EXPECT_EQ(messages.shown()[0].text,
              "The report could not be built, so no document was written.");
    EXPECT_FALSE(std::filesystem::exists(document));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(platform::mousePointer(), platform::kPointerDefault);
}

// No name is chosen here, and a cancelled dialog alone shows no message, so code 1007 has to come
// from the missing template.
TEST_F(ReportDocumentExportTest, MissingTemplateEndsTheCommand) {
    std::filesystem::remove(program.file("Template.Doc"));
    EXPECT_FALSE(exportWith(true));
    EXPECT_EQ(messages.codes(), (std::vector<int>{1007}));
    EXPECT_EQ(rebuilds, 0);
    EXPECT_TRUE(opened.empty());
}

// The file exists and can be copied, but its content does not begin as RTF does. The copy made
// under the chosen name must not stay behind.
TEST_F(ReportDocumentExportTest, TemplateThatIsNoRtfIsReportedAndRemoved) {
    writeTextFile(program.file("Template.Doc"), "PK\x03\x04 a zipped document");
    choose(document);
    EXPECT_FALSE(exportWith(true));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].level, 16);
    EXPECT_EQ(messages.shown()[0].textNumber, 228);
    EXPECT_EQ(messages.shown()[0].code, 1009);
    EXPECT_NE(messages.shown()[0].text.find("321 - The file is not an RTF document"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(document));
    EXPECT_TRUE(opened.empty());
}

// Entry 1 is the torque picture. Its caption stays at index 2 as the last item, so the profile
// page shrinks from four items to three, and the performance picture still stands on page 3.
TEST_F(ReportDocumentExportTest, MissingPictureLeavesOnlyItsPlaceEmpty) {
    std::filesystem::remove(content.aPictureFiles[1]);
    choose(document);
    EXPECT_TRUE(exportWith(true));
    EXPECT_TRUE(messages.shown().empty());
    const RtfContent rtf = written();
    EXPECT_EQ(rtf.count(RtfItem::Picture), 2);
    const auto profiles = rtf.page(2);
    ASSERT_EQ(profiles.size(), 3u);
    expectCaption(profiles[2], content.sTorqueCaption);
    expectPicture(rtf.page(3).at(0), kPictures[2]);
}

// The complete document stays where it was saved, and the message says so: saved, where, and
// that no program could open it; it is no failure to load a word processor.
TEST_F(ReportDocumentExportTest, DocumentNoProgramOpensIsReportedAndKept) {
    // Makes the opener refuse, as a desktop with no program for the document would. The command
    // then returns false although the file is complete, so false does not mean that nothing was
    // saved.
    desktopOpens = false;
    choose(document);
    EXPECT_FALSE(exportWith(true));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].level, platform::kLevelWarning);
    EXPECT_EQ(messages.shown()[0].textNumber, 594);
    EXPECT_EQ(messages.shown()[0].code, 1009);
    EXPECT_EQ(messages.shown()[0].additionalText, document);
    EXPECT_NE(msFctResText(594).find("has been saved"), std::string::npos);
    EXPECT_NE(msFctResText(594).find("no program could open it"), std::string::npos);
    EXPECT_NE(messages.shown()[0].text.find("No program of the desktop opens " + document),
              std::string::npos);
    EXPECT_EQ(written().count(RtfItem::Picture), 3);  // complete, for the user to open
}

// The name chosen in the dialog decides: with the ending .sh the opener must not be called at all,
// which the empty list shows, since even a refused call would be recorded.
TEST_F(ReportDocumentExportTest, DocumentOfAnotherKindIsNotOpened) {
    const std::string script = documents.file("report.sh");
    choose(script);
    EXPECT_FALSE(exportWith(true));
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_NE(messages.shown()[0].text.find("Only .doc and .rtf documents are opened"),
              std::string::npos);
}

}  // namespace
