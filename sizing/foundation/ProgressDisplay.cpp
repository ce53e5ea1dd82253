#include "sizing/foundation/ProgressDisplay.h"

namespace {

// Shows nothing and never cancels: the work simply runs to its end.
class NoProgress : public ProgressDisplay {
  public:
    void show(const std::string&) override {}
    void mSubInitializeProgressBar(int) override {}
    bool mbFctProgressBarTick(bool, int) override { return false; }
    void hide() override {}
};

NoProgress noProgress;
ProgressDisplay* installedDisplay = nullptr;

}  // namespace

ProgressDisplay& progressDisplay() { return installedDisplay ? *installedDisplay : noProgress; }

ProgressDisplay* setProgressDisplay(ProgressDisplay* display) {
    ProgressDisplay* previous = installedDisplay;
    installedDisplay = display;
    return previous;
}
