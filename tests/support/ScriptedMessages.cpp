#include "tests/support/ScriptedMessages.h"

namespace testing_support {

ScriptedMessages::ScriptedMessages() {
    previous_ = platform::setMessagePresenter([this](const platform::MessageRequest& request) {
        shown_.push_back(request);
        if (answers_.empty()) return platform::defaultAnswer(request);
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    });
}

ScriptedMessages::~ScriptedMessages() { platform::setMessagePresenter(std::move(previous_)); }

std::vector<int> ScriptedMessages::codes() const {
    std::vector<int> result;
    for (const auto& request : shown_) result.push_back(request.code);
    return result;
}

}  // namespace testing_support
