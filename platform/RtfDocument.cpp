#include "platform/RtfDocument.h"

#include <strings.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QSaveFile>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/Blanks.h"
#include "platform/Files.h"
#include "platform/RunTimeError.h"

namespace platform {

namespace {

// Page and margins a document has when it does not state them (letter paper, 1.25 inch).
constexpr int kDefaultPaperWidth = 12240;
constexpr int kDefaultMargin = 1800;
constexpr int kTwipsPerInch = 1440;
constexpr double kScreenDotsPerInch = 96.0;

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool isBlank(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '\0'; }

// A control word starting at a backslash: its name, its number (when it has one) and where the
// text after it begins (its one delimiting blank skipped).
struct ControlWord {
    std::string name;
    bool hasValue = false;
    long value = 0;
    size_t end = 0;
};

ControlWord readControlWord(const std::string& rtf, size_t backslash) {
    ControlWord word;
    size_t i = backslash + 1;
    while (i < rtf.size() && isLetter(rtf[i])) word.name += rtf[i++];
    const size_t numberStart = i;
    if (i < rtf.size() && rtf[i] == '-') ++i;
    while (i < rtf.size() && isDigit(rtf[i])) ++i;
    if (i > numberStart && isDigit(rtf[i - 1])) {
        word.hasValue = true;
        word.value = std::strtol(rtf.c_str() + numberStart, nullptr, 10);
    } else {
        i = numberStart;
    }
    if (i < rtf.size() && rtf[i] == ' ') ++i;
    word.end = i;
    return word;
}

// Where the outer group of an RTF document closes; npos when the text is no RTF document (it
// must open with "{\rtf" and hold nothing but blanks after its outer group).
size_t outerGroupEnd(const std::string& rtf) {
    size_t i = rtf.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    while (i < rtf.size() && isBlank(rtf[i])) ++i;
    if (rtf.compare(i, 5, "{\\rtf") != 0) return std::string::npos;
    int depth = 0;
    for (; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '\\') {
            if (i + 1 < rtf.size() && !isLetter(rtf[i + 1])) {
                ++i;  // an escaped symbol, braces and backslash included
                continue;
            }
            const ControlWord word = readControlWord(rtf, i);
            // Binary data may hold any byte, braces too.
            i = word.end - 1 + (word.name == "bin" && word.value > 0 ? word.value : 0);
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            const size_t end = i;
            while (++i < rtf.size())
                if (!isBlank(rtf[i])) return std::string::npos;
            return end;
        }
    }
    return std::string::npos;
}

// The number of the first control word of that name, or the fallback.
long firstValue(const std::string& rtf, const std::string& name, long fallback) {
    for (size_t at = rtf.find("\\" + name); at != std::string::npos;
         at = rtf.find("\\" + name, at + 1)) {
        const ControlWord word = readControlWord(rtf, at);
        if (word.name == name && word.hasValue) return word.value;
    }
    return fallback;
}

// Skips the group opening at i; returns the position after its closing brace.
size_t skipGroup(const std::string& rtf, size_t i) {
    int depth = 0;
    for (; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
        } else if (rtf[i] == '{') {
            ++depth;
        } else if (rtf[i] == '}' && --depth == 0) {
            return i + 1;
        }
    }
    return rtf.size();
}

// The lines of a text: CR LF, LF or CR end a line.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += text[i];
        }
    }
    return lines;
}

// The length of a valid UTF-8 sequence starting at i with its code point; 0 when the bytes are
// no UTF-8 (stray continuation bytes, overlong forms, surrogates, beyond U+10FFFF).
size_t decodeUtf8(const std::string& text, size_t i, char32_t& code) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// One UTF-16 unit as RTF's signed 16-bit \u number, with "?" for readers without Unicode.
std::string unicodeUnit(char32_t unit) {
    return "\\u" + std::to_string(static_cast<int16_t>(static_cast<uint16_t>(unit))) + "?";
}

