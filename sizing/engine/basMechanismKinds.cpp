/*
 * Supplies the fixed facts about mechanism types and the rules for lining them up in a drive
 * chain. The kind table links type codes to tool keys, and the categories and key list refer to
 * those keys by text, so the three must be kept in step. The chain functions take the type codes
 * in order from the motor and derive the allowed positions and turning directions from them
 * without keeping state. The directions then select picture files, and chainIconLefts places the
 * icons. The tables are built on first use and remain unchanged.
 */
#include "sizing/engine/basMechanismKinds.h"

#include <algorithm>
#include <cmath>

#include "sizing/engine/AxisCodes.h"

namespace {

// The group numbers match the order of mechanismCategories counted from 1, so reordering the
// categories affects them.
constexpr int kLoads = 1;
constexpr int kReduction = 2;
constexpr int kMisc = 3;
constexpr int kSpecial = 4;

// Codes an axis may hold without a tool: they share the pictures of their base kind.
int baseKind(int nType) {
    // Just the picture lookup uses this mapping; placement and reversal list such codes
    // themselves. Any other code passes through unchanged.
    switch (nType) {
        case 50:
            return kBeltPulley;
        case 51:
            return kConveyor;
        case 52:
            return kDisk;
        case 53:
            return kLeadscrew;
        case 54:
            return kRackPinion;
        case 55:
            return kRotaryTable;
        case 56:
            return kNipRoll;
        case 64:
            return kCoupling;
        default:
            return nType;
    }
}

struct PictureNames {
    int code;
    // The file name without extension for direction true; the next field is for false. The surface
    // winder has the same name in both, so its picture does not turn.
    const char* whenTrue;
    const char* whenFalse;
};

// Which numbered picture stands for which direction differs from kind to kind: "1" is the
// picture as drawn, "2" the one with the turning arrow reversed.
const PictureNames kPictures[] = {
    {kBeltPulley, "BeltPulley1", "BeltPulley2"},
    {kConveyor, "Conveyor2", "Conveyor1"},
    {kCoupling, "Coupling2", "Coupling1"},
    {kDisk, "Disk2", "Disk1"},
    {kGearbox, "Gearbox2", "Gearbox1"},
    {kLeadscrew, "Leadscrew2", "Leadscrew1"},
    {kRackPinion, "RackPinion2", "RackPinion1"},
    {kRotaryTable, "RotaryTable2", "RotaryTable1"},
    {kNipRoll, "NipRoll2", "NipRoll1"},
    {kCenterDrivenWinder, "WinderCenter1", "WinderCenter2"},
    {kSurfaceDrivenWinder, "WinderSurface", "WinderSurface"},
    {kGenericMechanism, "Generic2", "Generic1"},
    {kRightAngleGearbox, "RightAngleGearbox2", "RightAngleGearbox1"},
    {kRotaryTableWithGear, "Turntable1", "Turntable2"},
    {kGears, "Gears2", "Gears1"},
    {kServoReducer, "ServoReducer1", "ServoReducer2"},
    {kRightAngleServoReducer, "RAServoReducer1", "RAServoReducer2"},
    {kLinearActuator, "LinearActuator1", "LinearActuator2"},
    {kFestoDgeLinearActuator, "LinearActuator1", "LinearActuator2"},
    {kBrake, "Brake2", "Brake1"},
};

const char* const kPictureExtension = ".svg";

// Rounds a length in twips the way every layout step does: to the nearest whole twip, halves to
// the even neighbour.
int roundTwips(double dValue) { return static_cast<int>(std::nearbyint(dValue)); }

}  // namespace

const std::vector<MechanismKind>& offeredMechanismKinds() {
    // A static constant, so the pointers the two lookups return stay valid until the program ends.
    static const std::vector<MechanismKind> kinds = {
        {kBeltPulley, "BeltPulley", 6, 6, kReduction},
        {kConveyor, "Conveyor", 8, 8, kLoads},
        {kCoupling, "Coupling", 95, 95, kMisc},
        {kDisk, "Disk", 7, 7, kMisc},
        {kGearbox, "Gearbox", 9, 9, kReduction},
        {kLeadscrew, "Leadscrew", 10, 10, kLoads},
        {kRackPinion, "RackPinion", 11, 11, kLoads},
        {kRotaryTable, "RotaryTable", 12, 12, kLoads},
        {kNipRoll, "NipRoll", 472, 472, kLoads},
        {kCenterDrivenWinder, "Winder1", 493, 491, kLoads},
        {kSurfaceDrivenWinder, "Winder2", 494, 492, kLoads},
        {kGenericMechanism, "Generic", 547, 547, kLoads},
        {kRightAngleGearbox, "RightAngleGearbox", 552, 553, kReduction},
        {kRotaryTableWithGear, "Turntable", 567, 568, kLoads},
        {kGears, "Gears", 589, 589, kReduction},
        {kServoReducer, "ServoReducer", 598, 599, kReduction},
        {kRightAngleServoReducer, "RAServoReducer", 600, 601, kReduction},
        {kLinearActuator, "LinearActuator", 602, 603, kLoads},
        {kBrake, "Brake", 626, 626, kMisc},
        {kFestoDgeLinearActuator, "FESTO", 632, 633, kSpecial},
    };
    return kinds;
}

