/*
 * Moves a motor's values between a found-motor record and the slot array of an axis motor, both
 * directions through one table, and wraps the record list, whose deque keeps references to earlier
 * records valid as it grows.
 */
#include "sizing/catalog/basFoundMotor.h"

int foundMotorCount(const FoundMotorList& aList) { return static_cast<int>(aList.size()); }

void clearFoundMotors(FoundMotorList& aList) { aList.clear(); }

tFoundMotor& appendFoundMotor(FoundMotorList& aList) { return aList.emplace_back(); }

tFoundMotor foundMotorRecord(const FoundMotorNames& names, const MotorSlotValues& values) {
    tFoundMotor record;
    record.Manufacturer = names.manufacturer;
    record.ProductFamily = names.family;
    record.ProductKey = names.productKey;
    record.Drive = names.drive;
    record.MotorTypeID = names.motorTypeId;
    // Slot order comes from the table alone: slot 1 fills RatedTorque here and is read from it in
    // motorSlotValues.
    for (std::size_t slot = 0; slot < kMotorSlotValues.size(); ++slot)
        record.*kMotorSlotValues[slot] = values[slot];
    return record;
}

MotorSlotValues motorSlotValues(const tFoundMotor& record) {
    MotorSlotValues values{};
    for (std::size_t slot = 0; slot < kMotorSlotValues.size(); ++slot)
        values[slot] = record.*kMotorSlotValues[slot];
    return values;
}
