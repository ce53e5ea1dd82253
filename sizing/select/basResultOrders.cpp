#include "sizing/select/basResultOrders.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Places every record by its key in the given strict order, ties in list order, unless record 0
// shows that the order was computed for this list already; an empty list has nothing to place.
// The keys are sorted beside their record numbers, so a long list is not visited at random.
template <typename Key, typename Before>
void placeRecords(FoundMotorList& list, int tFoundMotor::*position, Key key, Before before) {
    if (list.empty() || list.front().*position != -1) return;
    using KeyType = std::decay_t<decltype(key(list.front()))>;
    std::vector<std::pair<KeyType, int>> order;
    order.reserve(list.size());
    for (const tFoundMotor& record : list)
        order.emplace_back(key(record), static_cast<int>(order.size()));
    std::stable_sort(order.begin(), order.end(),
                     [&](const auto& a, const auto& b) { return before(a.first, b.first); });
    for (int place = 0; place < static_cast<int>(order.size()); ++place) {
        tFoundMotor& record =
            list[static_cast<std::size_t>(order[static_cast<std::size_t>(place)].second)];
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
    placeRecords(aList, &tFoundMotor::RatingPosition, ratingKey, std::greater<double>());
}

void mSubOrderByTorque(FoundMotorList& aList) {
    placeRecords(aList, &tFoundMotor::TorquePosition, torqueKey, std::less<double>());
}

void mSubOrderByManufacturer(FoundMotorList& aList) {
    // std::string compares by unsigned character codes, so "Beta" comes before "alpha".
    placeRecords(
        aList, &tFoundMotor::ManufacturerPosition,
        [](const tFoundMotor& record) -> const std::string& { return record.Manufacturer; },
        std::less<std::string>());
}
