#pragma once

// The linear actuator's ordering code: module number and design, size, stroke, the drive
// function and up to five option elements; the stroke entry a variant offers; the inertia from
// the vendor's coefficients and the checks of the application data.

#include <array>
#include <string>
#include <vector>

#include "sizing/vendor/FestoDgeCatalog.h"

constexpr int kFirstOptionSlot = 4;
constexpr int kOptionSlotCount = 5;

// The option choices of the chosen actuator: for each of the seven groups after the drive
// function, whether the group offers options and the chosen option ("None" in the slide and
// additional-slide lists stands for no element); the additional drive head is a tick.
struct ActuatorOptionChoices {
    bool bDriveHead = false;
    std::string sDriveHead;
    bool bGuide = false;
    std::string sGuide;
    bool bDriveShaftLeft = false;
    std::string sDriveShaftLeft;
    bool bDriveShaftRight = false;
    std::string sDriveShaftRight;
    bool bSlide = false;
    std::string sSlide;
    bool bAddDriveHead = false;
    bool bAddDriveHeadTicked = false;
    bool bAddSlide = false;
    std::string sAddSlide;
};

// The five option slots (boxes 4 to 8) for the choices. Every group that offers options takes
// the next slot in ordering-code order (drive head, guide, the two drive shafts, slide, "ZWK",
// additional slide), and keeps it empty while its choice gives no element (slide or additional
// slide "None", "ZWK" unticked), so the key shows the gap. A slide "None" directly before the
// additional slide gives its slot to the additional slide; with "ZWK"'s slot between them the
// additional slide keeps its own, never taking "ZWK"'s. Elements beyond the fifth slot share
// the last one, joined by "-", so none is lost; the same choices always give the same slots.
std::array<std::string, kOptionSlotCount> optionSlots(const ActuatorOptionChoices& choices);

// "module design-size-stroke-function-slot4-...-slot8", trailing "-" cut; inner empty elements
// stay as two hyphens in a row.
std::string actuatorProductKey(const std::string& sModuleNo, const std::string& sDesign,
                               const std::string& sSize, const std::string& sStroke,
                               const std::string& sDriveFunction,
                               const std::array<std::string, kOptionSlotCount>& aSlots);

// How a variant's stroke is entered: a typed stroke up to the range's end, a choice among the
// listed strokes, or nothing to enter (an empty stroke text).
struct ActuatorStrokeEntry {
    enum class Kind { Range, List, Empty };
    Kind kind = Kind::Empty;
    long nRangeEnd = 0;              // Range: the largest stroke
    std::vector<std::string> aList;  // List: the strokes offered
    std::size_t nSelected = 0;       // List: the one chosen first
    std::string sStroke;             // the stroke element of the ordering code
};

// The entry for a stroke text, with the stroke filter's entry (empty for "All"): a listed
// variant starts on the element equal to the filter, else on its first element.
ActuatorStrokeEntry strokeEntryFor(const std::string& sStroke, const std::string& sFilterEntry);

// A typed stroke limited to the variant's range: the leading number rounded to a whole number
// (halves to even), at least 1 and at most the range's end; a variant without a range has no
// end to limit to, only the lower bound applies.
long mnFctLimitStroke(const std::string& sTyped, const std::string& sStroke);

// The load and thrust force: negative becomes 0. The angle: between 0 and 360 degrees.
double mdFctCheckLoad(double dValue);
double mdFctCheckAngle(double dValue);

// The actuator's inertia in kg·cm² for its group, slide, additional slide and additional drive
// head, the stroke in metres and the load in kg; 0 for a group code the table has no rule for.
double mdFctActuatorInertia(const std::string& sGroup, const tActuatorInertia& coefficients,
                            const std::string& sSlide, const std::string& sAddSlide,
                            bool bAddDriveHead, double dStrokeMetres, double dLoadKg);
