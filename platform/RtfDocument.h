#pragma once

// The word-processor document the report is written into: an RTF file (the usual word
// processors open it under any name, ".doc" included), read whole, filled at the end of its
// body and written back in one step. Text runs, page breaks, empty lines and pictures are what
// the report needs; nothing else of RTF is written.

#include <string>
#include <vector>

namespace platform {

// The face of a text run; a fixed-pitch face is marked as such in the font table, so a word
// processor that lacks it falls back on another fixed-pitch face and columns stay aligned.
struct RtfFont {
    std::string name;
    bool fixedPitch = false;
};

class RtfDocument {
  public:
    // What the writer reports as its version: the version of RTF it writes.
    static std::string versionText();

    // Reads the document to be filled; False with the error recorded when the file is missing
    // (53), cannot be read (75) or is no RTF document (321).
    bool open(const std::string& path);

    // A page break at the end of the body.
    void insertPageBreak();
    // The text as paragraphs, one per line (CR LF, LF or CR end a line), in the face, size in
    // points and weight given. An empty text adds nothing.
    void insertText(const std::string& text, bool bold, const RtfFont& font, int pointSize);
    // A picture file of any format Qt reads, embedded as PNG in a paragraph of its own at its
    // own size, shrunk to the text width when wider. False with the error recorded (53 missing,
    // 321 not a picture) and nothing added.
    bool insertPicture(const std::string& file);
    // Empty paragraphs.
    void insertBlankLines(int lines);

    // Writes the document back to the file it was read from in one step: on failure the file
    // stays as it was and the error is recorded (75).
    bool save();

    // The document as save() writes it.
    std::string text() const;

  private:
    struct FontEntry {
        int number;
        std::string name;
    };
    // The numbered faces of the document's font table.
    static std::vector<FontEntry> readFontTable(const std::string& head);
    // The number of the face in the font table, added to the table when missing.
    int fontNumber(const RtfFont& font);

    std::string path_;
    std::string head_;   // the document up to the closing brace of its outer group
    std::string body_;   // what was inserted
    std::string tail_;   // the closing brace and anything after it
    int textWidth_ = 0;  // twips between the page margins
    std::vector<FontEntry> fonts_;
};

// Text as RTF text: "\", "{" and "}" escaped, a tab as \tab, characters beyond ASCII as \uN?
// (bytes that are no UTF-8 as \'xx), other control characters dropped.
std::string rtfEscape(const std::string& utf8);

}  // namespace platform
