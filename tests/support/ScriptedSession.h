#pragma once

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

}  // namespace testing_support
