/*
 * Builds parameter records from catalogue rows and answers questions about type codes from small
 * constant tables. The init functions reset a record's identity first, then let
 * fillParametersFromCatalogue copy the owner's rows into the slots and keep the returned count as
 * the data number. Units follow gnUnitSystem at the moment of building, and nothing here converts
 * a record built earlier. The table lookups share one linear search, where the caller decides what
 * an unlisted type yields.
 */
#include "sizing/engine/basParameterRecords.h"

#include "common/basResText.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "sizing/engine/basAxisCalculations.h"

namespace {

// The second member is a text number in the name tables but a parameter count in
// kLegacyDataNumbers, so the tables must not be mixed up.
struct TypeText {
    int type;
    int text;
};

// Codes 50 to 56 and 64 only share the names of their counterparts.
constexpr TypeText kMechanismNames[] = {
    {0, 6},    {50, 6},   {1, 8},    {51, 8},   {2, 95},   {64, 95},  {3, 7},
    {52, 7},   {4, 9},    {5, 10},   {53, 10},  {6, 11},   {54, 11},  {7, 12},
    {55, 12},  {9, 472},  {56, 472}, {61, 493}, {62, 494}, {65, 547}, {66, 552},
    {67, 567}, {68, 589}, {69, 598}, {70, 600}, {71, 602}, {72, 626}, {74, 632},
};

// The number kept in MotorTextID; 16 and 17 have none.
constexpr TypeText kMotorTextIDs[] = {{-1, 254}, {10, 255}, {11, 256}, {12, 257},
                                      {13, 258}, {14, 259}, {15, 260}, {18, 419}};

// The name shown; everything unknown shows as the generic motor.
constexpr TypeText kMotorTypeTexts[] = {{11, 256}, {12, 257}, {13, 258}, {14, 259}, {15, 260},
                                        {16, 355}, {17, 356}, {18, 419}, {200, 356}};

// A type without a row, such as 64 or 65, gets the count 0 from the fallback in
// mnFctGetLegacyDataNumber.
constexpr TypeText kLegacyDataNumbers[] = {
    {0, 12}, {5, 12}, {1, 11}, {2, 11}, {6, 11}, {9, 11}, {61, 11}, {62, 11}, {71, 11}, {74, 11},
    {3, 4},  {4, 4},  {66, 4}, {7, 8},  {69, 8}, {70, 8}, {67, 17}, {68, 13}, {72, 6},
};

template <std::size_t N>
int lookUp(const TypeText (&table)[N], int type, int otherwise) {
    // The first matching row wins, so a duplicate type further down a table would have no effect.
    for (const TypeText& row : table)
        if (row.type == type) return row.text;
    return otherwise;
}

// One catalogue row as a fresh parameter in the current unit system's units.
tParameter parameterFromRow(const tParameterSetup& row) {
    // Zero selects the EE columns; every other value counts as metric. Unit, factor and unit text
    // must come from the same column set, or the value would be scaled by a factor foreign to its
    // unit.
    const bool metric = gnUnitSystem != 0;
    tParameter parameter;
    parameter.Data = 0;
    parameter.UnitType = row.UnitID;
    parameter.Status = row.Status;
    parameter.TextID = row.TextID;
    parameter.HelpID = row.HelpID;
    parameter.UnitID = metric ? row.MetricUnitID : row.EEUnitID;
    parameter.Factor = metric ? row.MetricFactor : row.EEFactor;
    parameter.UnitText = metric ? row.MetricUnitText : row.EEUnitText;
    return parameter;
}

}  // namespace

int fillParametersFromCatalogue(int nOwner, std::span<tParameter> aSlots) {
    std::size_t filled = 0;
    const auto rows =
        static_cast<std::size_t>(usedCount(gnParameterSetupCount, gaParameterSetup.size()));
    // The slot index advances only on a match, so the filled slots stay contiguous whatever rows
    // of other owners lie between: matches in rows 4 and 9 land in slots 0 and 1.
    for (std::size_t i = 0; i < rows && filled < aSlots.size(); ++i)
        if (gaParameterSetup[i].MechID == nOwner)
            aSlots[filled++] = parameterFromRow(gaParameterSetup[i]);
    return static_cast<int>(filled);
}

int mechanismTypeTextID(int nMechanismType) { return lookUp(kMechanismNames, nMechanismType, 0); }

void mSubInitMechanism(tMechanism& tMechanismRecord, int nType) {
    tMechanismRecord.Identifier = nType;
    tMechanismRecord.Manufacturer.clear();
    tMechanismRecord.ProductKey.clear();
    tMechanismRecord.FromConfigurator = false;
    // For kNoMechanism the count stays 0 and the catalogue is not read; older slot contents remain
    // in the record but lie beyond the count.
    tMechanismRecord.DataNumber = 0;
    if (nType != kNoMechanism)
        tMechanismRecord.DataNumber =
            fillParametersFromCatalogue(nType, tMechanismRecord.MechanismData);
    tMechanismRecord.TextID = mechanismTypeTextID(nType);
}

void mSubInitMotorData(tMotor& tMotorRecord, int nType) {
    tMotorRecord.MotorIdentifier = nType;
    tMotorRecord.MotorTextID = mnFctGetMotorTypeTextID(nType);
    tMotorRecord.MotorManufacturer.clear();
    tMotorRecord.MotorProductFamily.clear();
    tMotorRecord.MotorProductKey.clear();
    tMotorRecord.Drive.clear();
    tMotorRecord.MotorDataNumber = 0;
    // Type -1 is no motor: it still gets its text number 254 above, but no parameters.
    if (nType != -1)
        tMotorRecord.MotorDataNumber =
            fillParametersFromCatalogue(nType, tMotorRecord.MotorParameters);
}

bool mbFctSetLoadType(int nAxisID, int nLoadType) {
    tAxis* axis = findAxis(nAxisID);
    if (!axis) return false;
    axis->LoadDefined = nLoadType != -1;
    axis->LoadIdentifier = nLoadType;
    // With -1 the load counts as undefined with no parameters, while the entries in LoadData stay
    // as they were.
    axis->LoadDataNumber =
        nLoadType == -1 ? 0 : fillParametersFromCatalogue(nLoadType, axis->LoadData);
    return true;
}

// The fallback differs from the displayed name: type 16 yields -1 here, but msFctGetMotorTypeText
// shows text 355 for it.
int mnFctGetMotorTypeTextID(int nMotorType) { return lookUp(kMotorTextIDs, nMotorType, -1); }

std::string msFctGetMotorTypeText(int nMotorType) {
    return msFctResText(lookUp(kMotorTypeTexts, nMotorType, 255));
}

bool mbFctIsLinearMechanism(int nMechanismType) {
    switch (nMechanismType) {
        case kConveyor:
        case kLeadscrew:
        case kRackPinion:
        case kNipRoll:
        case kCenterDrivenWinder:
        case kSurfaceDrivenWinder:
        case kLinearActuator:
        case kFestoDgeLinearActuator:
            return true;
        default:
            return false;
    }
}

bool mbFctParameterAllowsNegative(int nMechanismType, int nSlot) {
    // Thrust forces and web tensions may push or pull.
    switch (nMechanismType) {
        case kConveyor:
        case kRackPinion:
            return nSlot == 8;
        case kLeadscrew:
            return nSlot == 7;
        case kCenterDrivenWinder:
        case kSurfaceDrivenWinder:
            return nSlot == 9;
        default:
            return false;
    }
}

int mnFctGetLegacyDataNumber(int nMechanismType) {
    return lookUp(kLegacyDataNumbers, nMechanismType, 0);
}
