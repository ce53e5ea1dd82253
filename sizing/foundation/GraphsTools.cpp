#include "sizing/foundation/GraphsTools.h"

bool GraphsToolState::toggle(std::string_view key) {
    if (key == "vseVelocity") {
        velocity = !velocity;
        torque = continuousCurve = peakCurve = false;
    } else if (key == "vseTorque") {
        torque = !torque;
        velocity = continuousCurve = peakCurve = false;
    } else if (key == "vseJerkLimitation") {
        jerkLimitation = !jerkLimitation;
    } else if (key == "vseContTorque") {
        continuousCurve = !continuousCurve;
        velocity = torque = false;
    } else if (key == "vsePeakTorque") {
        peakCurve = !peakCurve;
        velocity = torque = false;
    } else if (key == "vseSafetyFactor") {
        safetyFactor = !safetyFactor;
    } else if (key != "vseHelp") {
        return false;
    }
    return true;
}

bool GraphsToolState::checked(std::string_view key, bool torqueOverSpeed) const {
    if (key == "vseVelocity" || key == "Velocity") return velocity;
    if (key == "vseTorque" || key == "Torque") return torque;
    if (key == "vseJerkLimitation" || key == "JerkLimitation") return jerkLimitation;
    if (key == "vseContTorque" || key == "ContTorque") return continuousCurve;
    if (key == "vsePeakTorque" || key == "PeakTorque") return peakCurve;
    if (key == "vseSafetyFactor" || key == "SafetyFactor") return safetyFactor;
    if (key == "TorqueOverSpeed") return torqueOverSpeed;
    if (key == "SpeedOverTorque") return !torqueOverSpeed;
    return false;
}

bool GraphsToolState::enabled(std::string_view key) const {
    // The S-curve acts only on the time graphs; the safety factor and the orientation only on
    // the torque/speed graph.
    if (key == "vseJerkLimitation") return timeGraphSelected();
    if (key == "vseSafetyFactor" || key == "SafetyFactor" || key == "TorqueOverSpeed" ||
        key == "SpeedOverTorque")
        return !timeGraphSelected();
    return true;
}
