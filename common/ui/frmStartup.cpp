#include "common/ui/frmStartup.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "common/basEnvironment.h"
#include "common/basProgram.h"
#include "common/basResText.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/ProgramPictures.h"

namespace {

constexpr int kWidth = 6495;
constexpr int kHeight = 4800;
constexpr int kBarLeft = 90;
constexpr int kBarDesignWidth = 6315;
constexpr int kBarHeight = 180;
constexpr int kBarStartWidth = 90;
constexpr int kSteps = 23;

// The texts of the window, by the program that shows it.
struct StartupTexts {
    int title;
    int version;
    int notice;
    int rights;
    int address;
    int okay;
};

StartupTexts startupTexts() {
    if (currentProgram() == Program::Catalog) return {3, 1, 2, 18, 9, 6};
    return {31, 26, 271, 300, 34, 383};
}

frmStartup*& instance() {
    static frmStartup* window = nullptr;
    return window;
}

}  // namespace

frmStartup::frmStartup(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("frmStartup");
    setFixedSize(px(kWidth), px(kHeight));
    setWindowIcon(programIcon());
    const StartupTexts texts = startupTexts();

    imgStartup = addLabel(this, "imgStartup", rect(), Qt::AlignLeft);
    imgStartup->setPixmap(backgroundPicture(size(), uiText(msFctResText(texts.title))));
    lblVeltrane = addLabel(this, "lblVeltrane", twipsRect(3000, 1200, 3300, 900),
                           Qt::AlignRight | Qt::AlignTop);
    lblCopyright = addLabel(this, "lblCopyright", twipsRect(240, 2130, 6015, 1700),
                            Qt::AlignLeft | Qt::AlignTop, 0.9);
    lblVersion = addLabel(this, "lblVersion", twipsRect(1500, 3975, 4755, 255),
                          Qt::AlignRight | Qt::AlignVCenter);
    cmdOkay = new QPushButton(this);
    cmdOkay->setObjectName("cmdOkay");
    cmdOkay->setGeometry(twipsRect(240, 3900, 1155, 390));
    cmdOkay->setDefault(true);
    lblProgress = addLabel(this, "lblProgress", QRect(), Qt::AlignLeft);
    lblProgress->setAutoFillBackground(true);
    paintBackground(*lblProgress, QColor(0, 0, 128));
    lblProgress->hide();
    tmrSystem = new QTimer(this);
    tmrSystem->setObjectName("tmrSystem");
    connect(cmdOkay, &QPushButton::clicked, this, &frmStartup::cmdOkay_Click);
    connect(tmrSystem, &QTimer::timeout, this, &frmStartup::tmrSystem_Timer);

    // Load step.
    okPressed_ = false;
    lblVersion->setText(uiText(msFctResText(texts.version)));
    lblCopyright->setText(uiText(msFctResText(texts.notice) + "\n\n" + msFctResText(texts.rights)));
    lblVeltrane->setText(uiText(msFctResText(texts.address)));
    cmdOkay->setText(uiText(msFctResText(texts.okay)));
    // Painted before the colour count is known, so always in the grey of the scheme.
    paintBackground(*cmdOkay, kGreyButton);
    fullWidth_ = kBarDesignWidth;
    setBarWidth(kBarStartWidth);
    lblProgress->show();
    ticks_ = 0;
    tmrSystem->setInterval(200);
    tmrSystem->start();

    centreOnScreen(*this);
}

void frmStartup::setBarWidth(int twips) {
    barWidth_ = twips;
    lblProgress->setGeometry(px(kBarLeft), px(kHeight - kBarHeight - 60), px(twips),
                             px(kBarHeight));
}

void frmStartup::tmrSystem_Timer() {
    ++ticks_;
    const int width =
        static_cast<int>(std::lround(static_cast<double>(fullWidth_) / kSteps * ticks_));
    if (width > fullWidth_ || okPressed_) {
        setBarWidth(fullWidth_);
        tmrSystem->stop();
        return;
    }
    setBarWidth(width);
}

void frmStartup::cmdOkay_Click() {
    okPressed_ = true;
    gbTimerElapsed = true;
    mSubStopSystemTimer();
}

frmStartup& startupWindow() {
    if (!instance()) instance() = new frmStartup();
    return *instance();
}

bool startupWindowShown() { return instance() && instance()->isVisible(); }

void unloadStartupWindow() {
    delete instance();
    instance() = nullptr;
}

long mnFctGetNumberOfColors(const QWidget& window) {
    // A widget's colour depth is its screen's bits per pixel in one plane.
    return mnFctColorCount(window.depth(), 1);
}
