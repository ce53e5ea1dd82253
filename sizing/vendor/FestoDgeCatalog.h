#pragma once

// The linear actuator selector's catalog: the read-only file "FESTO_DGE.mdb" in the program
// folder with one row per actuator variant (MandatoryData) and the option lists
// (MandatoryDataOptions); the drive, size and stroke filters, the size and stroke filter lists.

#include <memory>
#include <string>
#include <vector>

namespace dao {
class Database;
}

// One actuator variant in memory; an empty or missing column leaves its field empty or 0.
struct tActuatorData {
    std::string sGroup;
    std::string sDescription;
    std::string sModuleNo;
    std::string sDesign;
    std::string sSize;
    std::string sStroke;
    double dPitchLead = 0;            // mm/rev
    double dEfficiency = 0;           // percent
    double dFrictionCoefficient = 0;  // no unit
    double dTableWeight = 0;          // kg
    double dNoLoadRunningTorque = 0;  // N·m
    double dThrustForce = 0;          // kg
    double dTerminalVelocity = 0;     // m/s
    double dMaxInputTorque = 0;       // N·m
};

// The inertia coefficients of one variant, in kg·cm² (JH per metre of stroke, JL per kilogram
// of load).
struct tActuatorInertia {
    double dInertiaStandard = 0;
    double dInertiaExtended = 0;
    double dInertiaDustProof = 0;
    double dInertiaAddDriveHead = 0;
    double dInertiaAddSlide = 0;
    double dInertiaJH = 0;
    double dInertiaJL = 0;
};

// The drive-type filter of the selection parameters.
enum class ActuatorDrive { All, Belt, BallScrew };

struct ActuatorFilters {
    ActuatorDrive drive = ActuatorDrive::All;
    std::string size;    // a size code, empty for all
    std::string stroke;  // a stroke entry exactly as listed, empty for all
};

// The pieces of a text between its commas, untrimmed: an empty piece between two commas or
// before a leading comma counts, a trailing comma adds nothing, an empty text gives none.
std::vector<std::string> mnFctSplitList(const std::string& sText);

// Whether a variant's stroke text offers the stroke entry: a range entry ("1..." and its end)
// only the same text, any other entry one of the comma-separated elements, compared exactly.
bool mbFctStrokeMatches(const std::string& sStroke, const std::string& sEntry);

// The largest stroke of a range text ("1...2000" gives 2000), or -1 when the text is no range.
long mnFctRangeEnd(const std::string& sStroke);

// Sorts stroke entries ascending by their numeric value, a range by its end, keeping entries
// of equal value in their order; an entry that is not a number counts as 0 and comes first.
void mSubSortStrokes(std::vector<std::string>& aStrokes);

// The sizes of the records in order of first appearance, without duplicates.
std::vector<std::string> sizeFilterList(const std::vector<tActuatorData>& aRecords);
// The strokes of the records, elements of comma lists single, without duplicates, sorted.
std::vector<std::string> strokeFilterList(const std::vector<tActuatorData>& aRecords);

// The option columns of MandatoryData, in ordering-code order after the drive function.
enum class ActuatorOptionGroup {
    DriveFunction,
    DriveHead,
    Guide,
    DriveShaftOnLeft,
    DriveShaftOnRight,
    Slide,
    AddDriveHead,
    AdditionalSlide,
};
const char* optionColumnName(ActuatorOptionGroup group);

class FestoDgeDatabase {
  public:
    FestoDgeDatabase();
    ~FestoDgeDatabase();
    FestoDgeDatabase(const FestoDgeDatabase&) = delete;
    FestoDgeDatabase& operator=(const FestoDgeDatabase&) = delete;

    // Opens the file for reading. On failure the critical message 1017 is shown once and every
    // later look-up finds nothing.
    bool mbFctOpenFestoDatabase(const std::string& sPath);
    void mSubCloseFestoDatabase();
    bool isOpen() const;

    // The variants matching the filters, in Index order; false when the query failed or found
    // no row (the stroke filter may still leave none of the rows it found).
    bool mbFctLoadMatchingActuators(const ActuatorFilters& filters,
                                    std::vector<tActuatorData>& aRecords);

    // The option codes of one group for a group code and size, from the list named by the
    // first variant (in Index order) of that group and size, leaving out the options whose
    // Filter names the group and "GA" for group 3.2 in sizes 18 and 63.
    std::vector<std::string> mnFctGetOptionList(const std::string& sGroup, const std::string& sSize,
                                                ActuatorOptionGroup column);

    // The coefficients of the first variant with that size and description; all 0 without one.
    tActuatorInertia mSubReadInertiaCoefficients(const tActuatorData& actuator);

  private:
    std::unique_ptr<dao::Database> db_;
};
