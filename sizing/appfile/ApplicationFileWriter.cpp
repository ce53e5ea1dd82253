#include "sizing/appfile/ApplicationFileWriter.h"

#include <memory>

#include "platform/Db.h"
#include "platform/RunTimeError.h"
#include "sizing/appfile/ApplicationFileFormat.h"
#include "sizing/appfile/ApplicationFileSupport.h"

namespace appfile {

namespace {

struct Tables {
    std::unique_ptr<dao::Recordset> axes;
    std::unique_ptr<dao::Recordset> values;
    std::unique_ptr<dao::Recordset> mechanisms;
};

void appendParameter(dao::Recordset& values, int owner, const tParameter& parameter) {
    values.addNew();
    values.setField(kMechanismID, owner);
    values.setField(kData, parameter.Data);
    values.setField(kUnitType, parameter.UnitType);
    values.setField(kUnitID, parameter.UnitID);
    values.setField(kFactor, parameter.Factor);
    values.setField(kStatus, parameter.Status);
    values.setField(kTextID, parameter.TextID);
    values.setField(kUnitText, parameter.UnitText);
    values.setField(kHelpID, parameter.HelpID);
    values.update();
}

// Slots 0 to count - 1; the counts were checked against the slots before.
template <std::size_t N>
void appendParameters(dao::Recordset& values, int owner, const std::array<tParameter, N>& slots,
                      int count) {
    for (int k = 0; k < count; ++k)
        appendParameter(values, owner, slots[static_cast<std::size_t>(k)]);
}

void appendAxisRow(dao::Recordset& axes, const tAxis& axis, int number) {
    axes.addNew();
    axes.setField(kNumber, number);
    axes.setField(kDescription, axis.Description);
    axes.setField(kParentAxis, axis.ParentAxis);
    axes.setField(kChildAxis, axis.ChildAxis);
    axes.setField(kMotorDefined, axis.MotorDefined);
    axes.setField(kMotorIdentifier, axis.MotorIdentifier);
    axes.setField(kMotorManufacturer, axis.MotorManufacturer);
    axes.setField(kMotorProductFamily, axis.MotorProductFamily);
    axes.setField(kMotorProductKey, axis.MotorProductKey);
    axes.setField(kDrive, axis.Drive);
    axes.setField(kMotorDataNumber, axis.MotorDataNumber);
    axes.setField(kNumberOfMechanisms, axis.NumberOfMechanisms);
    axes.setField(kLoadDefined, axis.LoadDefined);
    axes.setField(kLoadIdentifier, axis.LoadIdentifier);
    axes.setField(kLoadDataNumber, axis.LoadDataNumber);
    axes.setField(kMotionMode, axis.MotionMode);
    axes.setField(kBrakeAppliedAtZeroSpeed, axis.BrakeAppliedAtZeroSpeed);
    axes.setField(kNumberOfMotionSegments, axis.NumberOfMotionSegments);
    axes.setField(kQuickSetupDefined, axis.QuickSetupDefined);
    axes.setField(kQuickSetupMode, axis.QuickSetupMode);
    axes.setField(kJerkLimitationActive, axis.JerkLimitationActive);
    axes.setField(kJerkLimitation, axis.JerkLimitation);
    axes.update();
}

void appendMechanism(Tables& tables, const tMechanism& mechanism) {
    checkMechanismCount(mechanism);
    tables.mechanisms->addNew();
    tables.mechanisms->setField(kIdentifier, mechanism.Identifier);
    tables.mechanisms->setField(kMechTextID, mechanism.TextID);
    tables.mechanisms->setField(kManufacturer, mechanism.Manufacturer);
    tables.mechanisms->setField(kProductKey, mechanism.ProductKey);
    tables.mechanisms->setField(kDataNumber, mechanism.DataNumber);
    tables.mechanisms->update();
    appendParameters(*tables.values, mechanism.Identifier, mechanism.MechanismData,
                     mechanism.DataNumber);
}

// The counts must also promise no more mechanisms or segments than the axis holds.
void checkCountsHeld(const tAxis& axis) {
    checkAxisCounts(axis);
    if (static_cast<std::size_t>(axis.NumberOfMechanisms) > axis.Mechanisms.size() ||
        static_cast<std::size_t>(axis.NumberOfMotionSegments) > axis.MotionSegments.size())
        fail(platform::err::kSubscriptOutOfRange,
             "Subscript out of range: the axis holds fewer mechanisms or segments than it counts.");
}

void appendAxis(Tables& tables, const tAxis& axis, int number) {
    checkCountsHeld(axis);
    appendAxisRow(*tables.axes, axis, number);
    appendParameters(*tables.values, axis.MotorIdentifier, axis.MotorParameters,
                     axis.MotorDataNumber);
    for (int m = 0; m < axis.NumberOfMechanisms; ++m)
        appendMechanism(tables, axis.Mechanisms[static_cast<std::size_t>(m)]);
    appendParameters(*tables.values, axis.LoadIdentifier, axis.LoadData, axis.LoadDataNumber);
    for (int s = 0; s < axis.NumberOfMotionSegments; ++s)
        for (const tParameter* value :
             segmentValues(axis.MotionSegments[static_cast<std::size_t>(s)]))
            appendParameter(*tables.values, kSegmentOwner, *value);
    appendParameters(*tables.values, kQuickSetupOwner, axis.QuickSetupData,
                     kStoredQuickSetupValues);
}

int axesInUse(const std::vector<tAxis>& axes) {
    int count = 0;
    for (const tAxis& axis : axes) count += axis.AxisID != -1 ? 1 : 0;
    return count;
}

}  // namespace

void writeApplicationRows(const std::string& file, const std::vector<tAxis>& axes) {
    if (axesInUse(axes) > kMaxAxes)
        fail(platform::err::kSubscriptOutOfRange,
             "Subscript out of range: more than " + std::to_string(kMaxAxes) + " axes.");
    auto database = dao::Database::open(file);
    // One transaction: the rows reach the disk together, not one synchronised write per row.
    dao::Transaction write(*database);
    Tables tables{database->openTable(kAxisData), database->openTable(kDataType),
                  database->openTable(kMechData)};
    int number = 0;
    for (const tAxis& axis : axes)
        if (axis.AxisID != -1) appendAxis(tables, axis, ++number);
    write.commit();
    database->close();
}

}  // namespace appfile
