#include "sizing/catalog/basFoundMotor.h"

int foundMotorCount(const FoundMotorList& aList) { return static_cast<int>(aList.size()); }

void clearFoundMotors(FoundMotorList& aList) { aList.clear(); }

tFoundMotor& appendFoundMotor(FoundMotorList& aList) { return aList.emplace_back(); }
