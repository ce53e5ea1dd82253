/*
 * Turns the load type and parameter slots of an axis into a weight and an inertia. The cylinder
 * and rectangle types go through bodyOf, which fills a LoadBody with the inertia of one unit of
 * weight, so the weight can be chosen afterwards and multiplied in. Inertias inside loadValues are
 * in the chain scale and are divided by kChainScale before they are stored. msFctGetLoadWarnings
 * writes the results into the axis record, and mnFctGetLoadInertiaFromWeight later relies on the
 * weight stored there. The completeness check works on the raw entries and needs no earlier
 * calculation.
 */
#include "sizing/engine/basLoadData.h"

#include <cstddef>

#include "common/ClsMessageSystem.h"
#include "common/basResText.h"
#include "sizing/engine/LoadSlots.h"
#include "sizing/engine/MechanismFormulas.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basVelocityProfile.h"

namespace {

using namespace mechanism_formulas;

constexpr int kInconsistentWeightText = 578;
constexpr int kNeedDiameterText = 579;
constexpr int kNeedOuterDiameterText = 580;

// The entry times its unit factor, as the formulas need it. k is not range-checked, so it must be
// a valid slot of the current load type.
double loadValue(const tAxis& axis, int k) {
    const tParameter& p = axis.LoadData[static_cast<std::size_t>(k)];
    return p.Data * p.Factor;
}

// The entry as typed, without the factor. The completeness test uses it because it asks just
// whether something was entered, not how large it is in base units.
double loadData(const tAxis& axis, int k) {
    return axis.LoadData[static_cast<std::size_t>(k)].Data;
}

// A load body of types 21 to 23: the weight its dimensions give, the weight entered, and the
// chain-scale inertia per unit of weight.
struct LoadBody {
    double computedWeight = 0;
    double enteredWeight = 0;
    // Multiplied by the finally chosen weight this gives the inertia, which works because inertia
    // grows in proportion to weight at fixed dimensions.
    double inertiaPerWeight = 0;
    int missingDiameterText = 0;  // the text when the diameter that gives the inertia is 0
};

LoadBody solidCylinder(const tAxis& axis) {
    using namespace solid_cylinder_load_slots;
    const double r = loadValue(axis, kDiameter) / 2.0;
    LoadBody body;
    body.computedWeight =
        solidWeight(r, loadValue(axis, kLength), loadValue(axis, kDensity) * kDensityToWeight);
    body.enteredWeight = loadValue(axis, kWeight);
    // A weight of 1.0 yields the inertia per unit, independent of which weight wins later.
    body.inertiaPerWeight = solidInertia(1.0, r);
    if (r == 0) body.missingDiameterText = kNeedDiameterText;
    return body;
}

LoadBody hollowCylinder(const tAxis& axis) {
    using namespace hollow_cylinder_load_slots;
    const double inner = loadValue(axis, kInnerDiameter);
    const double outer = loadValue(axis, kOuterDiameter);
    LoadBody body;
    body.computedWeight = ringWeight(outer / 2.0, inner / 2.0, loadValue(axis, kLength),
                                     loadValue(axis, kDensity) * kDensityToWeight);
    body.enteredWeight = loadValue(axis, kWeight);
    body.inertiaPerWeight = ringInertia(1.0, outer / 2.0, inner / 2.0);
    if (outer == 0) body.missingDiameterText = kNeedOuterDiameterText;
    return body;
}

LoadBody solidRectangle(const tAxis& axis) {
    using namespace solid_rectangular_load_slots;
    const double side1 = loadValue(axis, kWidth);
    const double side2 = loadValue(axis, kHeight);
    LoadBody body;
    body.computedWeight =
        side1 * loadValue(axis, kLength) * side2 * loadValue(axis, kDensity) * kDensityToWeight;
    // Depends on the two sides across the length, not on the length itself: sides 3 and 4 give 25
    // / kGravity / 12. The entered weight and the missing-diameter text stay 0 for this type.
    body.inertiaPerWeight = (side1 * side1 + side2 * side2) / kGravity / 12.0;
    return body;
}

bool bodyOf(const tAxis& axis, LoadBody& body) {
    switch (axis.LoadIdentifier) {
        case kSolidCylinderLoad:
            body = solidCylinder(axis);
            return true;
        case kHollowCylinderLoad:
            body = hollowCylinder(axis);
            return true;
        case kSolidRectangularLoad:
            body = solidRectangle(axis);
            return true;
        default:
            // The body is left as the caller passed it, so it must not be used after false.
            return false;
    }
}

// The weight of a body whose weight can be both entered and computed; text 578 when an entered
// weight was overruled.
double chosenWeight(const LoadBody& body, int& text) {
    // The zero tests come first so that a single known weight is used without a comparison. With
    // both known, 100 computed and 100.5 entered return 100.5 silently, while 100 and 110 return
    // 100 and set the text. The text is otherwise untouched, so the caller has to start it at 0.
    if (body.computedWeight == 0) return body.enteredWeight;
    if (body.enteredWeight == 0) return body.computedWeight;
    if (withinOnePercent(body.computedWeight, body.enteredWeight)) return body.enteredWeight;
    text = kInconsistentWeightText;
    return body.computedWeight;
}

// Weight and chain-scale inertia of the load; false for a type without formulas.
bool loadValues(const tAxis& axis, double& weight, double& inertia, int& text) {
    weight = 0;
    inertia = 0;
    switch (axis.LoadIdentifier) {
        case kNoLoad:
            return true;
        case kWeightOnlyLoad:
            weight = loadValue(axis, weight_only_load_slots::kWeight);
            return true;
        case kEnteredInertiaLoad:
            inertia = loadValue(axis, entered_inertia_load_slots::kInertia) * kChainScale;
            // Scaled up because the inertia handed back is in the chain scale for every type; the
            // caller divides it again.
            return true;
        default:
            break;
    }
    LoadBody body;
    if (!bodyOf(axis, body)) return false;
    weight = axis.LoadIdentifier == kSolidRectangularLoad ? body.computedWeight
                                                          : chosenWeight(body, text);
    // A weight conflict found above keeps its text; the missing diameter is reported just when
    // nothing else was.
    if (text == 0) text = body.missingDiameterText;
    inertia = body.inertiaPerWeight * weight;
    return true;
}

// Stops at the first empty segment, so a load applied in a later one does not count.
bool loadAppliedInAnySegment(const tAxis& axis) {
    const int segments = countOf(axis.MotionSegments);
    for (int i = 0; i < segments && !mbFctSegmentIsEmpty(axis, i); ++i)
        if (axis.MotionSegments[static_cast<std::size_t>(i)].LoadWeightApplied.Data == 1.0)
            return true;
    return false;
}

}  // namespace

