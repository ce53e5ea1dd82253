// The catalog opening and the motor search on damaged catalogs: raw bytes, or the sample catalog
// changed by SQL. Every family is searched for the axis of the demo application; every record
// listed must rate between 0 and 100.

#include <cmath>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "common/basCatalogLists.h"
#include "fuzz/FuzzSupport.h"
#include "platform/Db.h"
#include "sizing/appfile/ApplicationFileReader.h"
#include "sizing/catalog/basCatalogSearch.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisCopies.h"

namespace {

constexpr const char* kCatalog = "Fuzzed.UDB";
constexpr size_t kMostFamilies = 8;

// The axis as read: each input starts from it, whatever motor the search left in the axis.
tAxis demoAxis;

// The first axis of the demo application becomes axis 1 of the open application.
void openDemoAxis() {
    std::string title;
    std::vector<tAxis> axes;
    if (appfile::readApplicationFile(fuzzing::programFile("Demo.Dat"), title, axes) !=
            appfile::ReadOutcome::Read ||
        axes.empty())
        fuzzing::finding("the demo application cannot be read");
    demoAxis = axes[0];
    mSubClearAllAxes();
    mSubAddAxis(demoAxis.AxisID);
}

std::vector<std::pair<std::string, std::string>> families(dao::Database& db) {
    std::vector<std::pair<std::string, std::string>> found;
    try {
        auto rows = db.openSnapshot(
            "SELECT m.Name AS Maker, f.Name AS Family FROM MotorFamilies f JOIN ManufacturerInfo m "
            "ON m.ID = f.Manufacturer ORDER BY f.rowid",
            {});
        for (; !rows->eof() && found.size() < kMostFamilies; rows->moveNext())
            found.emplace_back(rows->getText("Maker"), rows->getText("Family"));
    } catch (const std::exception&) {
        // Names that cannot be read are not searched.
    }
    return found;
}

void requireSoundRatings(const FoundMotorList& list) {
    for (int i = 0; i < foundMotorCount(list); ++i) {
        const double rating = list[i].Rating;
        if (!std::isfinite(rating) || rating < 0 || rating > 100)
            fuzzing::finding("rating " + std::to_string(rating) + " of " + list[i].ProductKey);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::prepareProgramFolder();
    fuzzing::loadSystemData();
    openDemoAxis();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mSubCloseCatalogDatabases(false);
    fuzzing::writeInput(data, size, "SampleMotors.UDB", fuzzing::programFile(kCatalog));
    gaUserDbNames = {kCatalog};
    if (!mbFctOpenCatalogDatabases(false) || !gaUserDbs[0]) return 0;
    const auto searched = families(*gaUserDbs[0]);
    FoundMotorList list;
    RatingReferences references;
    mSubPutAxisRecord(demoAxis, 0);
    const int axis = demoAxis.AxisID;
    for (size_t i = 0; i < searched.size(); ++i) {
        CatalogSearchRequest request;
        request.triple = {kCatalog, searched[i].first, searched[i].second};
        request.axis = axis;
        request.loadInertia = 1e-4;
        request.speed = 50;
        request.append = i > 0;
        request.matchingOnly = false;
        request.final = i + 1 == searched.size();
        request.references = references;
        references = mnFctSearchCatalog(request, gaUserDbNames, gaUserDbs, list).references;
    }
    requireSoundRatings(list);
    mSubCloseCatalogDatabases(false);
    return 0;
}
