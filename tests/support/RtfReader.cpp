#include "tests/support/RtfReader.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <cctype>
#include <set>

namespace testing_support {

namespace {

struct CharacterState {
    int font = 0;
    int halfPoints = 24;
    bool bold = false;
    int skipAfterUnicode = 1;
};

RtfItem item(RtfItem::Kind kind) {
    RtfItem made;
    made.kind = kind;
    return made;
}

// Groups whose content is not body text.
const std::set<std::string> kNotBody = {"fonttbl", "colortbl", "stylesheet", "info",
                                        "header",  "footer",   "headerl",    "headerr",
                                        "footerl", "footerr",  "pict"};

class Reader {
  public:
    explicit Reader(const std::string& rtf) : rtf_(rtf) {}

    RtfContent read() {
        EXPECT_EQ(rtf_.rfind("{\\rtf", 0), 0u) << "no RTF document";
        readGroup(CharacterState{});
        return content_;
    }

  private:
    bool atEnd() const { return at_ >= rtf_.size(); }

    struct Word {
        std::string name;
        bool hasValue = false;
        long value = 0;
    };

    // Reads a control word or symbol after its backslash.
    Word readWord() {
        Word word;
        if (!atEnd() && !std::isalpha(static_cast<unsigned char>(rtf_[at_]))) {
            word.name = std::string(1, rtf_[at_++]);
            return word;
        }
        while (!atEnd() && std::isalpha(static_cast<unsigned char>(rtf_[at_])))
            word.name += rtf_[at_++];
        const size_t start = at_;
        if (!atEnd() && rtf_[at_] == '-') ++at_;
        while (!atEnd() && std::isdigit(static_cast<unsigned char>(rtf_[at_]))) ++at_;
        if (at_ > start && std::isdigit(static_cast<unsigned char>(rtf_[at_ - 1]))) {
            word.hasValue = true;
            word.value = std::stol(rtf_.substr(start, at_ - start));
        } else {
            at_ = start;
        }
        if (!atEnd() && rtf_[at_] == ' ') ++at_;
        return word;
    }

    // Reads a group whose "{" was consumed (or the document), up to and with its "}".
    void readGroup(CharacterState state) {
        if (at_ == 0) ++at_;
        bool firstWord = true;
        while (!atEnd()) {
            const char c = rtf_[at_++];
            if (c == '}') return;
            if (c == '{') {
                readGroup(state);
                continue;
            }
            if (c == '\r' || c == '\n') continue;
            if (c != '\\') {
                addText(std::string(1, c), state);
                firstWord = false;
                continue;
            }
            const Word word = readWord();
            if (firstWord && (word.name == "*" || kNotBody.count(word.name))) {
                if (word.name == "fonttbl")
                    readFonts();
                else if (word.name == "pict")
                    readPicture();
                else
                    skipRest();
                return;
            }
            firstWord = false;
            apply(word, state);
        }
    }

    void apply(const Word& word, CharacterState& state) {
        const std::string& w = word.name;
        if (w == "par")
            endParagraph(state);
        else if (w == "page")
            content_.items.push_back(item(RtfItem::PageBreak));
        else if (w == "plain")
            state = CharacterState{.skipAfterUnicode = state.skipAfterUnicode};
        else if (w == "b")
            state.bold = !word.hasValue || word.value != 0;
        else if (w == "f")
            state.font = static_cast<int>(word.value);
        else if (w == "fs")
            state.halfPoints = static_cast<int>(word.value);
        else if (w == "uc")
            state.skipAfterUnicode = static_cast<int>(word.value);
        else if (w == "tab")
            addText("\t", state);
        else if (w == "\\" || w == "{" || w == "}")
            addText(w, state);
        else if (w == "'")
            addCode(std::stoi(rtf_.substr((at_ += 2) - 2, 2), nullptr, 16), state);
        else if (w == "u") {
            long unit = word.value < 0 ? word.value + 65536 : word.value;
            at_ += state.skipAfterUnicode;
            if (unit >= 0xD800 && unit <= 0xDBFF && rtf_.compare(at_, 2, "\\u") == 0) {
                ++at_;
                const Word low = readWord();
                at_ += state.skipAfterUnicode;
                const long lowUnit = low.value < 0 ? low.value + 65536 : low.value;
                unit = 0x10000 + ((unit - 0xD800) << 10) + (lowUnit - 0xDC00);
            }
            addCode(static_cast<char32_t>(unit), state);
        }
    }

