#pragma once

#include <array>
#include <memory>
#include <ostream>
#include <string>

#include "tests/support/TempProgramFolder.h"

namespace engine_testing {

// Loads a unit list, conversion factors and parameter catalogue into memory for a test, and
// puts the unit system and unit settings back as they were afterwards. The settings start at
// -1 (each type's Default unit) in the EE system.
class SystemData {
  public:
    // The small fixture database of this test folder, or the shipped "Quantello.Mdb" of a
    // temporary program folder.
    enum class Source { Fixture, Shipped };
    explicit SystemData(Source source = Source::Fixture);
    ~SystemData();
    SystemData(const SystemData&) = delete;
    SystemData& operator=(const SystemData&) = delete;

    // False when a loader failed (the test then fails too).
    bool loaded() const { return loaded_; }

  private:
    bool load(const std::string& path);

    std::unique_ptr<testing_support::TempFolder> folder_;
    bool loaded_ = false;
    int unitSystem_;
    std::array<int, 4> rotary_;
    std::array<int, 8> ee_;
    std::array<int, 8> metric_;
};

const char* sourceName(SystemData::Source source);
inline void PrintTo(SystemData::Source source, std::ostream* os) { *os << sourceName(source); }

// Positions of the pitch units among the units of their type and class, in the fixture and in
// the shipped unit list alike:
// Metric 41 (mm/rev) then 43 (rev/mm), EE 45 (in/rev) then 47 (rev/in).
inline constexpr int kPitchSetting41 = 0;
inline constexpr int kPitchSetting43 = 1;
inline constexpr int kPitchSetting45 = 0;
inline constexpr int kPitchSetting47 = 1;

}  // namespace engine_testing
