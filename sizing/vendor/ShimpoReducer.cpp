#include "sizing/vendor/ShimpoReducer.h"

#include <cmath>

#include "common/UnitCodes.h"
#include "common/basUnitSystem.h"
#include "platform/Db.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/MechanismSlots.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/vendor/ShimpoOrderCode.h"
#include "sizing/vendor/VendorFile.h"

namespace {

constexpr int kReducerOpenFailureCode = 1016;

}  // namespace

ShimpoDatabase::ShimpoDatabase() = default;
ShimpoDatabase::~ShimpoDatabase() { mSubCloseShimpoDatabase(); }

bool ShimpoDatabase::mbFctOpenShimpoDatabase(const std::string& sPath) {
    mSubCloseShimpoDatabase();
    try {
        db_ = dao::Database::open(sPath);
        if (!db_->tableExists("Data")) throw dao::DbError(3078, "The table 'Data' is missing.");
        return true;
    } catch (const dao::DbError& error) {
        db_.reset();
        mSubReportVendorFileNotOpened(kReducerOpenFailureCode, error, sPath);
        return false;
    }
}

void ShimpoDatabase::mSubCloseShimpoDatabase() {
    if (db_) db_->close();
    db_.reset();
}

bool ShimpoDatabase::isOpen() const { return db_ != nullptr; }

std::optional<ShimpoReducerData> ShimpoDatabase::read(const std::string& sFrame,
                                                      const std::string& sRatio) {
    if (!db_) return std::nullopt;
    try {
        // The ratio code is a number in the data: "05" finds the row of ratio 5.
        auto rows = db_->openSnapshot(
            "SELECT Ratio, Inertia, Losses, Efficiency, Weight, NominalTorque, MaxTorque, MaxSpeed "
            "FROM Data WHERE FrameSize = ? AND Ratio = ?",
            {dao::Value(sFrame), dao::Value(ratioCodeValue(sRatio))});
        if (rows->eof()) return std::nullopt;
        ShimpoReducerData data;
        auto take = [&rows](const char* name, double& value) {
            // A field that cannot be read leaves its value as it was.
            try {
                value = rows->field(name).toDouble();
            } catch (const dao::DbError&) {
            }
        };
        take("Ratio", data.Ratio);
        take("Inertia", data.Inertia);
        take("Losses", data.Losses);
        take("Efficiency", data.Efficiency);
        take("Weight", data.Weight);
        take("NominalTorque", data.NominalTorque);
        take("MaxTorque", data.MaxTorque);
        take("MaxSpeed", data.MaxSpeed);
        return data;
    } catch (const dao::DbError&) {
        return std::nullopt;
    }
}

bool ShimpoDatabase::mbFctFrameRatioExists(const std::string& sFrame, const std::string& sRatio) {
    return read(sFrame, sRatio).has_value();
}

tMechanism reducerMechanism(const std::string& sModel, const std::string& sOrderCode,
                            const ShimpoReducerData& data) {
    tMechanism reducer;
    mSubInitMechanism(reducer, sModel == "VR" ? kServoReducer : kRightAngleServoReducer);
    reducer.Manufacturer = kShimpoManufacturer;
    reducer.ProductKey = sOrderCode;
    reducer.FromConfigurator = true;
    using namespace servo_reducer_slots;
    struct Value {
        Slot slot;
        double data;
        int storedUnit;  // 0: taken as it stands
    };
    const Value values[] = {{kRatio, data.Ratio, 0},
                            {kOwnInertia, data.Inertia, kUnitPoundInchSq},
                            {kInternalLosses, data.Losses, kUnitPoundInch},
                            {kEfficiency, data.Efficiency, 0},
                            {kWeight, data.Weight, kUnitPound},
                            {kNominalOutputTorque, data.NominalTorque, kUnitPoundInch},
                            {kMaxOutputTorque, data.MaxTorque, kUnitPoundInch},
                            {kMaxInputSpeed, data.MaxSpeed, kUnitRevPerMinute}};
    for (const Value& value : values) {
        tParameter& parameter = reducer.MechanismData[static_cast<std::size_t>(value.slot)];
        parameter.Data =
            value.storedUnit == 0
                ? value.data
                : value.data * mnFctGetConversionFactor(value.storedUnit, parameter.UnitID);
    }
    return reducer;
}
