#include "sizing/vendor/ShimpoOrderCode.h"

#include "platform/NumberText.h"

namespace {

OrderCodeTool tool(std::string key, std::string caption, bool marked = false) {
    return {std::move(key), std::move(caption), marked, true, true};
}

OrderCodeTool hiddenTool(std::string key, std::string caption) {
    return {std::move(key), std::move(caption), false, false, false};
}

// How many leading characters of a tool's caption each position writes (the model writes its
// key's ending instead, the modifications follow their own rules).
constexpr std::array<std::size_t, kOrderCodePositions> kCodeWidth{0, 2, 1, 2, 1, 3, 4, 0};

// The ratio tools: positions 0 to 8 belong to the concentric model, 9 to 12 to the right-angle
// model; partners carry the same code in the other model.
constexpr int kFirstRightAngleRatio = 9;
constexpr int kRatioTools = 13;
int ratioPartner(int tool) {
    if (tool >= 0 && tool <= 3) return tool + kFirstRightAngleRatio;
    if (tool >= kFirstRightAngleRatio && tool < kRatioTools) return tool - kFirstRightAngleRatio;
    return -1;
}

// The modification menu: 0 standard, 1-4 output letters, 5-10 finish letters, 11-13 flange
// letters, 14 and 15 the position-3 letters B and R, 16 the specify mode.
constexpr int kStandardTool = 0;
constexpr int kSpecifyTool = 16;
constexpr int kModificationTools = 17;

bool isOutputLetter(const std::string& letter) {
    return letter == "1" || letter == "N" || letter == "6" || letter == "7";
}
bool isPosition3Letter(const std::string& letter) { return letter == "B" || letter == "R"; }

std::vector<OrderCodeTool> bushingTools() {
    std::vector<OrderCodeTool> tools{
        tool("MnuBushing0000", "0000 - No Bushing Required", true),
        tool("MnuBushing00__", "00__ - No Bushing, special bore in mm, specify")};
    struct Bushings {
        int outer;
        std::vector<const char*> inner;
    };
    const std::vector<Bushings> sizes{
        {8, {"6", "6.350"}},
        {14, {"6", "8", "11", "6.350", "9.525", "12.700", "12", "10", "9"}},
        {19, {"11", "14", "16", "9.525", "12.700", "15.875", "12", "10", "9"}},
        {24, {"14", "16", "19", "12.700", "15.875", "22", "19.050"}}};
    for (const Bushings& size : sizes) {
        for (std::size_t i = 0; i < size.inner.size(); ++i) {
            char code[48];
            std::snprintf(code, sizeof code, "%02d%02zu", size.outer, i + 1);
            tools.push_back(tool(std::string("MnuBushing") + code,
                                 std::string(code) + " - OD=" + std::to_string(size.outer) +
                                     "mm ID=" + size.inner[i] + "mm"));
        }
    }
    return tools;
}

std::vector<OrderCodeTool> attachmentTools() {
    const char* captions[] = {"044 - 43.80 mm (NEMA17)",
                              "045 - 45 mm",
                              "046 - 46 mm",
                              "060 - 60 mm",
                              "063 - 63 mm",
                              "067 - 66.68 mmm (NEMA 23)",
                              "070 - 70 mm",
                              "075 - 75 mm",
                              "090 - 90 mm",
                              "098 - 98.43 mm (NEMA 34)",
                              "100 - 100 mm",
                              "115 - 115 mm",
                              "126 - 125.73 mm (NEMA 42)",
                              "130 - 130 mm",
                              "145 - 145 mm",
                              "149 - 149.23 mm (NEMA 56)",
                              "165 - 165 mm",
                              "200 - 200 mm"};
    std::vector<OrderCodeTool> tools;
    for (const char* caption : captions) {
        const std::string text(caption);
        tools.push_back(tool("MnuAttachment" + text.substr(0, 3), text, text.starts_with("145")));
    }
    return tools;
}

std::array<OrderCodeMenu, kOrderCodePositions> initialMenus() {
    return {{
        {"MnuModel",
         "cboModel",
         "Model",
         "MODEL",
         {tool("MnuModelVR", "VR - Concentric", true), tool("MnuModelNEV", "NEV - Right Angle")}},
        {"MnuInput",
         "cboInput",
         "Input",
         "INPUT",
         {tool("MnuInputAF", "AF - Adapter Flange", true),
          tool("MnuInputKF", "KF - Dedicated with Key"),
          tool("MnuInputSF", "SF - Dedicated with Clamp Hub")}},
        // Frames A, F and G are listed but never offered.
        {"MnuFrame",
         "cboFrame",
         "Frame",
         "FRAME",
         {hiddenTool("MnuFrameA", "A Frame          "), tool("MnuFrameB", "B Frame        "),
          tool("MnuFrameC", "C Frame"), tool("MnuFrameD", "D Frame", true),
          tool("MnuFrameE", "E Frame"), hiddenTool("MnuFrameF", "F Frame"),
          hiddenTool("MnuFrameG", "G Frame")}},
        // Two keys occur twice: ratio tools are known by their place, never by key.
        {"MnuRatio",
         "cboRatio",
         "Ratio",
         "RATIO",
         {tool("MnuRatioSingle3", "03 - Single Reduction 3:1"),
          tool("MnuRatioSingle5", "05 - Single Reduction 5:1", true),
          tool("MnuRatioSingle9", "09 - Single Reduction 9:1"),
          tool("MnuRatioDouble15", "15 - Double Reduction 15:1"),
          tool("MnuRatioDouble20", "20 - Double Reduction 20:1"),
          tool("MnuRatioDouble25", "25 - Double Reduction 25:1"),
          tool("MnuRatioDouble35", "35 - Double Reduction 35:1"),
          tool("MnuRatioDouble45", "45 - Double Reduction 45:1"),
          tool("MnuRatioDouble81", "81 - Double Reduction 81:1"),
          {"MnuRatioSingle3", "03 - Single Reduction 3:1", false, false, true},
          {"MnuRatioDouble5", "05 - Double Reduction 5:1", false, false, true},
          {"MnuRatioDouble9", "09 - Double Reduction 9:1", false, false, true},
          {"MnuRatioDouble15", "15 - Double Reduction 15:1", false, false, true}}},
        {"MnuBacklash",
         "cboBacklash",
         "Backlash",
         "BACKLASH",
         {tool("MnuBacklash0", "0 - Standard", true), tool("MnuBacklashL", "L - Low"),
          tool("MnuBacklashP", "P - Precision")}},
        {"MnuMotorAttachment", "cboMotorAttachment", "Motor Attachment", "MOTOR\nATTACHMENT",
         attachmentTools()},
        {"MnuBushing", "cboBushing", "Bushing", "BUSHING", bushingTools()},
        {"MnuModifications",
         "cboModifications",
         "Modifications",
         "MODIFICATIONS",
         {tool("MnuModification0", "000 - Standard", true),
          tool("MnuModification1", "1 - IVR - w/metric output flange"),
          tool("MnuModificationN", "N - VR - w/NEMA output flange"),
          tool("MnuModification6", "6 - NEV - solid shaft"),
          tool("MnuModification7", "7 - NEV - hollow shaft"),
          tool("MnuModificationI", "I - IP65 - no paint - standard grease"),
          tool("MnuModificationF", "F - Food grade grease - no paint - IP65"),
          tool("MnuModificationG", "G - Food grade grease - Steel-It paint - IP65"),
          tool("MnuModificationS", "S - Steel-It paint - standard grease - IP65"),
          tool("MnuModificationW", "W - White epoxy paint - standard grease - IP65"),
          tool("MnuModificationX", "X - Food Grade grease - white epoxy paint - IP65"),
          tool("MnuModificationT", "T - Re-tap motor attachment flange one size larger"),
          tool("MnuModificationH", "H - Through hole on motor attachment flange"),
          tool("MnuModificationL", "L - Larger through hole on motor attachment flag"),
          tool("MnuModificationB", "B - Pilot diameter reduced"),
          tool("MnuModificationR", "R - Deeper motor attachment flange / add spacer plate"),
          tool("MnuModificationA", "A_ - Specify")}},
    }};
}

}  // namespace

