#pragma once

// What the motor selection window shows of one motor against its axis: the requirement
// overview (speed, rated and acceleration torque, inertias and their ratio, with traffic-light
// colours and the curve marks), the judgement of the axis's own motor, and the result text and
// order position of a found motor. Every inertia is brought into the basic inertia unit before
// it is added or divided, whatever unit its source holds it in.

#include <array>
#include <string>
#include <vector>

#include "common/ReadStatus.h"
#include "sizing/catalog/basCatalogSearch.h"
#include "sizing/catalog/basFoundMotor.h"

// The colour a figure of the overview is shown in.
enum class LimitColour { None, Green, Olive, Red };

// Speed: enough from 100 % on.
LimitColour speedColour(double dPercent);
// Rated torque: enough only above 100 %; olive from the Max. Torque Factor on (oversized).
LimitColour ratedTorqueColour(double dPercent, double dMaxTorqueFactor);
// Acceleration torque: enough from 100 %; olive from the Max. Torque Factor on.
LimitColour accelerationTorqueColour(double dPercent, double dMaxTorqueFactor);
// Load : motor inertia ratio: a direct-drive motor (17) always green; red below the minimum or
// above the discard limit, olive above the warning limit, green otherwise.
LimitColour inertiaRatioColour(double dRatio, int nMotorTypeID, double dMinFactor,
                               double dWarningFactor, double dDiscardFactor);

// A curve row of the overview.
enum class CurveMark { None, Passed, Failed };
CurveMark curveMark(bool bHasCurve, bool bCurveOK);

// The overview of the requirements of an axis against one motor. Speeds in rev/s, torques in
// N m, inertias in kg m2 (the basic units); percentages in percent.
struct RequirementOverview {
    double requiredSpeed = 0;
    double requiredRmsTorque = 0;   // times the Min. Torque Factor
    double requiredPeakTorque = 0;  // times the Min. Torque Factor
    double loadInertia = 0;         // reflected to the motor, through the motor's gear if any
    bool motorShown = false;
    double maxSpeed = 0;
    double ratedTorque = 0;
    double maxTorque = 0;
    double rotorInertia = 0;  // with the brake's when a brake is wanted
    double speedPercent = 0;
    double ratedTorquePercent = 0;
    double accelerationTorquePercent = 0;
    double ratio = 0;  // load : rotor inertia
    LimitColour speedColour = LimitColour::None;
    LimitColour ratedTorqueColour = LimitColour::None;
    LimitColour accelerationTorqueColour = LimitColour::None;
    LimitColour ratioColour = LimitColour::None;
    CurveMark continuousCurve = CurveMark::None;
    CurveMark peakCurve = CurveMark::None;
    // The texts of the cells: 0-2 required, 3-5 available, 6-8 percentages, 9 rotor inertia,
    // 10 reflected inertia, 11 ratio (12 and 13 hold the curve marks and no text).
    std::array<std::string, 14> texts;
};

// The overview against a found motor (its record's values), or with nullptr the requirements
// alone. With an empty found-motor list the gear of the axis motor adjusts the load inertia.
RequirementOverview requirementOverview(int nAxisID, const tFoundMotor* pFound, bool bBrake,
                                        bool bListEmpty);

// The judgement of the axis's own motor (the selected-motor view).
struct MotorComparison {
    bool evaluated = false;
    std::array<double, 3> percent{};  // speed, rated torque, acceleration torque
    std::array<LimitColour, 3> colour{LimitColour::None, LimitColour::None, LimitColour::None};
    std::string resultText;
    std::string manufacturer;
    std::string productKey;
    std::string drive;
    std::string ratingText;  // empty for a rating of 0
    int motorTypeID = 0;
    CurveMark continuousCurve = CurveMark::None;
    CurveMark peakCurve = CurveMark::None;
    // Unreadable when a catalog naming the motor's manufacturer and family could not be read
    // and no other rated it: the motor is then not judged (evaluated stays false).
    ReadStatus catalogRead = ReadStatus::Read;
    // The judged motor's record, which the report's performance notes read: one record, or none
    // when the motor was not judged.
    FoundMotorList compared;
};

// Rates the axis motor in the first search triple naming its manufacturer and family whose
// catalog holds it, else judges it from the axis values, into its record (compared); the axis motor
// is the same afterwards and its torque requirements stay computed with its motor when it has a
// rotor inertia. A motor judged from the axis values is rated against the references of the
// last search (tLastSearch) unless a catalog naming it was tried, whose rating starts its own.
// Nothing is done while a catalog search runs (the axis holds its candidate motors), and the motor
// of an axis that fails its check is not judged: only its names are given.
MotorComparison compareSelectedMotor(int nAxisID, const std::vector<SearchTriple>& aTriples,
                                     bool bBrake, const RatingReferences& tLastSearch);

// The overview of the axis's own motor, from its parameters and the comparison; the gear of the
// axis motor adjusts the load inertia.
RequirementOverview selectedMotorOverview(int nAxisID, const MotorComparison& comparison,
                                          bool bBrake);

// The result text of a found motor in the motor list.
std::string msFctFoundMotorResult(const tFoundMotor& tRecord);

// Sort views of the motor list.
enum SortView : int { kSortByManufacturer = 0, kSortByRating = 1, kSortByTorque = 2 };
// The record at a 0-based place of the view; -1 when none is there or the view is unknown.
int mnFctRecordAtPosition(const FoundMotorList& aList, int nSortView, int nPosition);
// The record at every 0-based place of the view, in one pass over the list; -1 where no record
// holds a place. Empty for an unknown view.
std::vector<int> recordsInViewOrder(const FoundMotorList& aList, int nSortView);
// The place of a record in the view; -1 for an index outside the list or an unknown view.
int recordPosition(const FoundMotorList& aList, int nSortView, int nRecord);

// The optimum row of the list shown in a view: the first row with the strictly highest rating
// above 0 among the records meeting every requirement within the inertia warning (row from 1;
// -1 none). When no record qualifies and none has its torques in range, row 1 is the fallback.
struct ListOptimum {
    int row = -1;
    bool fallback = false;
};
ListOptimum listOptimum(const FoundMotorList& aList, int nSortView);

// The warning of the Select command for the motor taken over; empty when there is none.
std::string msFctSelectWarning(int nAxisID, const tFoundMotor& tRecord);