const MechanismKind* findMechanismKind(int nType) {
    for (const MechanismKind& kind : offeredMechanismKinds())
        if (kind.code == nType) return &kind;
    // Codes without a tool, such as 50 or 64, end up here, so callers must expect null.
    return nullptr;
}

const MechanismKind* findMechanismTool(const std::string& sKey) {
    // Compares the text, case included. Keys without a kind, such as "Buffer", give null although
    // they appear in the categories.
    for (const MechanismKind& kind : offeredMechanismKinds())
        if (sKey == kind.toolKey) return &kind;
    return nullptr;
}

const std::vector<MechanismCategory>& mechanismCategories() {
    // Each list starts with "Buffer", and the other keys are spelled as in the kind table; a
    // misspelt one would find no kind.
    static const std::vector<MechanismCategory> categories = {
        {"Loads",
         615,
         {"Buffer", "Conveyor", "Generic", "Leadscrew", "RackPinion", "RotaryTable", "NipRoll",
          "Winder1", "Winder2", "Turntable", "LinearActuator"}},
        {"Reduction",
         616,
         {"Buffer", "BeltPulley", "Gearbox", "RightAngleGearbox", "Gears", "ServoReducer",
          "RAServoReducer"}},
        {"Misc", 113, {"Buffer", "Brake", "Coupling", "Disk"}},
        {"Special", 621, {"Buffer", "Shimpo", "FESTO"}},
    };
    return categories;
}

const std::vector<std::string>& mechanismToolKeys() {
    // Holds the keys of all offered kinds plus those without a kind. Its order differs from the
    // kind table, so an index into one does not fit the other.
    static const std::vector<std::string> keys = {"BeltPulley",     "Conveyor",
                                                  "Coupling",       "Disk",
                                                  "Gearbox",        "Generic",
                                                  "Leadscrew",      "RackPinion",
                                                  "RotaryTable",    "Buffer",
                                                  "NipRoll",        "Winder1",
                                                  "Winder2",        "RightAngleGearbox",
                                                  "Turntable",      "Gears",
                                                  "ServoReducer",   "RAServoReducer",
                                                  "Shimpo",         "Brake",
                                                  "LinearActuator", "FESTO"};
    return keys;
}

// Inner types must not follow an End type, and an End type has to close the chain. Types not
// listed, kBrake for one, may stand anywhere, so a new type is unrestricted until it is added
// here.
PlacementGroup placementGroup(int nType) {
    switch (nType) {
        case kBeltPulley:
        case kCoupling:
        case kDisk:
        case kGearbox:
        case kGenericMechanism:
        case kGears:
        case kServoReducer:
        case kRightAngleServoReducer:
            return PlacementGroup::Inner;
        case kConveyor:
        case kLeadscrew:
        case kRackPinion:
        case kRotaryTable:
        case kNipRoll:
        case 51:
        case 53:
        case 54:
        case 55:
        case 56:
        case kCenterDrivenWinder:
        case kSurfaceDrivenWinder:
        case kRotaryTableWithGear:
        case kLinearActuator:
        case kFestoDgeLinearActuator:
            return PlacementGroup::End;
        default:
            return PlacementGroup::Unrestricted;
    }
}

bool mbFctIsReversingMechanism(int nType) {
    // Code 50 counts like the belt pulley. An even number of reversals cancels out, which is why
    // the direction functions below look just at the parity.
    return nType == kBeltPulley || nType == 50 || nType == kGears;
}

