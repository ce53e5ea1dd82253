/*
 * These helpers let tests run catalog searches against real database files while the test sets the
 * options, the axis and the progress display. The fixture saves the global limits, sets fixed ones
 * and builds one axis. A test then makes catalogs, opens them, searches and looks records up by
 * product key and drive. The destructor closes the catalogs and puts the saved limits back,
 * because these globals outlive a single test.
 */
#include "tests/sizing/catalog/SearchTesting.h"

#include <algorithm>

#include "common/basCatalogLists.h"
#include "common/basEnvironment.h"
#include "common/basUserCatalogLists.h"
#include "platform/Files.h"
#include "sizing/catalog/basApplyMotor.h"
#include "sizing/catalog/basCatalogSearch.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/select/AccessMethods.h"
#include "sizing/select/basResultOrders.h"
#include "tests/support/SqlFixture.h"

namespace catalog_testing {

std::vector<SearchTriple> accessTriples(const std::vector<std::string>& manufacturers,
                                        const std::vector<int>& motorTypes) {
    tAccessMethods access;
    access.manufacturers = manufacturers;
    for (int type : motorTypes) access.motorTypes.push_back(std::to_string(type));
    // The leading :: selects the global one-argument function rather than this namesake.
    return ::accessTriples(access);
}

std::vector<SearchTriple> sampleCatalogTriples() {
    return accessTriples(
        {"Sample Arcturus Motion", "Sample Borealis Drives", "Sample Corvid Electric"},
        {15, 17, 18});
}

MotorSearchResult autoSelect(const MotorSearchRequest& request) {
    MotorSearchResult result = runMotorSearch(request);
    // A negative optimum means there is no record to take, so the axis keeps the motor it had.
    if (result.optimum >= 0)
        mSubApplyMotorToAxis(request.axis, result.found[result.optimum], request.brake);
    return result;
}

MotorSearchRequest sampleServoSearch(FakeRequirements& engine, int axis) {
    engine.rmsWithoutMotor = 1.5;
    engine.peakWithoutMotor = 3;
    engine.segmentSpeeds = {3200, 3200, 3200, 0};
    engine.segmentTorques = {3, 1.5, -1.5, 0};
    engine.ratio = 1;
    engine.loadInertia = 2e-4;
    // Segment speeds are in rpm but this one is in rev/s: 3200 / 60 = 53.33.
    engine.speed = 3200.0 / 60;
    MotorSearchRequest request;
    request.axis = axis;
    request.triples = {{"SampleMotors.UDB", "Sample Corvid Electric", "CS Compact Servo"},
                       {"SampleMotors.UDB", "Sample Borealis Drives", "BL Servo"}};
    return request;
}

// Displays must be destroyed in reverse order of construction, since each one reinstates the
// display it replaced.
ScriptedProgress::ScriptedProgress() : previous_(setProgressDisplay(this)) {}

ScriptedProgress::~ScriptedProgress() { setProgressDisplay(previous_); }

void ScriptedProgress::show(const std::string& sCaption) { captions.push_back(sCaption); }

void ScriptedProgress::hide() {
    ++hidden;
    shownWhenHidden = captions.size();
}

void ScriptedProgress::mSubInitializeProgressBar(int nMaxRecords) {
    initialized.push_back(nMaxRecords);
    // A new bar withdraws an earlier cancel, but the recorded ticks stay, so cancelAtTick counts
    // across all bars of this object.
    cancelled_ = false;
}

bool ScriptedProgress::mbFctProgressBarTick(bool bUpdate, int nMotorsFound) {
    // A bare question neither counts as a tick nor runs onTick.
    if (!bUpdate) {
        ++questions;
        return cancelled_;
    }
    foundAtTicks.push_back(nMotorsFound);
    if (onTick) onTick();
    // With cancelAtTick = 2 the first tick returns false and the second true. The callback has
    // already run, so it can still change the limit for this very tick.
    if (cancelAtTick > 0 && static_cast<int>(foundAtTicks.size()) >= cancelAtTick)
        cancelled_ = true;
    return cancelled_;
}

// The limits are saved here, before the body overwrites them; the destructor restores them by
// index, so both orders must match.
CatalogTest::CatalogTest()
    : options_{gdMinTorqueFactor, gdMaxTorqueFactor, gdMinInertiaFactor, gdMaxInertiaFactorWarning,
               gdMaxInertiaFactorDiscard} {
    gdMinTorqueFactor = 1;
    gdMaxTorqueFactor = 20;
    gdMinInertiaFactor = 0.01;
    gdMaxInertiaFactorWarning = 6;
    gdMaxInertiaFactorDiscard = 10;
    gbUserManufacturersLoaded = false;
    gbUserFamiliesLoaded = false;
    mSubClearAllAxes();
    mSubAddAxis(kAxis);
    tMotor motor;
    mSubInitMotorData(motor, 10);
    motor.MotorManufacturer = "Entered";
    motor.MotorProductKey = "E-1";
    mSubSetMotorData(kAxis, motor, true);
}

CatalogTest::~CatalogTest() {
    // This body runs before the member system is destroyed, so the databases close while it still
    // exists.
    mSubCloseCatalogDatabases(false);
    gaUserDbNames = {};
    gbUserManufacturersLoaded = false;
    gbUserFamiliesLoaded = false;
    mSubClearAllAxes();
    mSubInitMechanismClipboard();
    gdMinTorqueFactor = options_[0];
    gdMaxTorqueFactor = options_[1];
    gdMinInertiaFactor = options_[2];
    gdMaxInertiaFactorWarning = options_[3];
    gdMaxInertiaFactorDiscard = options_[4];
}

void CatalogTest::openCatalogs(const std::vector<std::string>& names) {
    mSubCloseCatalogDatabases(false);
    gaUserDbNames = names;
    // A failed assertion leaves only this function; the calling test or constructor carries on.
    ASSERT_TRUE(mbFctOpenCatalogDatabases(false));
}

std::string CatalogTest::programFile(const std::string& name) { return gsAppPath + name; }

void CatalogTest::makeCatalog(const std::string& name, const std::string& rowsSql) {
    ASSERT_TRUE(platform::copyFile(programFile("Template.Udb"), programFile(name), false));
    testing_support::createDatabase(programFile(name), rowsSql);
}

const tFoundMotor& CatalogTest::recordOf(const FoundMotorList& list, const std::string& productKey,
                                         const std::string& drive) {
    // The first match wins: a drive tried at 230 and 400 V has two records, and the 230 V one is
    // returned.
    for (int i = 0; i < foundMotorCount(list); ++i)
        if (list[i].ProductKey == productKey && list[i].Drive == drive) return list[i];
    ADD_FAILURE() << productKey << " with " << drive << " is not listed";
    // Reporting a failure does not stop the test, so a static empty record gives the returned
    // reference something lasting to refer to.
    static const tFoundMotor none;
    return none;
}

std::vector<std::string> CatalogTest::keysOf(const FoundMotorList& list) {
    std::vector<std::string> keys;
    for (int i = 0; i < foundMotorCount(list); ++i)
        keys.push_back(list[i].ProductKey + "/" + list[i].Drive);
    return keys;
}

}  // namespace catalog_testing
