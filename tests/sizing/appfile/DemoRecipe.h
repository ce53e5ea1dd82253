#pragma once

namespace appfile_testing {

// Enters the three axes of the sample application "Demo.Dat" into the axis model (identifiers
// 1 to 3, Metric units), through the engine's routines as the design and profile windows enter
// them: a horizontal ball-screw table, a vertical leadscrew lift with a holding brake and a
// belt conveyor behind a gearbox.
void enterDemoApplication();

}  // namespace appfile_testing
