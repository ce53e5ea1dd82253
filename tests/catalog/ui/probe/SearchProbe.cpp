// Runs the sizing program's motor search over one family of a user catalog and prints what it
// found, one line per motor and drive, with the figures it judged them by and both curves as the
// sizing program reads them. The catalog program's tests start it on a catalog they wrote
// through the windows: the two programs cannot share one executable.
//
// Arguments: program folder, catalog file name, manufacturer, family, then the axis the motors
// are judged against: RMS and peak torque without the motor (N m), top speed (rpm) and load
// inertia at the motor (kg m2). The profile accelerates with the peak torque, runs with the RMS
// torque and brakes with minus the RMS torque, every segment at the top speed, then dwells.
//
// Output lines, fields separated by "|", numbers with 17 significant digits:
//   found|key|drive|rated torque|max torque|inertia|max speed|rated curve|rated curve ok|
//         peak curve|peak curve ok|meets all|rating
//   curve|key|drive|peak or cont|speed:torque;speed:torque...   (in the units stored)

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/basCatalogLists.h"
#include "common/basEnvironment.h"
#include "common/basSystemDatabase.h"
#include "sizing/catalog/basPerformanceCurves.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/select/MotorSearch.h"
#include "tests/sizing/catalog/FakeRequirements.h"

namespace {

constexpr int kAxis = 1;

std::string number(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

const char* flag(bool value) { return value ? "1" : "0"; }

void printCurve(const std::string& catalog, const std::string& manufacturer,
                const std::string& family, const tFoundMotor& found, bool peak) {
    PerformanceCurve curve;
    readPerformanceCurveByName(catalog, gaUserDbNames, gaUserDbs, manufacturer, family,
                               found.ProductKey, found.Drive, 0, peak, curve);
    std::string points;
    for (const tPerformancePoint& p : curve)
        points += (points.empty() ? "" : ";") + number(p.Speed) + ":" + number(p.Torque);
    std::printf("curve|%s|%s|%s|%s\n", found.ProductKey.c_str(), found.Drive.c_str(),
                peak ? "peak" : "cont", points.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 9) {
        std::fprintf(stderr, "usage: %s folder catalog manufacturer family rms peak rpm inertia\n",
                     argv[0]);
        return 2;
    }
    gsAppPath = argv[1];
    if (gsAppPath.back() != '/') gsAppPath += '/';
    const std::string catalog = argv[2];
    const std::string manufacturer = argv[3];
    const std::string family = argv[4];
    const double rms = std::atof(argv[5]);
    const double peak = std::atof(argv[6]);
    const double rpm = std::atof(argv[7]);

    gsSystemDatabase = gsAppPath + "Quantello.Mdb";
    if (!mbFctOpenSystemDatabase() || !mbFctLoadUnitList() || !mbFctLoadConversionFactors() ||
        !mbFctLoadParameterSetup())
        return 3;
    mSubClearAllAxes();
    mSubAddAxis(kAxis);
    tMotor motor;
    mSubInitMotorData(motor, 10);
    mSubSetMotorData(kAxis, motor, true);
    gaUserDbNames = {catalog};
    if (!mbFctOpenCatalogDatabases(false)) return 4;

    catalog_testing::FakeRequirements engine;
    engine.rmsWithoutMotor = rms;
    engine.peakWithoutMotor = peak;
    engine.segmentSpeeds = {rpm, rpm, rpm, 0};
    engine.segmentTorques = {peak, rms, -rms, 0};
    engine.speed = rpm / 60;
    engine.loadInertia = std::atof(argv[8]);
    MotorSearchRequest request;
    request.axis = kAxis;
    request.triples = {{catalog, manufacturer, family}};
    request.matchingOnly = false;
    const MotorSearchResult result = runMotorSearch(request);
    for (const tFoundMotor& f : result.found) {
        std::printf("found|%s|%s|%s|%s|%s|%s|%s|%s|%s|%s|%s|%s\n", f.ProductKey.c_str(),
                    f.Drive.c_str(), number(f.RatedTorque).c_str(), number(f.MaxTorque).c_str(),
                    number(f.Inertia).c_str(), number(f.MaxSpeed).c_str(), flag(f.HasRatedCurve),
                    flag(f.RatedCurveOK), flag(f.HasPeakCurve), flag(f.PeakCurveOK),
                    flag(f.MeetsAll), number(f.Rating).c_str());
        printCurve(catalog, manufacturer, family, f, false);
        printCurve(catalog, manufacturer, family, f, true);
    }
    mSubCloseCatalogDatabases(false);
    mSubCloseSystemDatabase();
    return 0;
}
