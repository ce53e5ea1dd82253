#pragma once

// The progress window of the motor search: a bar that grows by one step per motor read, the
// number of motors found so far, and a Cancel button the search checks at every step.

#include <QWidget>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

class frmProgress : public QWidget {
    Q_OBJECT
  public:
    explicit frmProgress(QWidget* parent = nullptr);

    // Prepares the bar for nMaxRecords ticks and clears a Cancel of an earlier search.
    void mSubInitializeProgressBar(int nMaxRecords);
    // One step of the search: widens the bar and shows the count found when bUpdate is set,
    // lets a Cancel press through, and returns True once the user has pressed Cancel.
    bool mbFctProgressBarTick(bool bUpdate, int nMotorsFound);

  private:
    void buildControls();
    void cancelSearch();
    void setBarWidth(int twips);

    QFrame* vseProgressBar = nullptr;
    QProgressBar* lblProgressBar = nullptr;
    QLabel* lblMotors = nullptr;
    QPushButton* cmdCancel = nullptr;

    bool cancelled_ = false;
    int step_ = 0;
    int lastCount_ = -1;
    int barWidth_ = 0;
};

// The program's progress window, created (not shown) on first use and reused for every search.
frmProgress& progressWindow();
// Hides the progress window, if there is one, without creating it.
void hideProgressWindow();
// Closes and deletes the progress window.
void unloadProgressWindow();
