#include "sizing/vendor/FestoDgeCatalog.h"

#include <algorithm>

#include "platform/Db.h"
#include "platform/NumberText.h"
#include "sizing/vendor/VendorFile.h"

namespace {

constexpr int kOpenFailureCode = 1017;
constexpr const char* kRangePrefix = "1...";

bool isRange(const std::string& sText) { return sText.rfind(kRangePrefix, 0) == 0; }

double strokeSortValue(const std::string& sEntry) {
    return platform::leadingNumber(isRange(sEntry) ? sEntry.substr(4) : sEntry);
}

const char* driveCode(ActuatorDrive drive) {
    switch (drive) {
        case ActuatorDrive::Belt:
            return "B";
        case ActuatorDrive::BallScrew:
            return "S";
        case ActuatorDrive::All:
            break;
    }
    return "";
}

// Reads a column of the current row; empty or unreadable leaves the field as it was.
void take(const dao::Recordset& rows, const char* name, std::string& value) {
    try {
        value = rows.field(name).toText();
    } catch (const dao::DbError&) {
    }
}
void take(const dao::Recordset& rows, const char* name, double& value) {
    try {
        value = rows.field(name).toDouble();
    } catch (const dao::DbError&) {
    }
}

}  // namespace

std::vector<std::string> mnFctSplitList(const std::string& sText) {
    std::vector<std::string> aItems;
    if (sText.empty()) return aItems;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = sText.find(',', start);
        if (comma == std::string::npos) {
            if (start < sText.size()) aItems.push_back(sText.substr(start));
            break;
        }
        aItems.push_back(sText.substr(start, comma - start));
        start = comma + 1;
    }
    return aItems;
}

bool mbFctStrokeMatches(const std::string& sStroke, const std::string& sEntry) {
    if (sEntry.empty()) return true;
    if (isRange(sEntry)) return sStroke == sEntry;
    const auto elements = mnFctSplitList(sStroke);
    return std::find(elements.begin(), elements.end(), sEntry) != elements.end();
}

long mnFctRangeEnd(const std::string& sStroke) {
    if (!isRange(sStroke)) return -1;
    return static_cast<long>(platform::leadingNumber(sStroke.substr(4)));
}

void mSubSortStrokes(std::vector<std::string>& aStrokes) {
    std::stable_sort(aStrokes.begin(), aStrokes.end(),
                     [](const std::string& left, const std::string& right) {
                         return strokeSortValue(left) < strokeSortValue(right);
                     });
}

std::vector<std::string> sizeFilterList(const std::vector<tActuatorData>& aRecords) {
    std::vector<std::string> aSizes;
    for (const tActuatorData& record : aRecords) {
        if (std::find(aSizes.begin(), aSizes.end(), record.sSize) == aSizes.end()) {
            aSizes.push_back(record.sSize);
        }
    }
    return aSizes;
}

std::vector<std::string> strokeFilterList(const std::vector<tActuatorData>& aRecords) {
    std::vector<std::string> aStrokes;
    auto add = [&aStrokes](const std::string& sEntry) {
        if (std::find(aStrokes.begin(), aStrokes.end(), sEntry) == aStrokes.end()) {
            aStrokes.push_back(sEntry);
        }
    };
    for (const tActuatorData& record : aRecords) {
        if (record.sStroke.find(',') == std::string::npos) {
            add(record.sStroke);
        } else {
            for (const std::string& element : mnFctSplitList(record.sStroke)) add(element);
        }
    }
    mSubSortStrokes(aStrokes);
    return aStrokes;
}

const char* optionColumnName(ActuatorOptionGroup group) {
    switch (group) {
        case ActuatorOptionGroup::DriveFunction:
            return "DriveFunction";
        case ActuatorOptionGroup::DriveHead:
            return "DriveHead";
        case ActuatorOptionGroup::Guide:
            return "Guide";
        case ActuatorOptionGroup::DriveShaftOnLeft:
            return "DriveShaftOnLeft";
        case ActuatorOptionGroup::DriveShaftOnRight:
            return "DriveShaftOnRight";
        case ActuatorOptionGroup::Slide:
            return "Slide";
        case ActuatorOptionGroup::AddDriveHead:
            return "AddDriveHead";
        case ActuatorOptionGroup::AdditionalSlide:
            return "AdditionalSlide";
    }
    return "";
}

FestoDgeDatabase::FestoDgeDatabase() = default;
FestoDgeDatabase::~FestoDgeDatabase() { mSubCloseFestoDatabase(); }

bool FestoDgeDatabase::mbFctOpenFestoDatabase(const std::string& sPath) {
    mSubCloseFestoDatabase();
    try {
        db_ = dao::Database::open(sPath);
        if (!db_->tableExists("MandatoryData")) {
            throw dao::DbError(3078, "The table 'MandatoryData' is missing.");
        }
        return true;
    } catch (const dao::DbError& error) {
        db_.reset();
        mSubReportVendorFileNotOpened(kOpenFailureCode, error, sPath);
        return false;
    }
}

void FestoDgeDatabase::mSubCloseFestoDatabase() {
    try {
        if (db_) db_->close();
    } catch (const dao::DbError&) {
    }
    db_.reset();
}

