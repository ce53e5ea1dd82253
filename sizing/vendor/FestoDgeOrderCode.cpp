#include "sizing/vendor/FestoDgeOrderCode.h"

#include <algorithm>
#include <cmath>

#include "common/basGlobalFunctions.h"

namespace {

constexpr const char* kNoElement = "None";

}  // namespace

std::array<std::string, kOptionSlotCount> optionSlots(const ActuatorOptionChoices& choices) {
    // One entry per group that offers options, in ordering-code order: its element, or empty.
    std::vector<std::string> elements;
    auto add = [&elements](bool bOffered, const std::string& sOption) {
        if (!bOffered) return;
        // Only the slide and the additional slide offer "None"; it stands for no element.
        elements.push_back(sOption == kNoElement ? std::string() : sOption);
    };
    add(choices.bDriveHead, choices.sDriveHead);
    add(choices.bGuide, choices.sGuide);
    add(choices.bDriveShaftLeft, choices.sDriveShaftLeft);
    add(choices.bDriveShaftRight, choices.sDriveShaftRight);
    add(choices.bSlide, choices.sSlide);
    const std::size_t slide = elements.size() - (choices.bSlide ? 1 : 0);
    add(choices.bAddDriveHead, choices.bAddDriveHeadTicked ? "ZWK" : "");
    add(choices.bAddSlide, choices.sAddSlide);
    if (choices.bSlide && choices.bAddSlide && !choices.bAddDriveHead && elements[slide].empty()) {
        // The additional slide moves into the empty slide's slot right before it.
        elements[slide] = elements[slide + 1];
        elements[slide + 1].clear();
    }

    std::array<std::string, kOptionSlotCount> aSlots;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const std::size_t slot = std::min<std::size_t>(i, kOptionSlotCount - 1);
        if (elements[i].empty()) continue;
        if (!aSlots[slot].empty()) aSlots[slot] += "-";
        aSlots[slot] += elements[i];
    }
    return aSlots;
}

std::string actuatorProductKey(const std::string& sModuleNo, const std::string& sDesign,
                               const std::string& sSize, const std::string& sStroke,
                               const std::string& sDriveFunction,
                               const std::array<std::string, kOptionSlotCount>& aSlots) {
    std::string sKey =
        sModuleNo + " " + sDesign + "-" + sSize + "-" + sStroke + "-" + sDriveFunction;
    for (const std::string& slot : aSlots) sKey += "-" + slot;
    while (!sKey.empty() && sKey.back() == '-') sKey.pop_back();
    return sKey;
}

ActuatorStrokeEntry strokeEntryFor(const std::string& sStroke, const std::string& sFilterEntry) {
    ActuatorStrokeEntry entry;
    if (sStroke.empty()) return entry;
    const long nEnd = mnFctRangeEnd(sStroke);
    if (nEnd >= 0) {
        entry.kind = ActuatorStrokeEntry::Kind::Range;
        entry.nRangeEnd = nEnd;
        entry.sStroke = sStroke.substr(4);
        return entry;
    }
    entry.kind = ActuatorStrokeEntry::Kind::List;
    entry.aList = mnFctSplitList(sStroke);
    if (!sFilterEntry.empty()) {
        const auto found = std::find(entry.aList.begin(), entry.aList.end(), sFilterEntry);
        if (found != entry.aList.end()) {
            entry.nSelected = static_cast<std::size_t>(found - entry.aList.begin());
        }
    }
    if (!entry.aList.empty()) entry.sStroke = entry.aList[entry.nSelected];
    return entry;
}

long mnFctLimitStroke(const std::string& sTyped, const std::string& sStroke) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    double dValue = std::nearbyint(mnFctLocaleVal(sTyped));
    const long nEnd = mnFctRangeEnd(sStroke);
    if (!(dValue >= 1)) dValue = 1;  // also a text that is no number
    if (nEnd >= 1 && dValue > static_cast<double>(nEnd)) dValue = static_cast<double>(nEnd);
    // Four typed characters at most; the bound keeps the conversion defined for any text.
    return static_cast<long>(std::min(dValue, 1e9));
}

double mdFctCheckLoad(double dValue) { return std::isfinite(dValue) && dValue > 0 ? dValue : 0; }

double mdFctCheckAngle(double dValue) { return std::min(mdFctCheckLoad(dValue), 360.0); }

double mdFctActuatorInertia(const std::string& sGroup, const tActuatorInertia& coefficients,
                            const std::string& sSlide, const std::string& sAddSlide,
                            bool bAddDriveHead, double dStrokeMetres, double dLoadKg) {
    double dBase = 0;
    if (sGroup == "2.1" || sGroup == "2.4" || sGroup == "3.1" || sGroup == "3.3") {
        dBase = coefficients.dInertiaStandard;
    } else if (sGroup == "2.2" || sGroup == "3.2") {
        dBase = sSlide == "GV"   ? coefficients.dInertiaExtended
                : sSlide == "GA" ? coefficients.dInertiaDustProof
                                 : coefficients.dInertiaStandard;
    } else if (sGroup == "2.3") {
        dBase = sSlide == "GV" ? coefficients.dInertiaExtended : coefficients.dInertiaStandard;
    } else if (sGroup == "2.5") {
        dBase = bAddDriveHead ? coefficients.dInertiaAddDriveHead : coefficients.dInertiaStandard;
    } else {
        return 0;
    }
    double dInertia =
        dBase + coefficients.dInertiaJH * dStrokeMetres + coefficients.dInertiaJL * dLoadKg;
    if (sGroup == "3.2" && (sAddSlide == "KL" || sAddSlide == "KR")) {
        dInertia += coefficients.dInertiaAddSlide;
    }
    return dInertia;
}