double ratioCodeValue(const std::string& ratioCode) { return platform::leadingNumber(ratioCode); }

ShimpoOrderCode::ShimpoOrderCode()
    : menus_(initialMenus()), codes_{"VR", "AF", "D", "05", "0", "145", "0000", "000"} {}

std::string ShimpoOrderCode::orderCode() const {
    std::string joined;
    for (const std::string& part : codes_) joined += part;
    return joined;
}

bool ShimpoOrderCode::marked(int position, int tool) const {
    return menus_[static_cast<std::size_t>(position)].tools[static_cast<std::size_t>(tool)].marked;
}

void ShimpoOrderCode::mark(int position, int tool, bool marked) {
    menus_[static_cast<std::size_t>(position)].tools[static_cast<std::size_t>(tool)].marked =
        marked;
}

void ShimpoOrderCode::unmarkFirst(int position, int from, int to) {
    for (int tool = from; tool <= to; ++tool) {
        if (marked(position, tool)) {
            mark(position, tool, false);
            return;
        }
    }
}

OrderCodeChoice ShimpoOrderCode::choose(int position, int tool, const FrameRatioCheck& exists) {
    if (position < 0 || position >= kOrderCodePositions) return OrderCodeChoice::Unchanged;
    const auto& tools = menus_[static_cast<std::size_t>(position)].tools;
    if (tool < 0 || tool >= static_cast<int>(tools.size())) return OrderCodeChoice::Unchanged;
    if (position == kModelPosition) return chooseModel(tool);
    if (position == kModificationPosition) return chooseModification(tool);

    const std::string newCode =
        tools[static_cast<std::size_t>(tool)].caption.substr(0, kCodeWidth[position]);
    if (position == kFramePosition && !exists(newCode, codes_[kRatioPosition]))
        return OrderCodeChoice::FrameRatioRefused;
    if (position == kRatioPosition && !exists(codes_[kFramePosition], newCode))
        return OrderCodeChoice::FrameRatioRefused;
    if (marked(position, tool)) return OrderCodeChoice::Unchanged;
    unmarkFirst(position, 0, static_cast<int>(tools.size()) - 1);
    codes_[static_cast<std::size_t>(position)] = newCode;
    mark(position, tool);
    return OrderCodeChoice::Taken;
}

