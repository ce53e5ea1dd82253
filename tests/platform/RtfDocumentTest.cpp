#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <filesystem>
#include <iterator>

#include "platform/RtfDocument.h"
#include "platform/RunTimeError.h"
#include "tests/support/RtfReader.h"
#include "tests/support/TempProgramFolder.h"

using platform::RtfDocument;
using platform::RtfFont;
using testing_support::readRtf;
using testing_support::readTextFile;
using testing_support::RtfItem;
using testing_support::TempFolder;
using testing_support::writeTextFile;

namespace {

const RtfFont kFixed{"Courier New", true};

// A small document in the shape of the report template: a font table with a fixed-pitch face
// as number 1, letter paper with 1134-twip side margins, a header that is no body text.
constexpr const char* kTemplate =
    "{\\rtf1\\ansi\\deff0\r\n"
    "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fmodern\\fcharset0 Courier New;}}\r\n"
    "\\paperw12240\\paperh15840\\margl1134\\margr1134\r\n"
    "{\\header\\pard\\plain\\f0 Running head\\par}\r\n"
    "\\pard\\plain\\f0\\fs20\r\n\\par\r\n}\r\n";

struct EscapeCase {
    const char* text;
    const char* rtf;
    const char* why;
};

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.why; }

class RtfEscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(RtfEscapeTest, WritesTheCharactersAsRtf) {
    EXPECT_EQ(platform::rtfEscape(GetParam().text), GetParam().rtf) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfEscapeTest,
    ::testing::Values(
        EscapeCase{"Motor  1500 rpm", "Motor  1500 rpm", "plain text and runs of blanks stay"},
        EscapeCase{"C:\\Jobs\\Line", "C:\\\\Jobs\\\\Line", "a backslash is doubled"},
        EscapeCase{"{x}", "\\{x\\}", "braces are escaped"},
        EscapeCase{"a\tb", "a\\tab b", "a tab is a control word"},
        EscapeCase{"a\x01\x7f"
                   "b",
                   "ab", "other control characters are dropped"},
        // U+00B0 is 176; U+00B5 is 181
        EscapeCase{"20 \xC2\xB0"
                   "C, 5 \xC2\xB5m",
                   "20 \\u176?C, 5 \\u181?m", "two-byte UTF-8 as \\uN"},
        // U+2126 is 8486 (Ohm); U+FB01 is 64257, above 32767: 64257 - 65536 = -1279
        EscapeCase{"\xE2\x84\xA6 \xEF\xAC\x81", "\\u8486? \\u-1279?",
                   "three-byte UTF-8, signed above 32767"},
        // U+1F600: 0x1F600 - 0x10000 = 0xF600; high 0xD800 + 0x3D = 0xD83D (55357 - 65536 =
        // -10179), low 0xDC00 + 0x200 = 0xDE00 (56832 - 65536 = -8704)
        EscapeCase{"\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?", "beyond U+FFFF as a surrogate pair"},
        EscapeCase{"caf\xE9", "caf\\'e9", "a byte that is no UTF-8 is written as \\'xx"},
        EscapeCase{"\xC0\xAF", "\\'c0\\'af", "an overlong form is no UTF-8"},
        EscapeCase{"\xE2\x84", "\\'e2\\'84", "a cut sequence is no UTF-8"}));

class RtfDocumentTest : public ::testing::Test {
  protected:
    std::string document(const std::string& content = kTemplate) {
        const std::string path = folder.file("Report.Doc");
        writeTextFile(path, content);
        return path;
    }
    std::string picture(const std::string& name, int width, int height, QColor color,
                        const char* format = "BMP") {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(color);
        image.setPixelColor(0, 0, Qt::black);
        image.setDotsPerMeterX(3780);  // 96 dots per inch
        image.setDotsPerMeterY(3780);
        const std::string path = folder.file(name);
        EXPECT_TRUE(image.save(QString::fromStdString(path), format));
        return path;
    }

    TempFolder folder;
};

