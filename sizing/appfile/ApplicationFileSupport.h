#pragma once

// What the application file writer and reader share: their one kind of failure, the message
// that reports it, the count and value limits an axis must keep, and the order of a segment's
// values. The writer checks what the reader checks, so a saved file always opens.

#include <array>
#include <stdexcept>
#include <string>

#include "sizing/engine/basAxisRecords.h"

namespace appfile {

// A save or read that cannot go on, thrown through platform::throwFailure so that the run-time
// error the message shows is recorded with it.
class FileFailure : public std::runtime_error {
  public:
    FileFailure(int number, const std::string& description);
    int number() const { return number_; }

  private:
    int number_;
};

// Makes sure the run-time error names the failure: database and file failures recorded theirs
// when raised; any other exception (out of memory and the like) is recorded here.
void recordFailure(const std::exception& error);
// Names the file in the recorded failure, whose text is kept, unless that text names it already
// (as a missing file's does): the database's own words do not say which file they are about.
void nameFileInFailure(const std::string& sPath);

// Shows a critical message with the text and code, and with the run-time error when asked.
void reportFailure(int nTextNumber, int nCode, bool bWithErrorInfo);

// The mechanism and segment counts an axis row stores; in memory they are the lists' sizes.
struct StoredListCounts {
    int mechanisms = 0;
    int segments = 0;
};

// Fails unless the axis' motor and load counts and the stored mechanism and segment counts lie
// within the slots of its record and the limits of the program.
void checkAxisCounts(const tAxis& axis, const StoredListCounts& lists);
// Fails unless the mechanism's parameter count lies within its slots.
void checkMechanismCount(const tMechanism& mechanism);

// Fails (overflow, naming the parameter and its value readably) unless the parameter's value
// keeps to the limit of values, as stored and in its basic unit, is 0 or at least the smallest
// entry in its basic unit, and its unit factor is one a unit can have.
void checkStoredParameter(const tParameter& parameter, const std::string& what);
// Fails unless the value keeps to the limit of values.
void checkStoredValue(double value, const std::string& what);

// The seven values of a segment in their stored order.
template <typename Segment>
auto segmentValues(Segment& segment) {
    return std::array{&segment.InitialVelocity,    &segment.FinalVelocity,
                      &segment.Acceleration,       &segment.Duration,
                      &segment.Distance,           &segment.LoadWeightApplied,
                      &segment.ThrustForcesApplied};
}

}  // namespace appfile
