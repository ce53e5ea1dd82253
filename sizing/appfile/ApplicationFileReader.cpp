#include "sizing/appfile/ApplicationFileReader.h"

#include <algorithm>
#include <memory>

#include "common/UnitCodes.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "platform/Db.h"
#include "platform/RunTimeError.h"
#include "sizing/appfile/ApplicationFileFormat.h"
#include "sizing/appfile/ApplicationFileSupport.h"
#include "sizing/engine/basParameterRecords.h"

namespace appfile {

namespace {

// The format versions a marker stands for.
enum class Version {
    Current,  // "QV-P1"
    Older,    // "QV-P": legacy parameter counts, no newer axis fields
    Other,    // any other "QV" file: no newer axis fields, no mechanism parameters
};

constexpr int kSolidCylinder = 21;
constexpr int kHollowCylinder = 22;
constexpr int kWeightText = 71;

struct Tables {
    std::unique_ptr<dao::Recordset> axes;
    std::unique_ptr<dao::Recordset> values;
    std::unique_ptr<dao::Recordset> mechanisms;
    std::unique_ptr<dao::Recordset> project;
};

// Runs one field read. A column missing from a file of an older version, or a Null value,
// leaves the field as it was; any other failure ends the read.
template <typename Read>
void passOver(Read&& read) {
    try {
        read();
    } catch (const dao::DbError& error) {
        if (error.number() != platform::err::kItemNotFound &&
            error.number() != platform::err::kInvalidUseOfNull)
            throw;
    }
}

void readField(const dao::Recordset& rs, const char* column, int& target) {
    passOver([&] { target = rs.getInteger(column); });
}
void readField(const dao::Recordset& rs, const char* column, double& target) {
    passOver([&] { target = rs.getDouble(column); });
}
void readField(const dao::Recordset& rs, const char* column, bool& target) {
    passOver([&] { target = rs.getBool(column); });
}
void readField(const dao::Recordset& rs, const char* column, std::string& target) {
    passOver([&] { target = rs.getText(column); });
}

// Rows belong to their axis by position only: a table that ends inside an axis means rows were
// lost, and reading on would fill the axis with what is left of the previous one.
void requireRow(const dao::Recordset& rs, const char* table) {
    if (rs.eof())
        platform::throwFailure<FileFailure>(
            platform::err::kNoCurrentRecord,
            std::string("No current record: the table ") + table + " ends inside an axis.");
}

void readParameterRow(dao::Recordset& values, tParameter& parameter) {
    requireRow(values, kDataType);
    readField(values, kData, parameter.Data);
    readField(values, kUnitType, parameter.UnitType);
    readField(values, kUnitID, parameter.UnitID);
    readField(values, kFactor, parameter.Factor);
    readField(values, kStatus, parameter.Status);
    readField(values, kTextID, parameter.TextID);
    readField(values, kUnitText, parameter.UnitText);
    readField(values, kHelpID, parameter.HelpID);
    checkStoredParameter(parameter, "a value");
    values.moveNext();
}

// A motor or load row also names the owner's type.
void readOwnedRow(dao::Recordset& values, int& owner, tParameter& parameter) {
    requireRow(values, kDataType);
    readField(values, kMechanismID, owner);
    readParameterRow(values, parameter);
}

Version versionOf(const std::string& marker) {
    if (marker == kCurrentMarker) return Version::Current;
    if (marker == kOlderMarker) return Version::Older;
    return Version::Other;
}

StoredListCounts readAxisRow(const dao::Recordset& rs, Version version, tAxis& axis) {
    StoredListCounts lists;
    readField(rs, kNumber, axis.AxisID);
    readField(rs, kDescription, axis.Description);
    readField(rs, kParentAxis, axis.ParentAxis);
    readField(rs, kChildAxis, axis.ChildAxis);
    readField(rs, kMotorDefined, axis.MotorDefined);
    readField(rs, kMotorIdentifier, axis.MotorIdentifier);
    readField(rs, kMotorManufacturer, axis.MotorManufacturer);
    readField(rs, kMotorProductKey, axis.MotorProductKey);
    readField(rs, kDrive, axis.Drive);
    readField(rs, kMotorDataNumber, axis.MotorDataNumber);
    readField(rs, kNumberOfMechanisms, lists.mechanisms);
    readField(rs, kLoadDefined, axis.LoadDefined);
    readField(rs, kLoadIdentifier, axis.LoadIdentifier);
    readField(rs, kLoadDataNumber, axis.LoadDataNumber);
    readField(rs, kMotionMode, axis.MotionMode);
    readField(rs, kNumberOfMotionSegments, lists.segments);
    readField(rs, kQuickSetupDefined, axis.QuickSetupDefined);
    readField(rs, kQuickSetupMode, axis.QuickSetupMode);
    // Fields that files of older versions do not hold.
    axis.MotorProductFamily.clear();
    axis.BrakeAppliedAtZeroSpeed = true;
    axis.JerkLimitationActive = false;
    axis.JerkLimitation = 0;
    if (version != Version::Current) return lists;
    readField(rs, kMotorProductFamily, axis.MotorProductFamily);
    readField(rs, kBrakeAppliedAtZeroSpeed, axis.BrakeAppliedAtZeroSpeed);
    readField(rs, kJerkLimitationActive, axis.JerkLimitationActive);
    readField(rs, kJerkLimitation, axis.JerkLimitation);
    checkStoredValue(axis.JerkLimitation, "the jerk limitation");
    return lists;
}

// The identifier is the axis's window slot: 1 to 5, each used once.
void checkAxisNumber(const tAxis& axis, const std::vector<tAxis>& before) {
    const bool taken = std::any_of(before.begin(), before.end(),
                                   [&](const tAxis& other) { return other.AxisID == axis.AxisID; });
    if (axis.AxisID < 1 || axis.AxisID > kMaxAxes || taken)
        platform::throwFailure<FileFailure>(
            platform::err::kSubscriptOutOfRange,
            "Subscript out of range: axis number " + std::to_string(axis.AxisID) + ".");
}

void readMotor(dao::Recordset& values, tAxis& axis) {
    axis.MotorDefined = axis.MotorDataNumber > 0;
    for (int k = 0; k < axis.MotorDataNumber; ++k)
        readOwnedRow(values, axis.MotorIdentifier,
                     axis.MotorParameters[static_cast<std::size_t>(k)]);
}

// Older files left five belt and pulley parameters out; those keep their initial values.
bool olderFileLacksSlot(const tMechanism& mechanism, int slot) {
    return mechanism.Identifier == kBeltPulley &&
           (slot == 2 || slot == 3 || slot == 7 || slot == 8 || slot == 11);
}

void readMechanismRow(dao::Recordset& rs, tMechanism& mechanism) {
    requireRow(rs, kMechData);
    passOver([&] { mSubInitMechanism(mechanism, rs.getInteger(kIdentifier)); });
    readField(rs, kIdentifier, mechanism.Identifier);
    readField(rs, kMechTextID, mechanism.TextID);
    readField(rs, kManufacturer, mechanism.Manufacturer);
    readField(rs, kProductKey, mechanism.ProductKey);
    readField(rs, kFromConfigurator, mechanism.FromConfigurator);
    readField(rs, kDataNumber, mechanism.DataNumber);
    rs.moveNext();
}

void readMechanism(Tables& tables, Version version, tMechanism& mechanism) {
    readMechanismRow(*tables.mechanisms, mechanism);
    if (version == Version::Older)
        mechanism.DataNumber = mnFctGetLegacyDataNumber(mechanism.Identifier);
    checkMechanismCount(mechanism);
    if (version == Version::Other) return;
    for (int k = 0; k < mechanism.DataNumber; ++k) {
        if (version == Version::Older && olderFileLacksSlot(mechanism, k)) continue;
        readParameterRow(*tables.values, mechanism.MechanismData[static_cast<std::size_t>(k)]);
    }
}

void readMechanisms(Tables& tables, Version version, tAxis& axis, int count) {
    axis.Mechanisms.assign(static_cast<std::size_t>(count), tMechanism{});
    for (tMechanism& mechanism : axis.Mechanisms) readMechanism(tables, version, mechanism);
}

// The weight entry that later versions added to the cylinder loads, still to be entered, in
// the weight unit chosen for the current unit system.
tParameter weightEntry() {
    tParameter weight;
    weight.UnitType = kUnitTypeWeight;
    int setting = mnFctSelectedUnit(kUnitTypeWeight);
    weight.UnitID = mnFctFindUnit(kUnitTypeWeight, setting, gnUnitSystem == 1 ? "M" : "EE");
    weight.Factor = mnFctGetBasicUnitFactor(kUnitTypeWeight, weight.UnitID);
    weight.Status = 0;
    weight.TextID = kWeightText;
    weight.UnitText = msFctGetUnitText(weight.UnitID);
    weight.HelpID = 0;
    return weight;
}

// Cylinder loads stored before the weight entry existed lack exactly that last entry.
void upgradeLoad(tAxis& axis, int storedRows) {
    const bool olderSolid = axis.LoadIdentifier == kSolidCylinder && storedRows == 3;
    const bool olderHollow = axis.LoadIdentifier == kHollowCylinder && storedRows == 4;
    if (!olderSolid && !olderHollow) return;
    axis.LoadData[static_cast<std::size_t>(storedRows)] = weightEntry();
    axis.LoadDataNumber = storedRows + 1;
}

void readLoad(dao::Recordset& values, tAxis& axis) {
    const int storedRows = axis.LoadDataNumber;
    axis.LoadDefined = storedRows > 0;
    for (int k = 0; k < storedRows; ++k)
        readOwnedRow(values, axis.LoadIdentifier, axis.LoadData[static_cast<std::size_t>(k)]);
    upgradeLoad(axis, storedRows);
}

void readProfile(dao::Recordset& values, tAxis& axis, int count) {
    axis.MotionSegments.assign(static_cast<std::size_t>(count), tSegment{});
    for (tSegment& segment : axis.MotionSegments)
        for (tParameter* value : segmentValues(segment)) readParameterRow(values, *value);
    for (int k = 0; k < kStoredQuickSetupValues; ++k)
        readParameterRow(values, axis.QuickSetupData[static_cast<std::size_t>(k)]);
}

// The working record is not emptied between axes: a field that a file does not hold keeps what
// the previous axis left, as files of every version were always read.
void readAxis(Tables& tables, Version version, tAxis& axis, const std::vector<tAxis>& before) {
    const StoredListCounts lists = readAxisRow(*tables.axes, version, axis);
    tables.axes->moveNext();
    checkAxisNumber(axis, before);
    checkAxisCounts(axis, lists);
    readMotor(*tables.values, axis);
    readMechanisms(tables, version, axis, lists.mechanisms);
    readLoad(*tables.values, axis);
    readProfile(*tables.values, axis, lists.segments);
}

Tables openTables(dao::Database& database) {
    return Tables{database.openTable(kAxisData), database.openTable(kDataType),
                  database.openTable(kMechData), database.openTable(kProjectInfo)};
}

// The title and the marker of the first ProjectInfo row; an empty table leaves both empty.
std::string readProjectInfo(const dao::Recordset& project, std::string& title) {
    std::string marker;
    if (project.eof()) return marker;
    readField(project, kProjectTitle, title);
    readField(project, kCompanyMarker, marker);
    return marker;
}

}  // namespace

ReadOutcome readApplicationFile(const std::string& path, std::string& title,
                                std::vector<tAxis>& axes) {
    auto database = dao::Database::open(path);
    Tables tables = openTables(*database);
    // The title is taken only from a file that is read to its end: a refused or damaged file
    // leaves the open application's title as it is.
    std::string fileTitle;
    const std::string marker = readProjectInfo(*tables.project, fileTitle);
    if (marker.compare(0, 2, kMakerInitials) != 0) return ReadOutcome::Refused;
    const Version version = versionOf(marker);
    const long count = tables.axes->recordCount();
    if (count > kMaxAxes)
        platform::throwFailure<FileFailure>(
            platform::err::kSubscriptOutOfRange,
            "Subscript out of range: the file holds " + std::to_string(count) + " axes.");
    tAxis working;
    std::vector<tAxis> read;
    for (long i = 0; i < count; ++i) {
        readAxis(tables, version, working, read);
        read.push_back(working);
    }
    axes = std::move(read);
    title = std::move(fileTitle);
    return ReadOutcome::Read;
}

}  // namespace appfile
