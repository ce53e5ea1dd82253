#pragma once

// The three orders in which a found-motor list is shown. None moves a record: each writes every
// record's place (from 0) into its own position field, once per list. Records with equal keys
// keep the order in which the search listed them.

#include "sizing/catalog/basFoundMotor.h"

// Highest rating first.
void mSubOrderByRating(FoundMotorList& aList);
// Smallest rated torque first; the peak torque, weighed at one hundredth, separates close ones.
void mSubOrderByTorque(FoundMotorList& aList);
// Manufacturer names by character codes (upper-case letters before lower-case ones).
void mSubOrderByManufacturer(FoundMotorList& aList);
