#pragma once

#include <deque>
#include <vector>

#include "platform/Seams.h"

namespace testing_support {

// Answers the message boxes a test provokes: each shown message takes the next queued answer
// (the default answer once the queue is empty) and is recorded for the test to check.
class ScriptedMessages {
  public:
    ScriptedMessages();
    ~ScriptedMessages();
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    void queueAnswer(int answer) { answers_.push_back(answer); }
    const std::vector<platform::MessageRequest>& shown() const { return shown_; }
    // The codes of the shown messages, in order.
    std::vector<int> codes() const;
    void clear() { shown_.clear(); }

  private:
    std::deque<int> answers_;
    std::vector<platform::MessageRequest> shown_;
    platform::MessagePresenter previous_;
};

}  // namespace testing_support
