#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisCopies.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/engine/basUnitConversion.h"
#include "tests/sizing/engine/SystemDataForTests.h"

namespace {

using engine_testing::SystemData;

constexpr int kSegmentOwner = 30;
constexpr int kQuickSetupOwner = 40;

bool isMotorOwner(int owner) { return owner >= 10 && owner <= 18; }
bool isLoadOwner(int owner) { return owner >= 20 && owner <= 24; }

std::set<int> catalogueOwners() {
    std::set<int> owners;
    for (const tParameterSetup& row : gaParameterSetup) owners.insert(row.MechID);
    return owners;
}

// A distinct, positive value per slot, so that a lost conversion or a sign change shows.
double enteredValue(int owner, int slot) { return 1.7 + 0.37 * slot + 0.013 * owner; }

// A general quantity of a linear-mode profile is held in the linear unit the system chooses.
void toLinearProfileUnit(tParameter& p) {
    const int general = p.UnitType;
    const int linear = general == 1 ? 3 : general == 4 ? 6 : general == 7 ? 9 : general;
    p.UnitType = linear;
    mSubConvertToUnitSystem(p, 0);
    p.UnitType = general;
}

// Every owner of the catalogue on some axis: mechanisms in chains of up to seven, one motor
// type and one load type per axis, and a linear-mode profile and Quick Setup on every axis.
void buildAxesForEveryOwner() {
    std::vector<int> mechanisms, motors, loads;
    for (int owner : catalogueOwners()) {
        if (isMotorOwner(owner))
            motors.push_back(owner);
        else if (isLoadOwner(owner))
            loads.push_back(owner);
        else if (owner != kSegmentOwner && owner != kQuickSetupOwner)
            mechanisms.push_back(owner);
    }
    const std::size_t axes =
        std::max({motors.size(), loads.size(), (mechanisms.size() + 6) / 7, std::size_t{1}});
    for (std::size_t a = 0; a < axes; ++a) {
        const int id = static_cast<int>(a) + 1;
        mSubAddAxis(id);
        for (std::size_t m = 7 * a; m < std::min(mechanisms.size(), 7 * a + 7); ++m)
            mSubAppendMechanism(id, mechanisms[m]);
        if (a < motors.size()) {
            tMotor motor;
            mSubInitMotorData(motor, motors[a]);
            mSubSetMotorData(id, motor, false);
        }
        if (a < loads.size()) mbFctSetLoadType(id, loads[a]);
    }
    for (tAxis& axis : gaAxes) {
        std::array<tParameter, 7> segment{};
        fillParametersFromCatalogue(kSegmentOwner, segment);
        for (tParameter& p : segment) toLinearProfileUnit(p);
        axis.MotionSegments = {tSegment{segment[0], segment[1], segment[3], segment[2], segment[4],
                                        segment[5], segment[6]}};
        fillParametersFromCatalogue(kQuickSetupOwner, axis.QuickSetupData);
        for (tParameter& p : axis.QuickSetupData) toLinearProfileUnit(p);
        axis.MotionMode = 1;
    }
}

// Every parameter an axis carries, with the owner it came from, in a fixed order.
void forEachParameter(tAxis& axis, const std::function<void(int, int, tParameter&)>& visit) {
    for (int i = 0; i < axis.MotorDataNumber; ++i)
        visit(axis.MotorIdentifier, i, axis.MotorParameters[static_cast<std::size_t>(i)]);
    for (tMechanism& m : axis.Mechanisms)
        for (int i = 0; i < m.DataNumber; ++i)
            visit(m.Identifier, i, m.MechanismData[static_cast<std::size_t>(i)]);
    for (int i = 0; i < axis.LoadDataNumber; ++i)
        visit(axis.LoadIdentifier, i, axis.LoadData[static_cast<std::size_t>(i)]);
    for (tSegment& s : axis.MotionSegments) {
        int i = 0;
        for (tParameter* p : {&s.InitialVelocity, &s.FinalVelocity, &s.Duration, &s.Acceleration,
                              &s.Distance, &s.LoadWeightApplied, &s.ThrustForcesApplied})
            visit(kSegmentOwner, i++, *p);
    }
    for (int i = 0; i < 6; ++i)
        visit(kQuickSetupOwner, i, axis.QuickSetupData[static_cast<std::size_t>(i)]);
}

void expectRoundTrip() {
    buildAxesForEveryOwner();
    for (tAxis& axis : gaAxes)
        forEachParameter(
            axis, [](int owner, int slot, tParameter& p) { p.Data = enteredValue(owner, slot); });
    mSubTakeBaseline();
    const std::vector<tAxis> before = gaAxes;

    gnUnitSystem = 1;
    mSubConvertAxesToUnitSystem();
    EXPECT_EQ(mnFctAxesModified(), 1);
    gnUnitSystem = 0;
    mSubConvertAxesToUnitSystem();

    std::set<int> ownersCompared;
    for (std::size_t a = 0; a < gaAxes.size(); ++a) {
        std::vector<tParameter> original;
        tAxis copy = before[a];
        forEachParameter(copy, [&](int, int, tParameter& p) { original.push_back(p); });
        std::size_t k = 0;
        forEachParameter(gaAxes[a], [&](int owner, int slot, tParameter& p) {
            const tParameter& o = original[k++];
            SCOPED_TRACE("owner " + std::to_string(owner) + " slot " + std::to_string(slot));
            EXPECT_EQ(p.UnitID, o.UnitID);
            EXPECT_EQ(p.UnitType, o.UnitType);
            EXPECT_EQ(p.Factor, o.Factor);
            EXPECT_EQ(p.UnitText, o.UnitText);
            EXPECT_NEAR(p.Data, o.Data, 1e-9 * std::fabs(o.Data));
            ownersCompared.insert(owner);
        });
    }
    EXPECT_EQ(ownersCompared, catalogueOwners());
    EXPECT_EQ(mnFctAxesModified(), 0);
}

class UnitRoundTrip : public ::testing::Test {
  protected:
    void SetUp() override { mSubClearAllAxes(); }
    void TearDown() override { mSubClearAllAxes(); }
};

TEST_F(UnitRoundTrip, EveryOwnerOfTheFixtureComesBack) {
    SystemData data;
    ASSERT_TRUE(data.loaded());
    expectRoundTrip();
}

TEST_F(UnitRoundTrip, EveryOwnerOfTheShippedCatalogueComesBack) {
    SystemData data(SystemData::Source::Shipped);
    ASSERT_TRUE(data.loaded());
    expectRoundTrip();
}

}  // namespace
