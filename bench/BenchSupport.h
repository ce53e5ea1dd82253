#pragma once

// What every benchmark sets up before it measures: the units, factors and parameter catalogue of
// the built program folder, and a message presenter that stops the run, since a message means
// it measured a failure, not the work.

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "common/basSystemDatabase.h"
#include "platform/Seams.h"
#include "sizing/engine/basAxisAccessors.h"

namespace bench_support {

inline void loadSystemDatabase() {
    gsSystemDatabase = std::string(QUANTELLO_BIN_DIR) + "/Quantello.Mdb";
    const bool loaded = mbFctOpenSystemDatabase() && mbFctLoadUnitList() &&
                        mbFctLoadConversionFactors() && mbFctLoadParameterSetup();
    mSubCloseSystemDatabase();
    if (!loaded) throw std::runtime_error("cannot load " + gsSystemDatabase);
}

inline void failOnMessage() {
    platform::setMessagePresenter([](const platform::MessageRequest& request) -> int {
        throw std::runtime_error("message " + std::to_string(request.code) + ": " + request.text);
    });
}

// A value entered into a parameter slot of a mechanism, in the unit the catalogue gives it.
struct Entry {
    int slot;
    double value;
};

// Appends a mechanism to the axis and enters its values.
inline void appendMechanism(int axis, int type, std::initializer_list<Entry> entries) {
    mSubAppendMechanism(axis, type);
    const int index = mnFctGetNumberOfMechanisms(axis) - 1;
    for (const Entry& e : entries) mSubSetMechanismParameterValue(axis, index, e.slot, e.value);
}

}  // namespace bench_support
