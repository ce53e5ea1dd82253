#pragma once

// What the graphs window shows, chosen by its toggle tools: one graph over time (velocity or
// torque) or the torque/speed graph with either or both motor curves. The rules that keep the
// choice consistent and that check and enable the tools live here, apart from the window.

#include <string_view>

struct GraphsToolState {
    bool velocity = false;        // velocity over time
    bool torque = false;          // torque over time
    bool jerkLimitation = false;  // the time graphs drawn with the S-curve profile
    bool continuousCurve = true;
    bool peakCurve = true;
    bool safetyFactor = true;  // the torque/speed graph's envelopes with the safety factor

    // Flips the tool of that key (bar key "vseVelocity" ... "vseSafetyFactor", or "vseHelp",
    // which changes nothing) and keeps the choice consistent: a time graph excludes the other
    // time graph and both curves; a curve excludes the time graphs. False for any other key.
    bool toggle(std::string_view key);

    bool timeGraphSelected() const { return velocity || torque; }
    bool performanceGraphSelected() const { return continuousCurve || peakCurve; }

    // Whether a tool of the bar or an item of the pop-up menu shows checked and is enabled.
    // torqueOverSpeed is the shared orientation the two orientation items show.
    bool checked(std::string_view key, bool torqueOverSpeed) const;
    bool enabled(std::string_view key) const;
};