OrderCodeChoice ShimpoOrderCode::chooseModel(int tool) {
    const std::string model =
        menus_[kModelPosition].tools[static_cast<std::size_t>(tool)].key.substr(8);
    if (model == codes_[kModelPosition]) return OrderCodeChoice::Unchanged;
    unmarkFirst(kModelPosition, 0, 1);
    codes_[kModelPosition] = model;
    mark(kModelPosition, tool);

    int partner = -1;
    for (int ratio : {0, 1, 2, 3, 9, 10, 11, 12}) {
        if (marked(kRatioPosition, ratio)) {
            partner = ratioPartner(ratio);
            break;
        }
    }
    unmarkFirst(kRatioPosition, 0, kRatioTools - 1);
    const bool rightAngle = model == "NEV";
    auto& ratios = menus_[kRatioPosition].tools;
    for (int ratio = 0; ratio < kRatioTools; ++ratio)
        ratios[static_cast<std::size_t>(ratio)].visible =
            (ratio >= kFirstRightAngleRatio) == rightAngle;
    // The ratio stays when the other model offers it; otherwise 5:1, which both offer. The new
    // combination is looked up when the reducer is handed over.
    if (partner >= 0) {
        mark(kRatioPosition, partner);
    } else {
        mark(kRatioPosition, rightAngle ? 10 : 1);
        codes_[kRatioPosition] = "05";
    }
    return OrderCodeChoice::Taken;
}

int ShimpoOrderCode::findLetter(char letter) const {
    const auto& tools = menus_[kModificationPosition].tools;
    for (int tool = 0; tool < kModificationTools; ++tool)
        if (tools[static_cast<std::size_t>(tool)].key.back() == letter) return tool;
    return -1;
}

