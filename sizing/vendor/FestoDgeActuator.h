#pragma once

// The linear actuator handed to the axis design window: a mechanism of type 74 with the
// vendor's data and the application data converted into the axis's display units, and the
// applied load in the weight unit of the current unit system.

#include <string>

#include "sizing/engine/basAxisRecords.h"
#include "sizing/vendor/FestoDgeCatalog.h"

// What the selector's boxes hold when Okay is pressed, already checked: stroke mm, thrust force
// kg, angle degrees; and the actuator's own inertia in kg·cm², without the applied load, which
// the chain reflects through the lead as the axis load.
struct ActuatorApplication {
    std::string sProductKey;
    double dInertia = 0;
    double dStroke = 0;
    double dThrustForce = 0;
    double dAngle = 0;
};

// The type 74 record: manufacturer "FESTO", the ordering code as product key and the eleven
// values in the display units its parameters take. A pitch/lead of 0 gives 0 for the
// pitch/lead and for a terminal velocity shown as a speed.
tMechanism actuatorMechanism(const tActuatorData& actuator, const ActuatorApplication& app);

// The load in kg in the weight unit of the current unit system.
double actuatorLoad(double dLoadKg);

// Okay: stores the actuator in the mechanism clipboard and gives the applied load in the weight
// unit of the current unit system.
double mSubTransferActuator(const tActuatorData& actuator, const ActuatorApplication& app,
                            double dLoadKg);
