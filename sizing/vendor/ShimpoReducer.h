#pragma once

// The reducer data of the servo reducer configurator: the read-only file "Shimpo.mdb" in the
// program folder with one row per frame size and ratio, and the mechanism record handed to the
// axis design window, its values converted into the axis's display units.

#include <memory>
#include <optional>
#include <string>

#include "sizing/engine/basAxisRecords.h"

namespace dao {
class Database;
}

// The maker the configurator names on every reducer it hands over.
inline constexpr const char* kShimpoManufacturer = "SHIMPO DRIVES, INC.";

// One row of the reducer data, in the units the file stores: inertia lb·in², losses and torques
// lb·in, weight lb, speed rpm, efficiency percent.
struct ShimpoReducerData {
    double Ratio = 0;
    double Inertia = 0;
    double Losses = 0;
    double Efficiency = 0;
    double Weight = 0;
    double NominalTorque = 0;
    double MaxTorque = 0;
    double MaxSpeed = 0;
};

// Where the configurator leaves its reducer in the axis design window's chain.
enum ConfiguratorResult : int {
    kAttachToMotor = 0,
    kConfiguratorCancelled = 1,
    kInsertReducer = 2,
    kAppendReducer = 3,
    kReplaceReducer = 4,
};

// Which of Insert, Append and Replace the chain of the axis design window allows for the
// reducer: the configurator offers only those.
struct ReducerPlacements {
    bool insert = false;
    bool append = false;
    bool replace = false;
};

class ShimpoDatabase {
  public:
    ShimpoDatabase();
    ~ShimpoDatabase();
    ShimpoDatabase(const ShimpoDatabase&) = delete;
    ShimpoDatabase& operator=(const ShimpoDatabase&) = delete;

    // Opens the file for reading. On failure the critical message 1016 is shown once and every
    // look-up finds nothing; the error text is kept for it.
    bool mbFctOpenShimpoDatabase(const std::string& sPath);
    void mSubCloseShimpoDatabase();
    bool isOpen() const;

    // The row of a frame (one letter) and ratio (its two-digit code, "05"), or nothing when the
    // data have none or cannot be read.
    std::optional<ShimpoReducerData> read(const std::string& sFrame, const std::string& sRatio);
    bool mbFctFrameRatioExists(const std::string& sFrame, const std::string& sRatio);

  private:
    std::unique_ptr<dao::Database> db_;
};

// The reducer as a mechanism of the chain: type 69 for the concentric model "VR", else 70, the
// maker, the order code as product key, the mark of the configurator's own reducer, and the
// eight values converted into the display units the new record's parameters take.
tMechanism reducerMechanism(const std::string& sModel, const std::string& sOrderCode,
                            const ShimpoReducerData& data);
