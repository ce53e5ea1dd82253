#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sizing/catalog/basFoundMotor.h"
#include "sizing/foundation/ProgressDisplay.h"
#include "sizing/select/MotorSearch.h"
#include "tests/sizing/catalog/FakeRequirements.h"
#include "tests/sizing/engine/SystemDataForTests.h"

namespace catalog_testing {

// Plays the selection window's access methods: every family of the user catalogs whose motor
// type is among the chosen ones, of every chosen manufacturer, searched in the first catalog that
// holds it; in the order of the collected manufacturer and family lists.
std::vector<SearchTriple> accessTriples(const std::vector<std::string>& manufacturers,
                                        const std::vector<int>& motorTypes);
// The widest access methods on the sample catalog: its three manufacturers and every motor type
// it holds (stepper, direct drive, servo).
std::vector<SearchTriple> sampleCatalogTriples();

// Plays the selection window's Auto Select: the search run, then the optimum (or the fallback)
// taken into the axis.
MotorSearchResult autoSelect(const MotorSearchRequest& request);

// A progress display that records what the search shows and answers Cancel from a given tick of
// the bar on; a test may run something at each tick, as a window event would.
class ScriptedProgress : public ProgressDisplay {
  public:
    ScriptedProgress();
    ~ScriptedProgress() override;
    ScriptedProgress(const ScriptedProgress&) = delete;
    ScriptedProgress& operator=(const ScriptedProgress&) = delete;

    void show(const std::string& sCaption) override;
    void mSubInitializeProgressBar(int nMaxRecords) override;
    bool mbFctProgressBarTick(bool bUpdate, int nMotorsFound) override;
    void hide() override;

    int cancelAtTick = 0;  // 0: never
    std::function<void()> onTick;
    std::vector<std::string> captions;
    std::vector<int> initialized;
    std::vector<int> foundAtTicks;    // the counts shown, one per tick of the bar
    int questions = 0;                // cancel flag asked without a tick
    int hidden = 0;                   // times the window was hidden
    std::size_t shownWhenHidden = 0;  // captions shown when it was last hidden

  private:
    ProgressDisplay* previous_;
    bool cancelled_ = false;
};

// The axis of the searches over the sample catalog: it needs 1.5 N m RMS and 3 N m peak whatever
// the motor (the motor's inertia adds nothing), at 3200 rpm: the profile accelerates with 3 N m,
// runs with 1.5 N m and brakes with -1.5 N m, all segments reaching 3200 rpm, then dwells; the
// load inertia is 2 kg cm2. The request searches Corvid's compact servos, then Borealis' servos,
// for the given axis.
MotorSearchRequest sampleServoSearch(FakeRequirements& engine, int axis);

// A temporary program folder (the shipped system data's) with the user catalogs of the folder
// open, the options at their defaults, and one axis with a generic motor.
class CatalogTest : public ::testing::Test {
  protected:
    static constexpr int kAxis = 1;

    CatalogTest();
    ~CatalogTest() override;

    // Registers the user catalogs (file names of the program folder) and opens them.
    void openCatalogs(const std::vector<std::string>& names);
    // The path of a file in the program folder.
    static std::string programFile(const std::string& name);
    // Makes a user catalog from the template with the given rows.
    void makeCatalog(const std::string& name, const std::string& rowsSql);
    // The record of a list by product key and drive name; fails the test when it is missing.
    static const tFoundMotor& recordOf(const FoundMotorList& list, const std::string& productKey,
                                       const std::string& drive);
    // The product keys and drives of a list in list order, as "key/drive".
    static std::vector<std::string> keysOf(const FoundMotorList& list);

    engine_testing::SystemData system{engine_testing::SystemData::Source::Shipped};

  private:
    double options_[5];
};

// The same with requirements the test sets instead of the engine's.
class SearchTest : public CatalogTest {
  protected:
    FakeRequirements engine;
};

}  // namespace catalog_testing
