#pragma once

// The progress of a catalog search as the search drives it: the progress window is shown with a
// caption, its bar is set up for the motors of a family, it ticks once per motor with the number
// of motors found and answers whether the user pressed Cancel. The program shows its progress
// window through it; without one installed nothing is shown and nothing is ever cancelled.

#include <string>

class ProgressDisplay {
  public:
    virtual ~ProgressDisplay() = default;
    // Shows the window modeless with the focus and the caption, then lets pending events run once.
    virtual void show(const std::string& sCaption) = 0;
    // Sets the bar up for that many ticks and clears an earlier Cancel.
    virtual void mSubInitializeProgressBar(int nMaxRecords) = 0;
    // With bUpdate one step of the bar, the count shown and pending events run once; True once the
    // user has pressed Cancel.
    virtual bool mbFctProgressBarTick(bool bUpdate, int nMotorsFound) = 0;
    // Takes the window off the screen once the search is over.
    virtual void hide() = 0;
};

// The display in use.
ProgressDisplay& progressDisplay();
// Installs a display (nullptr: none) and returns the one it replaces.
ProgressDisplay* setProgressDisplay(ProgressDisplay* display);
