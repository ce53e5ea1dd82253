#pragma once

#include "sizing/engine/AxisCodes.h"

// The layout of an application file: its four tables, their columns, the owner codes of the
// value rows, the format markers and the most axes a file may hold. Every table and column name
// the writer and the reader use comes from here; nothing read from a file ever becomes SQL.

namespace appfile {

// Tables.
inline constexpr const char* kProjectInfo = "ProjectInfo";
inline constexpr const char* kAxisData = "AxisData";
inline constexpr const char* kMechData = "MechData";
inline constexpr const char* kDataType = "DataType";

// ProjectInfo.
inline constexpr const char* kProjectTitle = "ProjectTitle";
inline constexpr const char* kCompanyMarker = "CompanyMarker";

// AxisData, in the order the writer sets them.
inline constexpr const char* kNumber = "Number";
inline constexpr const char* kDescription = "Description";
inline constexpr const char* kParentAxis = "ParentAxis";
inline constexpr const char* kChildAxis = "ChildAxis";
inline constexpr const char* kMotorDefined = "MotorDefined";
inline constexpr const char* kMotorIdentifier = "MotorIdentifier";
inline constexpr const char* kMotorManufacturer = "MotorManufacturer";
inline constexpr const char* kMotorProductFamily = "MotorProductFamily";
inline constexpr const char* kMotorProductKey = "MotorProductKey";
inline constexpr const char* kDrive = "Drive";
inline constexpr const char* kMotorDataNumber = "MotorDataNumber";
inline constexpr const char* kNumberOfMechanisms = "NumberOfMechanisms";
inline constexpr const char* kLoadDefined = "LoadDefined";
inline constexpr const char* kLoadIdentifier = "LoadIdentifier";
inline constexpr const char* kLoadDataNumber = "LoadDataNumber";
inline constexpr const char* kMotionMode = "MotionMode";
inline constexpr const char* kBrakeAppliedAtZeroSpeed = "BrakeAppliedAtZeroSpeed";
inline constexpr const char* kNumberOfMotionSegments = "NumberOfMotionSegments";
inline constexpr const char* kQuickSetupDefined = "QuickSetupDefined";
inline constexpr const char* kQuickSetupMode = "QuickSetupMode";
inline constexpr const char* kJerkLimitationActive = "JerkLimitationActive";
inline constexpr const char* kJerkLimitation = "JerkLimitation";

// MechData.
inline constexpr const char* kIdentifier = "Identifier";
inline constexpr const char* kMechTextID = "TextID";
inline constexpr const char* kManufacturer = "Manufacturer";
inline constexpr const char* kProductKey = "ProductKey";
// Yes for a servo reducer of the configurator; files of older versions lack the column, and
// every mechanism they hold is the user's.
inline constexpr const char* kFromConfigurator = "FromConfigurator";
inline constexpr const char* kDataNumber = "DataNumber";

// DataType: the owner code, then the eight fields of one parameter.
inline constexpr const char* kMechanismID = "MechanismID";
inline constexpr const char* kData = "Data";
inline constexpr const char* kUnitType = "UnitType";
inline constexpr const char* kUnitID = "UnitID";
inline constexpr const char* kFactor = "Factor";
inline constexpr const char* kStatus = "Status";
inline constexpr const char* kTextID = "TextID";
inline constexpr const char* kUnitText = "UnitText";
inline constexpr const char* kHelpID = "HelpID";

// Quick Setup values stored per axis (velocity, total time, distance, acceleration,
// deceleration and dwell time); the seventh slot is a spare and never stored.
inline constexpr int kStoredQuickSetupValues = 6;

// The marker of the files this program writes, the older one it still reads, and the maker's
// initials every readable file begins with.
inline constexpr const char* kCurrentMarker = "QV-P1";
inline constexpr const char* kOlderMarker = "QV-P";
inline constexpr const char* kMakerInitials = "QV";

// An application holds at most five axes (one window slot each, identifiers 1 to 5); a file
// with more is damaged.
inline constexpr int kMaxAxes = 5;

}  // namespace appfile