bool mbFctCheckMechanismPlacement(const std::vector<int>& aChain, int nType, int nPosition,
                                  bool bInsert) {
    const int count = static_cast<int>(aChain.size());
    // The first mechanism of a chain may be of any type.
    if (count == 0) return true;
    // Clamping keeps the range below inside the chain. The element at the position itself is not
    // looked at, so a replaced mechanism does not block its successor.
    const int before = std::clamp(nPosition, 0, count);
    const bool endBefore = std::any_of(aChain.begin(), aChain.begin() + before, [](int type) {
        return placementGroup(type) == PlacementGroup::End;
    });
    switch (placementGroup(nType)) {
        case PlacementGroup::Inner:
            return !endBefore;
        case PlacementGroup::End:
            // In a chain of three, an End type may replace the last at position 2 or be appended
            // at 3. Inserting at 2 would push the last one behind it and is refused, as is
            // appending after another End type.
            if (nPosition < count - 1) return false;
            if (nPosition == count - 1 && bInsert) return false;
            return !endBefore;
        case PlacementGroup::Unrestricted:
            break;
    }
    return true;
}

bool mbFctGetMotorDirection(const std::vector<int>& aChain) {
    // Only a chain that ends in a surface winder can turn the motor picture. There an odd number
    // of reversals gives true: gears before the winder give true, the winder alone gives false.
    if (aChain.empty() || aChain.back() != kSurfaceDrivenWinder) return true;
    const auto reversing = std::count_if(aChain.begin(), aChain.end(), mbFctIsReversingMechanism);
    return reversing % 2 == 1;
}

bool mbFctGetIconDirection(const std::vector<int>& aChain, int nPosition) {
    // The mechanism at the position counts too, so a reversing one already shows the direction on
    // its output side. Position -1 counts none.
    const int through = std::clamp(nPosition + 1, 0, static_cast<int>(aChain.size()));
    const auto reversing =
        std::count_if(aChain.begin(), aChain.begin() + through, mbFctIsReversingMechanism);
    const bool parity = reversing % 2 == 1;
    // Flipping the parity along with the motor makes a closing surface winder come out true in
    // either case: the winder alone has an even count and a false motor direction, which gives
    // !false.
    return mbFctGetMotorDirection(aChain) ? parity : !parity;
}

std::string msFctMotorPictureFile(bool bDirection) {
    return std::string(bDirection ? "RotaryMotor1" : "RotaryMotor2") + kPictureExtension;
}

std::string msFctMechanismPictureFile(int nType, bool bDirection) {
    const int base = baseKind(nType);
    for (const PictureNames& names : kPictures)
        if (names.code == base)
            return std::string(bDirection ? names.whenTrue : names.whenFalse) + kPictureExtension;
    // No picture is known for the code; the result is empty, without an extension.
    return {};
}

std::string msFctMechanismHelpTopic(int nType) {
    switch (nType) {
        case kBeltPulley:
            return "BeltPulley.htm";
        case kConveyor:
            return "Conveyor.htm";
        case kCoupling:
            return "Coupling.htm";
        case kDisk:
            return "Disk.htm";
        case kGearbox:
            return "Gearbox.htm";
        case kLeadscrew:
            return "Leadscrew.htm";
        case kRackPinion:
            return "RackPinion.htm";
        case kRotaryTable:
            return "RotaryTable.htm";
        case kNipRoll:
            return "NipRoll.htm";
        case kCenterDrivenWinder:
            return "WinderCenter.htm";
        case kSurfaceDrivenWinder:
            return "WinderSurface.htm";
        case kServoReducer:
        case kRightAngleServoReducer:
            return "Servo_Reducer.htm";
        case kLinearActuator:
        case kFestoDgeLinearActuator:
            return "LinearActuator.htm";
        case kBrake:
            return "Brake.htm";
        // Types without a page of their own get the general one. Codes such as 50 are not mapped
        // to their base kind here, so they get it too.
        default:
            return "MechanismsParameters.htm";
    }
}

std::vector<int> chainIconLefts(double dMotorLeft, double dMotorWidth,
                                const std::vector<double>& aIconWidths) {
    // In twips; each icon covers the end of its predecessor by this much, so the chain looks
    // joined.
    constexpr int kOverlap = 30;
    std::vector<int> lefts;
    lefts.reserve(aIconWidths.size());
    int x = roundTwips(dMotorLeft + dMotorWidth - kOverlap);
    for (double width : aIconWidths) {
        lefts.push_back(x);
        // Rounds at each step, so later icons build on whole positions. A motor at 100 with width
        // 400 puts the first icon at 470, and a first icon 300.5 wide puts the second at 740, from
        // 740.5.
        x = roundTwips(x + width - kOverlap);
    }
    return lefts;
}
