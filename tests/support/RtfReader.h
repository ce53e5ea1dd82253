#pragma once

// Reads back what the program writes into RTF documents, enough for tests to check it: the
// body as a sequence of page breaks, paragraphs (text with face, size and weight) and pictures
// (decoded). Header, footer, tables of fonts and colours and starred groups are not body.

#include <QImage>
#include <string>
#include <vector>

namespace testing_support {

struct RtfItem {
    enum Kind { PageBreak, Paragraph, Picture };
    Kind kind = Paragraph;
    // Paragraph: its text in UTF-8 with the face, size and weight of its last character run (of
    // its paragraph mark when it is empty).
    std::string text;
    std::string font;
    int halfPoints = 0;
    bool bold = false;
    // Picture: the format word (pngblip), the stated sizes and the decoded picture.
    std::string format;
    int picw = 0, pich = 0, picwgoal = 0, pichgoal = 0;
    QImage image;
};

struct RtfContent {
    std::vector<RtfItem> items;
    std::vector<std::string> fonts;  // the font table by number ("" for unused numbers)

    int count(RtfItem::Kind kind) const;
    // The items after the n-th page break (n from 1), up to the next one.
    std::vector<RtfItem> page(int n) const;
};

// Parses an RTF document; a malformed one fails the calling test through gtest assertions.
RtfContent readRtf(const std::string& rtf);

}  // namespace testing_support
