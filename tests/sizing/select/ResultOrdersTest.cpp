#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sizing/select/basResultOrders.h"

namespace {

// A record as the search appends it: every place still to be computed.
tFoundMotor listed(const std::string& manufacturer, double rated, double peak, double rating) {
    tFoundMotor record;
    record.Manufacturer = manufacturer;
    record.RatedTorque = rated;
    record.MaxTorque = peak;
    record.Rating = rating;
    record.RatingPosition = -1;
    record.TorquePosition = -1;
    record.ManufacturerPosition = -1;
    return record;
}

FoundMotorList listOf(const std::vector<tFoundMotor>& records) {
    FoundMotorList list;
    clearFoundMotors(list);
    for (const tFoundMotor& record : records) appendFoundMotor(list) = record;
    return list;
}

std::vector<int> places(const FoundMotorList& list, int tFoundMotor::*position) {
    std::vector<int> result;
    for (int i = 0; i < foundMotorCount(list); ++i) result.push_back(list[i].*position);
    return result;
}

TEST(ResultOrders, ThreeOrdersOfOneList) {
    // Ratings and torque keys (rated + 0.01 x peak): A1 75.83 / 2.06, A2 37.92 / 4.12,
    // B1 50.56 / 3.09.
    FoundMotorList list = listOf(
        {listed("Alpha", 2, 6, 75.83), listed("Alpha", 4, 12, 37.92), listed("Beta", 3, 9, 50.56)});
    mSubOrderByRating(list);
    EXPECT_EQ(places(list, &tFoundMotor::RatingPosition), (std::vector<int>{0, 2, 1}));
    // The other orders wait until they are asked for.
    EXPECT_EQ(places(list, &tFoundMotor::TorquePosition), (std::vector<int>{-1, -1, -1}));
    mSubOrderByTorque(list);
    EXPECT_EQ(places(list, &tFoundMotor::TorquePosition), (std::vector<int>{0, 2, 1}));
    mSubOrderByManufacturer(list);
    EXPECT_EQ(places(list, &tFoundMotor::ManufacturerPosition), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(places(list, &tFoundMotor::RatingPosition), (std::vector<int>{0, 2, 1}));
}

TEST(ResultOrders, EqualKeysKeepTheSearchOrder) {
    FoundMotorList list = listOf({listed("Gamma", 1, 0, 80), listed("Gamma", 1, 0, 90),
                                  listed("Gamma", 1, 0, 80), listed("Gamma", 1, 0, 90)});
    mSubOrderByRating(list);
    EXPECT_EQ(places(list, &tFoundMotor::RatingPosition), (std::vector<int>{2, 0, 3, 1}));
    mSubOrderByTorque(list);
    EXPECT_EQ(places(list, &tFoundMotor::TorquePosition), (std::vector<int>{0, 1, 2, 3}));
    mSubOrderByManufacturer(list);
    EXPECT_EQ(places(list, &tFoundMotor::ManufacturerPosition), (std::vector<int>{0, 1, 2, 3}));
}

TEST(ResultOrders, PeakTorqueWeighsOneHundredth) {
    // Keys 2 + 0.06 = 2.06 and 2.05 + 0 = 2.05.
    FoundMotorList list = listOf({listed("A", 2, 6, 0), listed("A", 2.05, 0, 0)});
    mSubOrderByTorque(list);
    EXPECT_EQ(places(list, &tFoundMotor::TorquePosition), (std::vector<int>{1, 0}));
}

TEST(ResultOrders, ManufacturersByCharacterCodes) {
    FoundMotorList list =
        listOf({listed("alpha", 0, 0, 0), listed("Beta", 0, 0, 0), listed("Alpha", 0, 0, 0)});
    mSubOrderByManufacturer(list);
    // Alpha, Beta, alpha: upper-case letters come first.
    EXPECT_EQ(places(list, &tFoundMotor::ManufacturerPosition), (std::vector<int>{2, 1, 0}));
}

TEST(ResultOrders, AnOrderIsComputedOncePerList) {
    FoundMotorList list = listOf({listed("A", 1, 0, 10), listed("A", 2, 0, 20)});
    mSubOrderByRating(list);
    list[0].Rating = 99;  // a later change does not move the places computed before
    mSubOrderByRating(list);
    EXPECT_EQ(places(list, &tFoundMotor::RatingPosition), (std::vector<int>{1, 0}));
}

TEST(ResultOrders, ListsWithoutPendingPlacesStayUnchanged) {
    FoundMotorList empty;
    clearFoundMotors(empty);
    mSubOrderByRating(empty);
    mSubOrderByTorque(empty);
    mSubOrderByManufacturer(empty);
    EXPECT_EQ(foundMotorCount(empty), 0);
    EXPECT_TRUE(empty.empty());

    // The comparison's one-record list carries places 0: it is never reordered.
    FoundMotorList compared;
    clearFoundMotors(compared);
    appendFoundMotor(compared).Rating = 55;
    appendFoundMotor(compared).Rating = 100;
    mSubOrderByRating(compared);
    EXPECT_EQ(places(compared, &tFoundMotor::RatingPosition), (std::vector<int>{0, 0}));

    FoundMotorList single = listOf({listed("A", 1, 1, 1)});
    mSubOrderByManufacturer(single);
    EXPECT_EQ(single[0].ManufacturerPosition, 0);
}

}  // namespace
