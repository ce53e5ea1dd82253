#include "sizing/catalog/basResultOrders.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

namespace {

// Places every record by the given strict order, unless record 0 shows that the order was
// computed for this list already; an empty list has nothing to place.
template <typename Before>
void placeRecords(FoundMotorList& list, int tFoundMotor::*position, Before before) {
    if (list.empty() || list.front().*position != -1) return;
    const int count = foundMotorCount(list);
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return before(list[a], list[b]); });
    for (int place = 0; place < count; ++place) {
        tFoundMotor& record = list[order[place]];
        record.*position = place;
        // The work mark ends as a completed selection leaves it: every record placed.
        record.SortMark = -1;
    }
}

// Keys that are no number go last, so the order stays a strict one.
double ratingKey(const tFoundMotor& record) {
    return std::isnan(record.Rating) ? -std::numeric_limits<double>::infinity() : record.Rating;
}

double torqueKey(const tFoundMotor& record) {
    const double key = record.RatedTorque + 0.01 * record.MaxTorque;
    return std::isnan(key) ? std::numeric_limits<double>::infinity() : key;
}

}  // namespace

void mSubOrderByRating(FoundMotorList& aList) {
    placeRecords(
        aList, &tFoundMotor::RatingPosition,
        [](const tFoundMotor& a, const tFoundMotor& b) { return ratingKey(a) > ratingKey(b); });
}

void mSubOrderByTorque(FoundMotorList& aList) {
    placeRecords(
        aList, &tFoundMotor::TorquePosition,
        [](const tFoundMotor& a, const tFoundMotor& b) { return torqueKey(a) < torqueKey(b); });
}

void mSubOrderByManufacturer(FoundMotorList& aList) {
    // std::string compares by unsigned character codes, so "Beta" comes before "alpha".
    placeRecords(
        aList, &tFoundMotor::ManufacturerPosition,
        [](const tFoundMotor& a, const tFoundMotor& b) { return a.Manufacturer < b.Manufacturer; });
}
