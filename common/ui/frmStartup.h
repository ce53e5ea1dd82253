#pragma once

// The start-up window: version, legal notice and maker's address over the start-up picture, an
// OK button and a bar that fills in 23 steps of 200 ms while the main window waits behind it.

#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

class frmStartup : public QWidget {
    Q_OBJECT
  public:
    explicit frmStartup(QWidget* parent = nullptr);

    // One step of the progress bar (the Timer event of tmrSystem).
    void tmrSystem_Timer();
    // Ends the start-up wait at once (the Click of cmdOkay).
    void cmdOkay_Click();
    // Width of the progress bar in twips.
    int progressWidth() const { return barWidth_; }

    QLabel* imgStartup;
    QLabel* lblVersion;
    QLabel* lblCopyright;
    QLabel* lblVeltrane;
    QPushButton* cmdOkay;
    QLabel* lblProgress;
    QTimer* tmrSystem;

  private:
    void setBarWidth(int twips);

    bool okPressed_ = false;
    int fullWidth_ = 0;
    int ticks_ = 0;
    int barWidth_ = 0;
};

// The program's start-up window, created (not shown) on first use.
frmStartup& startupWindow();
// True while the start-up window exists and is shown.
bool startupWindowShown();
// Closes and deletes the start-up window; the next use creates a new one.
void unloadStartupWindow();

// Number of colours of the display the window is on; 1 when the depth cannot be read.
long mnFctGetNumberOfColors(const QWidget& window);