std::string msFctGetLoadWarnings(tAxis& tAxisRecord, bool bClearWhenNotApplied) {
    double weight = 0;
    double inertia = 0;
    int text = 0;
    // An unknown type returns before anything is stored, so the axis keeps its previous weight,
    // inertia and torque.
    if (!loadValues(tAxisRecord, weight, inertia, text)) return "";

    const bool accelerated = tAxisRecord.LoadIdentifier == kSolidCylinderLoad ||
                             tAxisRecord.LoadIdentifier == kHollowCylinderLoad ||
                             tAxisRecord.LoadIdentifier == kSolidRectangularLoad;
    tAxisRecord.LoadWeight.Value = weight;
    tAxisRecord.LoadInertia.Value = inertia / kChainScale;
    // The factor 2π turns an acceleration in revolutions into radians: 0.5 kg m² at 10 rev/s²
    // needs about 31.4 N m. MaxLoadAcceleration must be up to date before the call. An entered
    // inertia stores a torque of 0.
    tAxisRecord.LoadAccelerationTorque.Value =
        accelerated ? kTwoPi * tAxisRecord.LoadInertia.Value * tAxisRecord.MaxLoadAcceleration.Value
                    : 0;
    // Clearing comes after the text was settled, so a warning is returned even when the stored
    // values become 0.
    if (bClearWhenNotApplied && !loadAppliedInAnySegment(tAxisRecord)) {
        tAxisRecord.LoadWeight.Value = 0;
        tAxisRecord.LoadInertia.Value = 0;
        tAxisRecord.LoadAccelerationTorque.Value = 0;
    }
    return text == 0 ? "" : msFctResText(text);
}

