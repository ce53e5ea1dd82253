#include "common/basResText.h"

#include "common/StringTable.h"
#include "common/basProgram.h"

int gnLanguageOffset = 0;

namespace {

constexpr int kVersionText = 26;
constexpr const char* kSizingVersion = "5.80.040 - Professional";
// An offset of 4000 was handed out once for a language that shares the English texts.
constexpr int kEnglishAliasOffset = 4000;
constexpr const char* kMissingText = "???";

bool isInteger16(long value) { return value >= -32768 && value <= 32767; }

}  // namespace

std::string msFctResText(int nNumber) {
    const bool sizing = currentProgram() == Program::Sizing;
    long offset = gnLanguageOffset;
    if (sizing && offset == kEnglishAliasOffset) offset = 0;
    const long number = static_cast<long>(nNumber) + offset;
    // The number, the offset and their sum must each fit 16 bits: 32000 with an offset of 1000
    // makes 33000 and gives the missing text before a table is searched.
    if (!isInteger16(nNumber) || !isInteger16(offset) || !isInteger16(number)) return kMissingText;

    const auto& table = sizing ? sizingStringTable() : catalogStringTable();
    const auto found = table.find(static_cast<int>(number));
    if (found == table.end()) return kMissingText;
    // Tests the number asked for, not the shifted one.
    if (sizing && nNumber == kVersionText) return found->second + " " + kSizingVersion;
    return found->second;
}