TEST_F(RtfDocumentTest, KeepsTheTemplateAndAddsAtTheEndOfItsBody) {
    RtfDocument rtf;
    ASSERT_TRUE(rtf.open(document()));
    rtf.insertPageBreak();
    rtf.insertText("\r\n  Axis 1 {Line}\r\n\r\nMotor\\Drive\nlast\r", false, kFixed, 10);
    ASSERT_TRUE(rtf.save());

    const std::string written = readTextFile(folder.file("Report.Doc"));
    const std::string kept(kTemplate, std::string(kTemplate).rfind('}'));
    EXPECT_EQ(written.substr(0, kept.size()), kept);
    EXPECT_EQ(written.substr(written.size() - 3), "}\r\n");

    const auto content = readRtf(written);
    EXPECT_EQ(content.count(RtfItem::PageBreak), 1);
    const auto page = content.page(1);
    // Every line ending makes a paragraph: CR LF, LF and CR alike, an empty line included.
    const std::vector<std::string> lines = {"", "  Axis 1 {Line}", "", "Motor\\Drive", "last", ""};
    ASSERT_EQ(page.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(page[i].kind, RtfItem::Paragraph);
        EXPECT_EQ(page[i].text, lines[i]) << i;
    }
    EXPECT_EQ(page[1].font, "Courier New");
    EXPECT_EQ(page[1].halfPoints, 20);
    EXPECT_FALSE(page[1].bold);
    // The header is no body text: only the template's empty paragraph comes before the break.
    ASSERT_EQ(content.page(0).size(), 1u);
    EXPECT_EQ(content.page(0)[0].text, "");
}

TEST_F(RtfDocumentTest, ReusesTheFontOfTheTableOrAddsIt) {
    RtfDocument rtf;
    ASSERT_TRUE(rtf.open(document()));
    rtf.insertText("fixed", true, kFixed, 10);
    rtf.insertText("sans", false, RtfFont{"courier new", false}, 12);  // same face, any case
    rtf.insertText("serif", false, RtfFont{"Times New Roman", false}, 9);
    const std::string text = rtf.text();
    EXPECT_NE(text.find("\\f1\\fs20\\b"), std::string::npos);
    EXPECT_NE(text.find("{\\f2\\fnil\\fcharset0 Times New Roman;}}"), std::string::npos);
    const auto content = readRtf(text);
    ASSERT_EQ(content.fonts.size(), 3u);
    const auto body = content.page(0);
    ASSERT_EQ(body.size(), 4u);
    EXPECT_EQ(body[1].font, "Courier New");
    EXPECT_TRUE(body[1].bold);
    EXPECT_EQ(body[2].font, "Courier New");
    EXPECT_EQ(body[2].halfPoints, 24);
    EXPECT_EQ(body[3].font, "Times New Roman");
    EXPECT_EQ(body[3].halfPoints, 18);
}

TEST_F(RtfDocumentTest, DocumentWithoutFontTableGetsOne) {
    RtfDocument rtf;
    ASSERT_TRUE(rtf.open(document("{\\rtf1\\ansi\\deff0 Intro\\par}")));
    rtf.insertText("report", false, kFixed, 10);
    const std::string text = rtf.text();
    EXPECT_EQ(text.rfind("{\\rtf1\\ansi\\deff0 {\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 Courier "
                         "New;}}Intro\\par",
                         0),
              0u);
    const auto body = readRtf(text).page(0);
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(body[0].text, "Intro");
    EXPECT_EQ(body[1].text, "report");
    EXPECT_EQ(body[1].font, "Courier New");
}

