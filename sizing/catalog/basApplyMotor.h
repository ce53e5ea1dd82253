#pragma once

// Makes a catalog motor the motor of an axis.

#include <array>
#include <string>

#include "sizing/catalog/basFoundMotor.h"
#include "sizing/engine/basParameterRecords.h"

// Copies the record's names and motor type into the axis motor and writes each catalog value
// into its motor parameter in the unit the user chose for that quantity (maximum speed and gear
// ratio in the units of neither system). Without bBrake the brake inertia and brake weight are
// 0. The parameter rows stay those of the axis motor, or those of the generic motor when the
// axis had none. The baseline is not written: the change counts as unsaved.
void mSubApplyMotorToAxis(int nAxisID, const tFoundMotor& tMotorRecord, bool bBrake);

// Makes one catalog motor after another the motor of an axis, as mSubApplyMotorToAxis does. The
// unit each parameter takes is looked up once, for the first motor: neither the unit choices nor
// the axis motor's parameter rows change while a search runs.
class MotorApplier {
  public:
    MotorApplier(int nAxisID, bool bBrake) : axis_(nAxisID), brake_(bBrake) {}
    void apply(const tFoundMotor& tMotorRecord);

  private:
    struct ParameterUnit {
        bool known = false;
        int unitType = 0;
        int unitId = 0;
        double factor = 0;
        std::string text;
    };
    int axis_;
    bool brake_;
    std::array<ParameterUnit, kMotorParameterSlots> units_;
};