OrderCodeChoice ShimpoOrderCode::chooseModification(int tool) {
    const int M = kModificationPosition;
    const std::string letter(1, menus_[M].tools[static_cast<std::size_t>(tool)].key.back());
    std::string& p1 = mods_[0];
    std::string& p2 = mods_[1];
    std::string& p3 = mods_[2];
    if (letter != "A" && marked(M, kSpecifyTool)) {
        mark(M, kSpecifyTool, false);
        mods_ = {"0", "0", "0"};
    }

    if (letter == "0") {
        mods_ = {"0", "0", "0"};
        for (int t = 0; t < kModificationTools; ++t) mark(M, t, false);
        mark(M, kStandardTool);
    } else if (isOutputLetter(letter)) {
        mark(M, kStandardTool, false);
        if (p1 == letter) {
            p1 = "0";
            mark(M, tool, false);
        } else if (p1 == "0" || isOutputLetter(p1)) {
            p1 = letter;
            for (int t = 1; t <= 4; ++t) mark(M, t, false);
            mark(M, tool);
        } else if (p2 == "0") {
            p2 = p1;
            p1 = letter;
            mark(M, tool);
        } else if (p3 == "0") {
            p3 = p1;
            p1 = letter;
            mark(M, tool);
        } else {
            return OrderCodeChoice::AllPositionsTaken;
        }
    } else if (tool >= 5 && tool <= 13) {
        mark(M, kStandardTool, false);
        const bool finish = tool <= 10;
        const int first = finish ? 5 : 11;
        const int last = finish ? 10 : 13;
        auto replaceIn = [&](const std::string& held, const std::string& by) {
            std::string& slot = p1 == held ? p1 : (p2 == held ? p2 : p3);
            slot = by;
        };
        if (marked(M, tool)) {
            mark(M, tool, false);
            replaceIn(letter, "0");
        } else {
            int other = -1;
            for (int t = first; t <= last && other < 0; ++t)
                if (marked(M, t)) other = t;
            if (other >= 0) {
                mark(M, other, false);
                replaceIn(
                    std::string(1, menus_[M].tools[static_cast<std::size_t>(other)].key.back()),
                    letter);
                mark(M, tool);
            } else if (p1 == "0" || p2 == "0" || p3 == "0") {
                std::string& slot = p1 == "0" ? p1 : (p2 == "0" ? p2 : p3);
                slot = letter;
                mark(M, tool);
            } else {
                return OrderCodeChoice::AllPositionsTaken;
            }
        }
    } else if (isPosition3Letter(letter)) {
        mark(M, kStandardTool, false);
        const std::string other = letter == "B" ? "R" : "B";
        if (p3 == letter) {
            p3 = "0";
            mark(M, tool, false);
        } else if (p3 == "0" || p3 == other) {
            p3 = letter;
            mark(M, findLetter(other[0]), false);
            mark(M, tool);
        } else {
            return OrderCodeChoice::Position3Taken;
        }
    } else {  // "A": the specify mode, on or off
        if (marked(M, kSpecifyTool)) {
            mark(M, kSpecifyTool, false);
            mark(M, kStandardTool);
            mods_ = {"0", "0", "0"};
        } else {
            for (int t = 0; t < kSpecifyTool; ++t) mark(M, t, false);
            mark(M, kSpecifyTool);
            mods_ = {"A", "_", "_"};
        }
    }
    showModificationCode();
    return OrderCodeChoice::Taken;
}

void ShimpoOrderCode::showModificationCode() {
    codes_[kModificationPosition] = mods_[0] + mods_[1] + mods_[2];
    if (codes_[kModificationPosition] == "000") mark(kModificationPosition, kStandardTool);
    if (codes_[kModificationPosition] != "000" && codes_[kModificationPosition] != "A__") {
        putModificationsInOrder();
        codes_[kModificationPosition] = mods_[0] + mods_[1] + mods_[2];
    }
}

// Letters move left over free places they may take, an output letter stays first and B or R
// last, and the others stand in alphabetical order.
void ShimpoOrderCode::putModificationsInOrder() {
    std::string& p1 = mods_[0];
    std::string& p2 = mods_[1];
    std::string& p3 = mods_[2];
    const bool outputFirst = isOutputLetter(p1);
    const bool position3Last = isPosition3Letter(p3);
    if (outputFirst && position3Last) return;
    if (outputFirst) {
        if (p2 == "0") {
            p2 = p3;
            p3 = "0";
        } else if (p3 != "0" && p2 > p3) {
            std::swap(p2, p3);
        }
    } else if (position3Last) {
        if (p1 == "0") {
            p1 = p2;
            p2 = "0";
        } else if (p2 != "0" && p1 > p2) {
            std::swap(p1, p2);
        }
    } else {
        if (p1 == "0") {
            p1 = p3;
            p3 = "0";
        }
        if (p2 == "0") {
            p2 = p3;
            p3 = "0";
        }
        if (p1 == "0" && p3 == "0") {
            p1 = p2;
            p2 = "0";
        }
        if (!(p2 == "0" && p3 == "0") && p1 > p2) std::swap(p1, p2);
    }
}
