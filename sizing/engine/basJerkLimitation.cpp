#include "sizing/engine/basJerkLimitation.h"

#include <cmath>

#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basVelocityProfile.h"

namespace {

// Writes consecutive constant-acceleration records into a point array from a start index on.
// Each record begins where the record before it ended, so appended segments join without a step.
class RecordWriter {
  public:
    RecordWriter(std::vector<double>& points, std::size_t start, double firstVelocity)
        : points_(points), next_(start), firstVelocity_(firstVelocity) {}

    // Writes a record ending at the velocity; the solver completes acceleration and distance.
    void write(double endVelocity, double duration) {
        double v0 = next_ == 0 ? firstVelocity_ : points_[next_ - 4];
        double v1 = endVelocity;
        double t = duration;
        double a = 0;
        double d = 0;
        mSubSolveSegment(v0, v1, t, a, d, true);
        const double record[kSolvedValues] = {v0, v1, t, a, d};
        for (int i = 0; i < kSolvedValues; ++i)
            points_[next_ + static_cast<std::size_t>(i)] = record[i];
        if (std::fabs(a) > std::fabs(peak_)) peak_ = a;
        next_ += kSolvedValues;
    }

    double lastVelocity() const { return next_ == 0 ? firstVelocity_ : points_[next_ - 4]; }
    double peak() const { return peak_; }

  private:
    std::vector<double>& points_;
    std::size_t next_;
    double firstVelocity_;
    double peak_ = 0;
};

// Ramp-up, constant middle and ramp-down records of a rising or falling segment.
double writeSCurve(double v0, double v1, double duration, double acceleration, double share,
                   int segmentClass, std::vector<double>& points, std::size_t start) {
    const double f = share / 100;
    const double rampGain = duration * acceleration * f / ((2 - f) * 2);
    const double rampTime = f / 2 * duration;
    const double step = rampTime / kRampPoints;
    const double middleTime = duration - rampTime - rampTime;
    RecordWriter writer(points, start, v0);
    double t = 0;
    for (int i = 0; i < kRampPoints; ++i) {
        t += step;
        writer.write(v0 + acceleration * t * t / ((2 - f) * rampTime), step);
    }
    if (middleTime > 0) {
        const double middleEnd =
            segmentClass == kSegmentFalling
                ? v1 - rampGain
                : v0 + rampGain + 2 * acceleration * duration * (1 - f) / (2 - f);
        writer.write(middleEnd, middleTime);
    }
    t = 0;
    double gained = 0;
    for (int i = 0; i < kRampPoints; ++i) {
        t += step;
        const double gain = (2 * t - t * t / rampTime) * acceleration / (2 - f);
        writer.write(writer.lastVelocity() + gain - gained, step);
        gained = gain;
    }
    return writer.peak();
}

int segmentJerks(const tAxis& axis, std::vector<double>& jerks) {
    const int held = countOf(axis.MotionSegments);
    jerks.assign(axis.MotionSegments.size(), 0.0);
    const double share = clampJerkShare(axis.JerkLimitation);
    for (int i = 0; i < held; ++i) {
        const tSegment& segment = axis.MotionSegments[static_cast<std::size_t>(i)];
        double v0 = basicValue(segment.InitialVelocity);
        double v1 = basicValue(segment.FinalVelocity);
        double t = basicValue(segment.Duration);
        double a = basicValue(segment.Acceleration);
        double d = basicValue(segment.Distance);
        mSubSolveSegment(v0, v1, t, a, d, true);
        jerks[static_cast<std::size_t>(i)] =
            mnFctClassifySegment(v0, v1) == kSegmentConstant ? 0 : share;
    }
    return held;
}

}  // namespace

double clampJerkShare(double dShare) {
    if (!(dShare > 0)) return 0;  // also a share that is not a number
    return dShare > 100 ? 100 : dShare;
}

int pointRecordCount(const std::vector<double>& adPoints) {
    return static_cast<int>(adPoints.size() / kSolvedValues);
}

double mnFctExpandJerkLimitedSegment(double dV0, double dV1, double dDuration, double dAcceleration,
                                     double dDistance, double dJerkShare,
                                     std::vector<double>& adPoints, bool bAppend) {
    if (!bAppend) adPoints.clear();
    const std::size_t start = adPoints.size();
    const double share = clampJerkShare(dJerkShare);
    const double f = share / 100;
    const double peak = 2 * dAcceleration / (2 - f);
    const int segmentClass =
        share != 0 && dDuration != 0 ? mnFctClassifySegment(dV0, dV1) : kSegmentConstant;
    if (segmentClass == kSegmentConstant) {
        adPoints.resize(start + kSolvedValues, 0.0);
        const double record[kSolvedValues] = {dV0, dV1, dDuration, peak, dDistance};
        for (int i = 0; i < kSolvedValues; ++i)
            adPoints[start + static_cast<std::size_t>(i)] = record[i];
        return peak;
    }
    const int records = 2 * kRampPoints + (share < 100 ? 1 : 0);
    adPoints.resize(start + static_cast<std::size_t>(records * kSolvedValues), 0.0);
    return writeSCurve(dV0, dV1, dDuration, dAcceleration, share, segmentClass, adPoints, start);
}

int mnFctClassifySegment(double dV0, double dV1) {
    if (dV0 >= 0 && dV1 >= 0) {
        if (dV1 * 0.99999 <= dV0 && dV0 <= dV1 * 1.00001) return kSegmentConstant;
        return dV0 > dV1 ? kSegmentFalling : kSegmentRising;
    }
    if (dV0 <= 0 && dV1 <= 0) {
        const double magnitude = std::fabs(dV0);
        if (std::fabs(dV1 * 0.99999) <= magnitude && magnitude <= std::fabs(dV1 * 1.00001))
            return kSegmentConstant;
        return dV0 > dV1 ? kSegmentRising : kSegmentFalling;
    }
    return dV0 > 0 ? kSegmentFalling : kSegmentRising;
}

int mnFctGetSegmentJerks(int nAxisID, std::vector<double>& adJerks) {
    adJerks.clear();
    const tAxis* axis = findAxis(nAxisID);
    return axis == nullptr ? 0 : segmentJerks(*axis, adJerks);
}

int mnFctGetRecordSegmentJerks(const tAxis& tAxisRecord, std::vector<double>& adJerks) {
    return segmentJerks(tAxisRecord, adJerks);
}

double jerkLimitedPeakAcceleration(const SolvedSegment& tSegment, double dJerkShare) {
    // The expansion takes the acceleration as the direction of the velocity change. A segment
    // that moves in the negative direction is expanded as its mirror image, which has the same
    // speeds and an acceleration signed by whether the speed grows.
    std::vector<double> scratch;
    return mnFctExpandJerkLimitedSegment(std::fabs(tSegment.v0), std::fabs(tSegment.v1),
                                         tSegment.duration, tSegment.acceleration,
                                         std::fabs(tSegment.distance), dJerkShare, scratch, false);
}

double segmentTorqueAcceleration(const SolvedSegment& tSegment, const std::vector<double>& adJerks,
                                 int nSegment) {
    const auto at = static_cast<std::size_t>(nSegment);
    const double share = nSegment >= 0 && at < adJerks.size() ? adJerks[at] : 0;
    return share > 0 ? jerkLimitedPeakAcceleration(tSegment, share) : tSegment.acceleration;
}
