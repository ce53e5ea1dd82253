#include "common/ui/frmStartup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/basEnvironment.h"
#include "common/basProgram.h"
#include "common/basResText.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/ProgramPictures.h"
#include "platform/ui/WindowPlacement.h"

namespace {

constexpr int kStartupWidth = 6495;
constexpr int kStartupHeight = 4800;
// Designed margins and sizes in twips: the texts stand 240 twips from the edges, the bar 90
// twips from the sides and 60 from the bottom.
constexpr int kTextMargin = 240;
constexpr int kBarMargin = 90;
constexpr int kBarBottom = 60;
constexpr int kBarDesignWidth = 6315;
constexpr int kBarHeight = 180;
constexpr int kStartupAddressWidth = 3300;
constexpr int kStartupButtonWidth = 1155;
constexpr int kStartupButtonHeight = 390;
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
    setWindowIcon(programIcon());
    const StartupTexts texts = startupTexts();
    buildControls(uiText(msFctResText(texts.title)));
    connect(cmdOkay, &QPushButton::clicked, this, &frmStartup::endStartupWait);
    connect(tmrSystem, &QTimer::timeout, this, &frmStartup::stepProgress);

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

    setCommonMinimumSize({cmdOkay}, kStartupButtonWidth, kStartupButtonHeight);
    openAtMinimumSize(*this, kStartupWidth, kStartupHeight);
    platform::centreOnScreen(*this);
}

void frmStartup::buildControls(const QString& title) {
    lblVeltrane = wrappedLabel("lblVeltrane", Qt::AlignRight | Qt::AlignTop);
    lblVeltrane->setMinimumWidth(px(kStartupAddressWidth));
    lblCopyright = wrappedLabel("lblCopyright", Qt::AlignLeft | Qt::AlignTop, 0.9);
    lblVersion = wrappedLabel("lblVersion", Qt::AlignRight | Qt::AlignVCenter);
    cmdOkay = new QPushButton;
    cmdOkay->setObjectName("cmdOkay");
    cmdOkay->setDefault(true);
    // A plain dark-blue bar that grows from the left; its value is the filled width in twips
    // of the designed full width.
    lblProgress = new QProgressBar;
    lblProgress->setObjectName("lblProgress");
    lblProgress->setTextVisible(false);
    lblProgress->setRange(0, kBarDesignWidth);
    lblProgress->setFixedHeight(px(kBarHeight));
    lblProgress->setStyleSheet(
        "QProgressBar { border: none; background: transparent; }"
        "QProgressBar::chunk { background: rgb(0, 0, 128); }");
    lblProgress->hide();
    tmrSystem = new QTimer(this);
    tmrSystem->setObjectName("tmrSystem");

    // The texts keep the designed margin; the bar runs along the bottom edge nearly edge to edge.
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(px(kTextMargin - kBarMargin), px(kTextMargin),
                              px(kTextMargin - kBarMargin), 0);
    texts->addLayout(programBanner(title));
    texts->addWidget(lblVeltrane, 0, Qt::AlignRight);
    texts->addWidget(lblCopyright, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cmdOkay);
    bottom->addWidget(lblVersion, 1);
    texts->addLayout(bottom);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(px(kBarMargin), 0, px(kBarMargin), px(kBarBottom));
    window->addLayout(texts, 1);
    window->addWidget(lblProgress);
}

void frmStartup::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, backgroundPicture(size()));
}

void frmStartup::setBarWidth(int twips) { lblProgress->setValue(std::min(twips, fullWidth_)); }

void frmStartup::stepProgress() {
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

void frmStartup::endStartupWait() {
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

#include "moc_frmStartup.cpp"
