/*
 * Cuts tree labels down to their names and passes list sorting to the shared sort.
 */
#include "catalog/data/basGeneralFunctions.h"

#include "common/basGlobalFunctions.h"

std::string msFctTextBeforeParenthesis(const std::string& sLabel) {
    std::string text = trimBlanks(sLabel);
    // " Servo (X) (3)" gives "Servo (X)".
    const size_t parenthesis = text.rfind('(');
    if (parenthesis != std::string::npos) text.erase(parenthesis);
    return trimBlanks(text);
}

void mSubSortStringArray(std::vector<std::string>& aList, int nCount) {
    mSubSortList(aList, nCount, false);
}
