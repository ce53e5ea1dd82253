#include "common/basPageLabel.h"

std::string msFctPageLabel(const std::string& sTemplate, int nPage, int nPageCount) {
    std::string label = sTemplate;
    const size_t blanks = label.find("  ");
    if (blanks != std::string::npos) {
        // The number overwrites the text from the second blank on, never beyond its end.
        const std::string digits = std::to_string(nPage);
        for (size_t i = 0; i < digits.size() && blanks + 1 + i < label.size(); ++i)
            label[blanks + 1 + i] = digits[i];
    }
    return label + std::to_string(nPageCount) + "  ";
}