TEST_F(RtfDocumentTest, EmbedsPicturesAsPng) {
    RtfDocument rtf;
    ASSERT_TRUE(rtf.open(document()));
    ASSERT_TRUE(rtf.insertPicture(picture("Small.Bmp", 120, 60, Qt::blue)));
    ASSERT_TRUE(rtf.insertPicture(picture("Wide.png", 900, 300, Qt::red, "PNG")));
    rtf.insertBlankLines(2);
    const auto content = readRtf(rtf.text());
    const auto body = content.page(0);
    ASSERT_EQ(body.size(), 5u);  // the template's paragraph, two pictures, two empty lines

    const RtfItem& small = body[1];
    EXPECT_EQ(small.kind, RtfItem::Picture);
    EXPECT_EQ(small.format, "pngblip");
    EXPECT_EQ(small.image.size(), QSize(120, 60));
    EXPECT_EQ(small.picw, 120);
    EXPECT_EQ(small.pich, 60);
    // Qt stores BMPs at 96 dots per inch (3780 per metre): 15 twips a dot, 120 x 15 = 1800.
    EXPECT_EQ(small.picwgoal, 1800);
    EXPECT_EQ(small.pichgoal, 900);
    EXPECT_EQ(small.image.pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(small.image.pixelColor(0, 0), QColor(Qt::black));

    // 900 dots are 13500 twips, wider than the text (12240 - 2 x 1134 = 9972): shrunk to it,
    // height 4500 x 9972 / 13500 = 3324.
    const RtfItem& wide = body[2];
    EXPECT_EQ(wide.image.size(), QSize(900, 300));
    EXPECT_EQ(wide.picwgoal, 9972);
    EXPECT_EQ(wide.pichgoal, 3324);
    EXPECT_EQ(body[3].kind, RtfItem::Paragraph);
    EXPECT_EQ(body[3].text, "");
    EXPECT_EQ(body[4].text, "");
}

TEST_F(RtfDocumentTest, PictureThatCannotBeReadAddsNothing) {
    RtfDocument rtf;
    ASSERT_TRUE(rtf.open(document()));
    const std::string before = rtf.text();
    EXPECT_FALSE(rtf.insertPicture(folder.file("Missing.Bmp")));
    EXPECT_EQ(platform::lastRunTimeError().number, 53);
    writeTextFile(folder.file("Text.Bmp"), "not a picture");
    EXPECT_FALSE(rtf.insertPicture(folder.file("Text.Bmp")));
    EXPECT_EQ(platform::lastRunTimeError().number, 321);
    EXPECT_EQ(rtf.text(), before);
}

struct RefusedCase {
    const char* content;
    const char* why;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.why; }

class RtfRefusedTest : public RtfDocumentTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RtfRefusedTest, IsNoRtfDocument) {
    const std::string path = document(GetParam().content);
    RtfDocument rtf;
    EXPECT_FALSE(rtf.open(path)) << GetParam().why;
    EXPECT_EQ(platform::lastRunTimeError().number, 321) << GetParam().why;
    EXPECT_NE(platform::lastRunTimeError().description.find("not an RTF document"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfRefusedTest,
    ::testing::Values(RefusedCase{"", "an empty file"},
                      RefusedCase{"Axis report\r\n", "plain text"},
                      RefusedCase{"PK\x03\x04 zipped", "another document format"},
                      RefusedCase{"{\\rtf1 never closed", "the outer group is not closed"},
                      RefusedCase{"{\\rtf1 a} more text", "text after the outer group"},
                      RefusedCase{"{\\rtf1 a}}", "one brace too many"},
                      RefusedCase{"{\\rtf1 a\\}", "an escaped brace closes nothing"}));

TEST_F(RtfDocumentTest, AcceptsBlanksAfterTheDocumentAndEscapedBraces) {
    RtfDocument rtf;
    const char withBlanks[] = "{\\rtf1 a\\{b\\}\\\\}\r\n\0\0";
    ASSERT_TRUE(rtf.open(document(std::string(withBlanks, sizeof withBlanks - 1))));
    rtf.insertText("c", false, kFixed, 10);
    const auto body = readRtf(rtf.text()).page(0);
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0].text, "a{b}\\c");  // the template's paragraph was not ended
}

TEST_F(RtfDocumentTest, MissingDocument) {
    RtfDocument rtf;
    EXPECT_FALSE(rtf.open(folder.file("Gone.Doc")));
    EXPECT_EQ(platform::lastRunTimeError().number, 53);
}

TEST_F(RtfDocumentTest, FailedSaveLeavesNoPartOfTheDocument) {
    const std::string path = document();
    RtfDocument rtf;
    ASSERT_TRUE(rtf.open(path));
    rtf.insertText("report", false, kFixed, 10);
    // Something that is no file took the document's place meanwhile.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    EXPECT_FALSE(rtf.save());
    EXPECT_EQ(platform::lastRunTimeError().number, 75);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);  // no half-written copy beside it
}

TEST(RtfDocumentVersion, IsTheRtfVersionItWrites) { EXPECT_EQ(RtfDocument::versionText(), "1"); }

}  // namespace
