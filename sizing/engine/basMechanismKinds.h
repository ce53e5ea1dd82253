#pragma once

// The vocabulary of a mechanism chain as the axis design window offers it: the kinds with their
// tool keys and texts, the categories of the mechanism tools, where a kind may stand in a chain,
// which kinds reverse the turning direction and which picture shows a kind in which direction.
// A chain is the list of type codes from the motor (position 0) to the load side.

#include <string>
#include <vector>

// The armed kind of the clipboard tool.
constexpr int kArmedClipboard = 111;

// Where a kind may stand: an end kind closes the chain on the load side, an inner kind stands
// anywhere before an end kind, an unrestricted kind anywhere.
enum class PlacementGroup { Inner, End, Unrestricted };

// One kind the mechanism tools offer.
struct MechanismKind {
    int code;
    const char* toolKey;
    int nameText;     // the type's name, as the clipboard tool's tip shows it
    int captionText;  // the tool's caption (some on two lines)
    int category;     // 1 Loads, 2 Reduction, 3 Misc, 4 Special
};

// The kinds of the mechanism tools in the order of their type codes.
const std::vector<MechanismKind>& offeredMechanismKinds();
// The offered kind of the code; nullptr for the alternate codes and every other code.
const MechanismKind* findMechanismKind(int nType);
// The offered kind of the tool key; nullptr for any other key.
const MechanismKind* findMechanismTool(const std::string& sKey);

// One category of the mechanism tools.
struct MechanismCategory {
    const char* key;
    int captionText;
    std::vector<std::string> tools;  // tool keys shown, the clipboard tool first
};
// Categories 1 to 4 (Loads, Reduction, Misc, Special) at indexes 0 to 3.
const std::vector<MechanismCategory>& mechanismCategories();
// Every tool key of the mechanism tools that places a mechanism or opens a dialog.
const std::vector<std::string>& mechanismToolKeys();

PlacementGroup placementGroup(int nType);
// True for the kinds that turn the direction of rotation round: belt-pulleys and gears.
bool mbFctIsReversingMechanism(int nType);

// Whether a kind may stand at the position of the chain; bInsert when it would be inserted in
// front of the mechanism there. Only the kinds before the position are looked at.
bool mbFctCheckMechanismPlacement(const std::vector<int>& aChain, int nType, int nPosition,
                                  bool bInsert);

// The motor's drawing direction: true, unless a surface-driven winder closes the chain; then
// true exactly when the chain holds an odd number of reversing kinds.
bool mbFctGetMotorDirection(const std::vector<int>& aChain);
// The drawing direction of the icon at the position: the parity of the reversing kinds up to
// and including it, turned round when the motor's direction is false.
bool mbFctGetIconDirection(const std::vector<int>& aChain, int nPosition);

// The picture file (without folder) of the motor in that direction.
std::string msFctMotorPictureFile(bool bDirection);
// The picture file of the kind in that direction; "" for kinds without a picture.
std::string msFctMechanismPictureFile(int nType, bool bDirection);

// The help topic of the kind.
std::string msFctMechanismHelpTopic(int nType);

// The left edges, in twips, of the mechanism icons laid out behind the motor: each picture
// overlaps its left neighbour by 30 twips, the first one the motor. Every step is rounded to a
// whole twip, halves to the even neighbour.
std::vector<int> chainIconLefts(double dMotorLeft, double dMotorWidth,
                                const std::vector<double>& aIconWidths);
