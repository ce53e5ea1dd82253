// The application file reader on damaged files: raw bytes, or the demo application changed by SQL.
// A file is either refused or read with every value finite.

#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "sizing/appfile/ApplicationFileReader.h"

namespace {

void requireFinite(const tParameter& parameter) {
    if (!std::isfinite(parameter.Data) || !std::isfinite(parameter.Factor))
        fuzzing::finding("a value read is not finite");
}

void requireFinite(const tAxis& axis) {
    for (const tParameter& p : axis.MotorParameters) requireFinite(p);
    for (const tParameter& p : axis.LoadData) requireFinite(p);
    for (const tParameter& p : axis.QuickSetupData) requireFinite(p);
    for (const tMechanism& mechanism : axis.Mechanisms)
        for (const tParameter& p : mechanism.MechanismData) requireFinite(p);
    for (const tSegment& segment : axis.MotionSegments)
        for (const tParameter* p : {&segment.InitialVelocity, &segment.FinalVelocity,
                                    &segment.Acceleration, &segment.Duration, &segment.Distance,
                                    &segment.LoadWeightApplied, &segment.ThrustForcesApplied})
            requireFinite(*p);
    if (!std::isfinite(axis.JerkLimitation)) fuzzing::finding("jerk limitation not finite");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::prepareProgramFolder();
    fuzzing::loadSystemData();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = fuzzing::programFile("Fuzzed.Dat");
    fuzzing::writeInput(data, size, "Demo.Dat", file);
    std::string title;
    std::vector<tAxis> axes;
    try {
        if (appfile::readApplicationFile(file, title, axes) == appfile::ReadOutcome::Read)
            for (const tAxis& axis : axes) requireFinite(axis);
    } catch (const std::exception&) {
        // A damaged file is refused; that is the expected way out.
    }
    return 0;
}
