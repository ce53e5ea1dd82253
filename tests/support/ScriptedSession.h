#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <tuple>

#include "common/SessionEndRequest.h"

namespace testing_support {

// The session manager's side of an ending or checkpointed session: grants or refuses the turn to
// ask the user and notes what the program does with the session.
class ScriptedSession : public SessionEndRequest {
  public:
    explicit ScriptedSession(bool grantsTurn = true) : grantsTurn_(grantsTurn) {}
    bool allowsInteraction() override {
        asked = true;
        return grantsTurn_;
    }
    void release() override { released = true; }
    void cancel() override { cancelled = true; }

    bool asked = false;
    bool released = false;
    bool cancelled = false;

  private:
    bool grantsTurn_;
};

// What the session manager does after the program has committed: it ends the program, or the
// session was only checkpointed and the program goes on.
enum class SessionOutcome { Shutdown, Checkpoint };

// A test run for every case of a table (each case with a name) under both outcomes.
template <class Case>
class UnderEachSessionOutcome
    : public ::testing::WithParamInterface<std::tuple<Case, SessionOutcome>> {
  public:
    using Param = std::tuple<Case, SessionOutcome>;

    // Every case of the table under each outcome.
    template <std::size_t N>
    static auto casesOf(const Case (&table)[N]) {
        return ::testing::Combine(
            ::testing::ValuesIn(table),
            ::testing::Values(SessionOutcome::Shutdown, SessionOutcome::Checkpoint));
    }
    // A case's test name: its own name followed by its outcome.
    static std::string caseName(const ::testing::TestParamInfo<Param>& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == SessionOutcome::Shutdown ? "Shutdown" : "Checkpoint");
    }

    // The session manager ends the program.
    bool shutdown() const { return std::get<1>(this->GetParam()) == SessionOutcome::Shutdown; }
    const Case& sessionCase() const { return std::get<0>(this->GetParam()); }
};

// A case under an outcome is listed by the case's name.
template <class Case>
void PrintTo(const std::tuple<Case, SessionOutcome>& param, std::ostream* os) {
    *os << std::get<0>(param).name;
}

}  // namespace testing_support
