#pragma once

// What every benchmark sets up before it measures: the units, factors and parameter catalogue of
// the built program folder, and a message presenter that stops the run, since a message means
// it measured a failure, not the work.

#include <stdexcept>
#include <string>

#include "common/basSystemDatabase.h"
#include "platform/Seams.h"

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

}  // namespace bench_support
