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
ProgressDisplay* installed = nullptr;

}  // namespace

ProgressDisplay& progressDisplay() { return installed ? *installed : noProgress; }

ProgressDisplay* setProgressDisplay(ProgressDisplay* display) {
    ProgressDisplay* previous = installed;
    installed = display;
    return previous;
}
