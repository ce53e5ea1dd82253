#pragma once

// The judgement of the motor an axis holds, from the values the axis holds, when no catalog
// yields it (the user typed its data in, for instance); and the voltage list of the selection
// window.

#include <string>
#include <vector>

#include "sizing/catalog/basFoundMotor.h"

// Replaces the list by one record judging the axis motor against the requirements without the
// motor (load inertia in the basic inertia unit, speed in the basic speed unit), rated against the
// references given (those the last catalog search left; none before a search). Recalculates the
// axis's torque requirements with its motor. Unlike a catalog motor it has no curves, no voltage
// and no brake-optional test, and no lower inertia limit. Returns 1.
int mnFctCompareMotorData(double dLoadInertia, double dSpeed, FoundMotorList& aList, int nAxisID,
                          bool bBrake, const RatingReferences& tReferences);

// The drive voltages offered for a search: none. The list becomes 101 empty texts; returns 0.
int mnFctGetDriveVoltages(std::vector<std::string>& aVoltages);