std::string hexOf(const QByteArray& bytes) {
    static const char digits[] = "0123456789abcdef";
    constexpr int kBytesPerLine = 64;
    std::string hex;
    hex.reserve(bytes.size() * 2 + bytes.size() / kBytesPerLine + 1);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        hex += digits[b >> 4];
        hex += digits[b & 0x0F];
        if ((i + 1) % kBytesPerLine == 0) hex += '\n';
    }
    return hex;
}

// A picture's size in twips at its own resolution (96 dots per inch when it states none). Files
// state dots per metre, so 96 dots per inch arrive as 3780 (96.012): whole dots per inch are
// meant.
int twipsOf(int dots, int dotsPerMeter) {
    const double dotsPerInch =
        dotsPerMeter > 0 ? std::max(1.0, std::round(dotsPerMeter * 0.0254)) : kScreenDotsPerInch;
    return static_cast<int>(dots * kTwipsPerInch / dotsPerInch + 0.5);
}

}  // namespace

std::string rtfEscape(const std::string& utf8) {
    std::string rtf;
    rtf.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c == '\\' || c == '{' || c == '}') {
            rtf += '\\';
            rtf += static_cast<char>(c);
        } else if (c == '\t') {
            rtf += "\\tab ";
        } else if (c < 0x20 || c == 0x7F) {
            continue;
        } else if (c < 0x80) {
            rtf += static_cast<char>(c);
        } else if (char32_t code = 0; const size_t length = decodeUtf8(utf8, i, code)) {
            if (code < 0x10000) {
                rtf += unicodeUnit(code);
            } else {
                const char32_t offset = code - 0x10000;
                rtf +=
                    unicodeUnit(0xD800 + (offset >> 10)) + unicodeUnit(0xDC00 + (offset & 0x3FF));
            }
            i += length - 1;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\'%02x", c);
            rtf += hex;
        }
    }
    return rtf;
}

std::string RtfDocument::versionText() { return "1"; }

bool RtfDocument::open(const std::string& path) {
    if (!fileExists(path)) return failed(err::kFileNotFound, "File not found: " + path);
    std::ifstream in(path, std::ios::binary);
    if (!in) return failed(err::kPathFileAccess, "The file cannot be read: " + path);
    const std::string rtf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const size_t end = outerGroupEnd(rtf);
    if (end == std::string::npos)
        return failed(err::kInvalidFileFormat, "The file is not an RTF document: " + path);
    path_ = path;
    head_ = rtf.substr(0, end);
    body_.clear();
    tail_ = rtf.substr(end);
    const long width = firstValue(head_, "paperw", kDefaultPaperWidth) -
                       firstValue(head_, "margl", kDefaultMargin) -
                       firstValue(head_, "margr", kDefaultMargin);
    textWidth_ = width > 0 ? static_cast<int>(width) : kDefaultPaperWidth - 2 * kDefaultMargin;
    fonts_ = readFontTable(head_);
    return true;
}

std::vector<RtfDocument::FontEntry> RtfDocument::readFontTable(const std::string& head) {
    std::vector<FontEntry> fonts;
    const size_t table = head.find("{\\fonttbl");
    if (table == std::string::npos) return fonts;
    // Entries are "\fN ... name;", in groups of their own or not; starred groups inside them
    // (alternative names, panose figures) hold no name.
    int number = -1;
    std::string name;
    int depth = 0;
    for (size_t i = table; i < head.size();) {
        const char c = head[i];
        if (c == '{' && head.compare(i + 1, 2, "\\*") == 0) {
            i = skipGroup(head, i);
        } else if (c == '{' || c == '}') {
            depth += c == '{' ? 1 : -1;
            if (depth == 0) break;
            ++i;
        } else if (c == '\\' && i + 1 < head.size() && isLetter(head[i + 1])) {
            const ControlWord word = readControlWord(head, i);
            if (word.name == "f" && word.hasValue) {
                number = static_cast<int>(word.value);
                name.clear();
            }
            i = word.end;
        } else if (c == ';') {
            if (number >= 0) fonts.push_back({number, trimBlanks(name)});
            number = -1;
            ++i;
        } else {
            if (c != '\r' && c != '\n') name += c;
            ++i;
        }
    }
    return fonts;
}

