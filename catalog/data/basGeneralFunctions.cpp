#include "catalog/data/basGeneralFunctions.h"

#include "common/basGlobalFunctions.h"

namespace {

std::string trimBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string msFctTextBeforeParenthesis(const std::string& sLabel) {
    std::string text = trimBlanks(sLabel);
    const size_t parenthesis = text.rfind('(');
    if (parenthesis != std::string::npos) text.erase(parenthesis);
    return trimBlanks(text);
}

void mSubSortStringArray(std::vector<std::string>& aList, int nCount) {
    mSubSortList(aList, nCount, false);
}