    void addCode(char32_t code, const CharacterState& state) {
        addText(QString::fromUcs4(&code, 1).toStdString(), state);
    }

    void addText(const std::string& text, const CharacterState& state) {
        paragraph_.text += text;
        paragraph_.font =
            state.font < static_cast<int>(content_.fonts.size()) ? content_.fonts[state.font] : "";
        paragraph_.halfPoints = state.halfPoints;
        paragraph_.bold = state.bold;
    }

    // An empty paragraph takes the look of its paragraph mark.
    void endParagraph(const CharacterState& state) {
        if (paragraph_.text.empty()) addText("", state);
        if (!paragraphHoldsPicture_ || !paragraph_.text.empty())
            content_.items.push_back(paragraph_);
        paragraph_ = RtfItem{};
        paragraphHoldsPicture_ = false;
    }

    void skipRest() {
        for (int depth = 1; !atEnd() && depth > 0; ++at_) {
            if (rtf_[at_] == '\\')
                ++at_;
            else if (rtf_[at_] == '{')
                ++depth;
            else if (rtf_[at_] == '}')
                --depth;
        }
    }

    void readFonts() {
        int number = -1;
        std::string name;
        for (int depth = 1; !atEnd() && depth > 0;) {
            const char c = rtf_[at_++];
            if (c == '{') {
                ++depth;
            } else if (c == '}') {
                --depth;
            } else if (c == '\\') {
                const Word word = readWord();
                if (word.name == "f") {
                    number = static_cast<int>(word.value);
                    name.clear();
                }
            } else if (c == ';') {
                if (number >= static_cast<int>(content_.fonts.size()))
                    content_.fonts.resize(number + 1);
                if (number >= 0) content_.fonts[number] = name;
                number = -1;
            } else if (c != '\r' && c != '\n') {
                name += c;
            }
        }
    }

    void readPicture() {
        RtfItem picture = item(RtfItem::Picture);
        QByteArray hex;
        while (!atEnd()) {
            const char c = rtf_[at_++];
            if (c == '}') break;
            if (c == '\\') {
                const Word word = readWord();
                if (word.name == "pngblip" || word.name == "jpegblip" || word.name == "wmetafile")
                    picture.format = word.name;
                else if (word.name == "picw")
                    picture.picw = static_cast<int>(word.value);
                else if (word.name == "pich")
                    picture.pich = static_cast<int>(word.value);
                else if (word.name == "picwgoal")
                    picture.picwgoal = static_cast<int>(word.value);
                else if (word.name == "pichgoal")
                    picture.pichgoal = static_cast<int>(word.value);
            } else if (std::isxdigit(static_cast<unsigned char>(c))) {
                hex += c;
            } else {
                EXPECT_TRUE(c == '\r' || c == '\n' || c == ' ') << "not picture data: " << c;
            }
        }
        picture.image = QImage::fromData(QByteArray::fromHex(hex));
        content_.items.push_back(picture);
        paragraphHoldsPicture_ = true;
    }

    const std::string& rtf_;
    size_t at_ = 0;
    RtfContent content_;
    RtfItem paragraph_;
    bool paragraphHoldsPicture_ = false;
};

}  // namespace

int RtfContent::count(RtfItem::Kind kind) const {
    int n = 0;
    for (const RtfItem& item : items) n += item.kind == kind;
    return n;
}

std::vector<RtfItem> RtfContent::page(int n) const {
    std::vector<RtfItem> result;
    int breaks = 0;
    for (const RtfItem& item : items) {
        if (item.kind == RtfItem::PageBreak) {
            if (++breaks > n) break;
            continue;
        }
        if (breaks == n) result.push_back(item);
    }
    return result;
}

RtfContent readRtf(const std::string& rtf) { return Reader(rtf).read(); }

}  // namespace testing_support