int RtfDocument::fontNumber(const RtfFont& font) {
    for (const FontEntry& entry : fonts_)
        if (strcasecmp(entry.name.c_str(), font.name.c_str()) == 0) return entry.number;
    int number = 0;
    for (const FontEntry& entry : fonts_) number = std::max(number, entry.number + 1);
    const std::string entry = "{\\f" + std::to_string(number) +
                              (font.fixedPitch ? "\\fmodern\\fprq1" : "\\fnil") + "\\fcharset0 " +
                              rtfEscape(font.name) + ";}";
    const size_t table = head_.find("{\\fonttbl");
    if (table != std::string::npos) {
        head_.insert(skipGroup(head_, table) - 1, entry);
    } else {
        // A document without a font table gets one right after its opening control words.
        size_t at = head_.find("{\\rtf") + 1;
        while (at < head_.size() && (head_[at] == '\\' || isBlank(head_[at]))) {
            if (head_[at] == '\\' && (at + 1 >= head_.size() || !isLetter(head_[at + 1]))) break;
            at = head_[at] == '\\' ? readControlWord(head_, at).end : at + 1;
        }
        head_.insert(at, "{\\fonttbl" + entry + "}");
    }
    fonts_.push_back({number, font.name});
    return number;
}

void RtfDocument::insertPageBreak() { body_ += "\\page\n"; }

void RtfDocument::insertText(const std::string& text, bool bold, const RtfFont& font,
                             int pointSize) {
    if (text.empty()) return;
    const std::string look = "\\pard\\plain\\f" + std::to_string(fontNumber(font)) + "\\fs" +
                             std::to_string(pointSize * 2) + (bold ? "\\b" : "") + "\\uc1 ";
    for (const std::string& line : splitLines(text)) body_ += look + rtfEscape(line) + "\\par\n";
}

bool RtfDocument::insertPicture(const std::string& file) {
    if (!fileExists(file)) return failed(err::kFileNotFound, "File not found: " + file);
    const QImage picture(QString::fromStdString(file));
    if (picture.isNull())
        return failed(err::kInvalidFileFormat, "The file is not a picture: " + file);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG"))
        return failed(err::kInvalidFileFormat, "The picture cannot be stored: " + file);
    int width = twipsOf(picture.width(), picture.dotsPerMeterX());
    int height = twipsOf(picture.height(), picture.dotsPerMeterY());
    if (width > textWidth_) {
        height = static_cast<int>(static_cast<double>(height) * textWidth_ / width + 0.5);
        width = textWidth_;
    }
    body_ += "\\pard\\plain{\\pict\\pngblip\\picw" + std::to_string(picture.width()) + "\\pich" +
             std::to_string(picture.height()) + "\\picwgoal" + std::to_string(width) +
             "\\pichgoal" + std::to_string(height) + "\n" + hexOf(png) + "}\\par\n";
    return true;
}

void RtfDocument::insertBlankLines(int lines) {
    for (int i = 0; i < lines; ++i) body_ += "\\pard\\plain\\par\n";
}

std::string RtfDocument::text() const {
    // The template's last paragraph may end without a break; ours begins on a line of its own.
    return head_ + (body_.empty() || head_.empty() || head_.back() == '\n' ? "" : "\n") + body_ +
           tail_;
}

bool RtfDocument::save() {
    QSaveFile file(QString::fromStdString(path_));
    const std::string content = text();
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(content.data(), static_cast<qint64>(content.size())) !=
            static_cast<qint64>(content.size()) ||
        !file.commit())
        return failed(err::kPathFileAccess,
                      "The document cannot be written: " + file.errorString().toStdString());
    return true;
}

}  // namespace platform