double mnFctGetLoadInertia(const tAxis& tAxisRecord) {
    if (tAxisRecord.LoadIdentifier == kEnteredInertiaLoad)
        return loadValue(tAxisRecord, entered_inertia_load_slots::kInertia) * kChainScale;
    LoadBody body;
    if (!bodyOf(tAxisRecord, body)) return 0;
    // A positive computed weight wins here without the one percent comparison: 100 computed and
    // 100.5 entered use 100, where chosenWeight gives 100.5.
    const double weight = body.computedWeight > 0 ? body.computedWeight : body.enteredWeight;
    return body.inertiaPerWeight * weight;
}

double mnFctGetLoadInertiaFromWeight(int nAxisID) {
    const tAxis* axis = findAxis(nAxisID);
    if (!axis) return 0;
    if (axis->LoadIdentifier == kEnteredInertiaLoad)
        return loadValue(*axis, entered_inertia_load_slots::kInertia);
    LoadBody body;
    if (!bodyOf(*axis, body)) return 0;
    // Uses the weight last stored by msFctGetLoadWarnings, so that must have run first; if it
    // cleared the weight, the result is 0.
    return body.inertiaPerWeight * axis->LoadWeight.Value / kChainScale;
}

bool mbFctLoadDataComplete(int nAxisID) {
    const tAxis* axis = findAxis(nAxisID);
    return axis != nullptr && loadDataComplete(*axis);
}

bool loadDataComplete(const tAxis& a) {
    switch (a.LoadIdentifier) {
        case kNoLoad:
            return true;
        case kWeightOnlyLoad:
            return loadData(a, weight_only_load_slots::kWeight) > 0;
        case kSolidCylinderLoad: {
            using namespace solid_cylinder_load_slots;
            // The weight is entered or follows from length and density.
            return loadData(a, kDiameter) != 0 &&
                   (loadData(a, kWeight) != 0 ||
                    (loadData(a, kLength) != 0 && loadData(a, kDensity) != 0));
        }
        case kHollowCylinderLoad: {
            using namespace hollow_cylinder_load_slots;
            // The inner diameter is required just where the weight has to be computed; with an
            // entered weight the outer diameter is enough.
            return loadData(a, kOuterDiameter) != 0 &&
                   (loadData(a, kWeight) != 0 ||
                    (loadData(a, kLength) != 0 && loadData(a, kInnerDiameter) != 0 &&
                     loadData(a, kDensity) != 0));
        }
        case kSolidRectangularLoad: {
            using namespace solid_rectangular_load_slots;
            return loadData(a, kLength) != 0 && loadData(a, kWidth) != 0 &&
                   loadData(a, kHeight) != 0 && loadData(a, kDensity) != 0;
        }
        case kEnteredInertiaLoad:
            return loadData(a, entered_inertia_load_slots::kInertia) > 0;
        default:
            return false;
    }
}

std::string msFctCheckLoadParameters(int nAxisID, bool bShow) {
    tAxis* axis = findAxis(nAxisID);
    if (!axis) return "";
    // Passing false keeps the computed values even if no segment applies the load. The call also
    // refreshes the stored load values, whether or not the text is shown.
    const std::string text = msFctGetLoadWarnings(*axis, false);
    if (bShow && !text.empty()) {
        showMessage({.level = platform::kLevelWarning, .extraText = text});
    }
    return text;
}
