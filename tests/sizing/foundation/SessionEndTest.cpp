// The end or checkpoint of the desktop session: the steps the main window takes, in their order,
// for each state the application and the session can be in. None of them clears or closes
// anything: the session manager ends the program afterwards, or the session goes on.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/Seams.h"
#include "sizing/foundation/SessionEnd.h"

namespace session_end_test {

namespace {

using Log = std::vector<std::string>;

// The session's side: grants or refuses the turn to ask, and logs what the program does with it.
class RecordingSession : public SessionEndRequest {
  public:
    RecordingSession(Log& log, bool interaction) : log_(log), interaction_(interaction) {}
    bool allowsInteraction() override {
        log_.push_back(interaction_ ? "turn granted" : "turn refused");
        return interaction_;
    }
    void release() override { log_.push_back("release"); }
    void cancel() override { log_.push_back("cancel"); }

  private:
    Log& log_;
    bool interaction_;
};

struct EndCase {
    const char* name;
    bool busy;
    bool modified;
    bool interaction;
    int answer;  // of the save prompt
    Log steps;   // what the program does with the session: the end is stopped by its cancel
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class SessionEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(SessionEnd, TakesItsStepsInOrder) {
    const EndCase& c = GetParam();
    Log log;
    RecordingSession session(log, c.interaction);
    SessionEndSteps steps;
    steps.busy = [&c] { return c.busy; };
    steps.modified = [&c] { return c.modified; };
    steps.askToSave = [&log, &c](bool bCancelButton) {
        log.push_back(bCancelButton ? "ask Yes No Cancel" : "ask Yes No");
        return c.answer;
    };
    commitForSessionEnd(session, steps);
    EXPECT_EQ(log, c.steps);
}

using platform::kAnswerCancel;
using platform::kAnswerNo;
using platform::kAnswerYes;

INSTANTIATE_TEST_SUITE_P(
    States, SessionEnd,
    ::testing::Values(
        // Yes saves (the prompt does), No leaves the file; either way the session goes on. The
        // prompt has no Cancel: the session is ending.
        EndCase{
            "ChangedYes", false, true, true, kAnswerYes, {"turn granted", "ask Yes No", "release"}},
        EndCase{
            "ChangedNo", false, true, true, kAnswerNo, {"turn granted", "ask Yes No", "release"}},
        // Yes, but the save did not happen (a failed write, a Save As left without a name):
        // the end is stopped and the application kept, rather than its changes lost.
        EndCase{"ChangedSaveFailed",
                false,
                true,
                true,
                kAnswerCancel,
                {"turn granted", "ask Yes No", "cancel", "release"}},
        // Nothing to save: no question, no turn asked for.
        EndCase{"Unchanged", false, false, true, kAnswerNo, {}},
        // The session lets no one ask: nothing is written without the user's word.
        EndCase{"ChangedNoTurn", false, true, false, kAnswerYes, {"turn refused"}},
        // Work under way keeps the application and stops the end where it may.
        EndCase{"Busy", true, true, true, kAnswerYes, {"turn granted", "cancel", "release"}},
        EndCase{"BusyNoTurn", true, true, false, kAnswerYes, {"turn refused"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace session_end_test