bool FestoDgeDatabase::isOpen() const { return db_ != nullptr; }

bool FestoDgeDatabase::mbFctLoadMatchingActuators(const ActuatorFilters& filters,
                                                  std::vector<tActuatorData>& aRecords) {
    aRecords.clear();
    if (!db_) return false;
    try {
        std::string sql = "SELECT * FROM MandatoryData";
        std::vector<dao::Value> params;
        std::string condition;
        if (filters.drive != ActuatorDrive::All) {
            condition = " WHERE \"DriveType\" = ?";
            params.emplace_back(driveCode(filters.drive));
        }
        if (!filters.size.empty()) {
            condition += condition.empty() ? " WHERE " : " AND ";
            condition += "\"Size\" = ?";
            params.emplace_back(filters.size);
        }
        sql += condition + " ORDER BY \"Index\"";
        auto rows = db_->openSnapshot(sql, params);
        if (rows->eof()) return false;
        for (; !rows->eof(); rows->moveNext()) {
            tActuatorData record;
            take(*rows, "Stroke", record.sStroke);
            if (!mbFctStrokeMatches(record.sStroke, filters.stroke)) continue;
            take(*rows, "Group", record.sGroup);
            take(*rows, "Description", record.sDescription);
            take(*rows, "ModuleNo", record.sModuleNo);
            take(*rows, "Design", record.sDesign);
            take(*rows, "Size", record.sSize);
            take(*rows, "Pitch-Lead", record.dPitchLead);
            take(*rows, "Efficiency", record.dEfficiency);
            take(*rows, "FrictionCoefficient", record.dFrictionCoefficient);
            take(*rows, "TableWeight", record.dTableWeight);
            take(*rows, "NoLoadRunningTorque", record.dNoLoadRunningTorque);
            take(*rows, "ThrustForce", record.dThrustForce);
            take(*rows, "TerminalVelocity", record.dTerminalVelocity);
            take(*rows, "MaxInputTorque", record.dMaxInputTorque);
            aRecords.push_back(std::move(record));
        }
        return true;
    } catch (const dao::DbError&) {
        aRecords.clear();
        return false;
    }
}

std::vector<std::string> FestoDgeDatabase::mnFctGetOptionList(const std::string& sGroup,
                                                              const std::string& sSize,
                                                              ActuatorOptionGroup column) {
    std::vector<std::string> aOptions;
    if (!db_) return aOptions;
    try {
        // The column name comes from the fixed set above, never from outside input.
        const std::string sColumn = optionColumnName(column);
        auto first = db_->openSnapshot("SELECT " + dao::quoteIdentifier(sColumn) +
                                           " AS OptionID FROM MandatoryData WHERE \"Group\" = ? "
                                           "AND \"Size\" = ? ORDER BY \"Index\" LIMIT 1",
                                       {dao::Value(sGroup), dao::Value(sSize)});
        if (first->eof()) return aOptions;
        const long long nOptionID = first->field("OptionID").toInteger();
        if (nOptionID <= 0) return aOptions;
        auto rows = db_->openSnapshot(
            "SELECT \"Filter\", \"Option\" FROM MandatoryDataOptions WHERE \"OptionID\" = ? "
            "ORDER BY \"Index\"",
            {dao::Value(nOptionID)});
        const bool bNoDustProof = sGroup == "3.2" && (sSize == "18" || sSize == "63");
        for (; !rows->eof(); rows->moveNext()) {
            std::string sFilter;
            std::string sOption;
            take(*rows, "Filter", sFilter);
            take(*rows, "Option", sOption);
            if (!sFilter.empty() && sFilter.find(sGroup) != std::string::npos) continue;
            if (bNoDustProof && sOption == "GA") continue;
            aOptions.push_back(sOption);
        }
    } catch (const dao::DbError&) {
        // A failed step counts as no data: the group offers no options.
        aOptions.clear();
    }
    return aOptions;
}

tActuatorInertia FestoDgeDatabase::mSubReadInertiaCoefficients(const tActuatorData& actuator) {
    tActuatorInertia coefficients;
    if (!db_) return coefficients;
    try {
        auto rows = db_->openSnapshot(
            "SELECT * FROM MandatoryData WHERE \"Size\" = ? AND \"Description\" = ? "
            "ORDER BY \"Index\"",
            {dao::Value(actuator.sSize), dao::Value(actuator.sDescription)});
        if (rows->eof()) return coefficients;
        take(*rows, "InertiaStandard", coefficients.dInertiaStandard);
        take(*rows, "InertiaExtended", coefficients.dInertiaExtended);
        take(*rows, "InertiaDustProof", coefficients.dInertiaDustProof);
        take(*rows, "InertiaAddDriveHead", coefficients.dInertiaAddDriveHead);
        take(*rows, "InertiaAddSlide", coefficients.dInertiaAddSlide);
        take(*rows, "InertiaJH", coefficients.dInertiaJH);
        take(*rows, "InertiaJL", coefficients.dInertiaJL);
    } catch (const dao::DbError&) {
    }
    return coefficients;
}
