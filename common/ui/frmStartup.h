#pragma once

// The start-up window: version, legal notice and maker's address over the start-up picture, an
// OK button and a bar that fills in 23 steps of 200 ms while the main window waits behind it.

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

class frmStartup : public QWidget {
    Q_OBJECT
  public:
    explicit frmStartup(QWidget* parent = nullptr);

    // Widens the bar by one of its 23 steps; stops the timer once the bar is full or OK was
    // pressed. The window's timer calls it every 200 ms.
    void stepProgress();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void buildControls(const QString& title);
    void endStartupWait();
    void setBarWidth(int twips);

    QLabel* lblVersion = nullptr;
    QLabel* lblCopyright = nullptr;
    QLabel* lblVeltrane = nullptr;
    QPushButton* cmdOkay = nullptr;
    QProgressBar* lblProgress = nullptr;
    QTimer* tmrSystem = nullptr;

    bool okPressed_ = false;
    int fullWidth_ = 0;
    int ticks_ = 0;
};

// The program's start-up window, created (not shown) on first use.
frmStartup& startupWindow();
// True while the start-up window exists and is shown.
bool startupWindowShown();
// Closes and deletes the start-up window; the next use creates a new one.
void unloadStartupWindow();

// Number of colours of the display the window is on; 1 when the depth cannot be read.
long mnFctGetNumberOfColors(const QWidget& window);
