#include "sizing/catalog/basFoundMotor.h"

int foundMotorCount(const FoundMotorList& aList) {
    return aList.empty() ? 0 : static_cast<int>(aList.size()) - 1;
}

void clearFoundMotors(FoundMotorList& aList) { aList.assign(1, tFoundMotor{}); }

tFoundMotor& appendFoundMotor(FoundMotorList& aList) {
    if (aList.empty()) aList.emplace_back();
    aList.emplace_back();
    // The former spare record becomes the new record; the new last one is the spare.
    tFoundMotor& record = aList[aList.size() - 2];
    record = tFoundMotor{};
    return record;
}
