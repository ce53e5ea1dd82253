#pragma once

#include <QDialog>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/QtPlatform.h"

namespace testing_support {

// Plays the user in modal dialogs: each dialog run takes the next queued step, which works its
// widgets and closes it. A dialog with no step left is cancelled (rejected).
class DialogScript {
  public:
    using Step = std::function<void(QDialog&)>;
    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    void queue(Step step) { steps_.push_back(std::move(step)); }
    // The object names of the dialogs run so far.
    const std::vector<std::string>& seen() const { return seen_; }

  private:
    std::deque<Step> steps_;
    std::vector<std::string> seen_;
    platform::DialogDriver previous_;
};

// Finds a child widget of the dialog by object name and type; fails the test when absent.
template <typename T>
T* child(QWidget& parent, const char* name) {
    T* widget = parent.findChild<T*>(QString::fromLatin1(name));
    if (!widget) throw std::runtime_error(std::string("no widget named ") + name);
    return widget;
}

}  // namespace testing_support
