#include "sizing/ui/frame/frmProgress.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/basResText.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/ProgramPictures.h"
#include "platform/Seams.h"
#include "platform/ui/WindowPlacement.h"

namespace {

// Designed sizes in twips: the window, its margin, the panel around the bar, the bar inside it
// (the panel's border and margins take 60 twips of its width), the count and the button.
constexpr int kWidth = 8910;
constexpr int kHeight = 915;
constexpr int kMargin = 60;
constexpr int kPanelWidth = 8775;
constexpr int kPanelInset = 30;
constexpr int kInnerWidth = kPanelWidth - 60;
constexpr int kBarHeight = 225;
constexpr int kBarStartWidth = 15;
constexpr int kCountWidth = 3000;
constexpr int kButtonWidth = 1395;
constexpr int kButtonHeight = 390;

frmProgress*& instance() {
    static frmProgress* window = nullptr;
    return window;
}

// A number as the program writes a count: a blank before a number that is not negative.
std::string countText(int number) { return (number >= 0 ? " " : "") + std::to_string(number); }

}  // namespace

frmProgress::frmProgress(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmProgress");
    setWindowIcon(programIcon());
    buildControls();
    connect(cmdCancel, &QPushButton::clicked, this, &frmProgress::cancelSearch);
    applyGreyScheme(*this, {cmdCancel}, {});

    // Load step.
    cmdCancel->setText(uiText(msFctResText(20)));
    cancelled_ = false;
    lastCount_ = -1;
    setBarWidth(kBarStartWidth);
    setCommonMinimumSize({cmdCancel}, kButtonWidth, kButtonHeight);
    openAtMinimumSize(*this, kWidth, kHeight);
    platform::centreOnScreen(*this);
}

void frmProgress::buildControls() {
    // A plain dark-blue bar in a sunken panel; its value is the filled width in twips of the
    // panel's inner width.
    lblProgressBar = new QProgressBar;
    lblProgressBar->setObjectName("lblProgressBar");
    lblProgressBar->setTextVisible(false);
    lblProgressBar->setRange(0, kInnerWidth);
    lblProgressBar->setFixedHeight(px(kBarHeight));
    lblProgressBar->setStyleSheet(
        "QProgressBar { border: none; background: transparent; }"
        "QProgressBar::chunk { background: rgb(0, 0, 128); }");
    vseProgressBar = new QFrame;
    vseProgressBar->setObjectName("vseProgressBar");
    vseProgressBar->setFrameShape(QFrame::Panel);
    vseProgressBar->setFrameShadow(QFrame::Sunken);
    vseProgressBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* panel = new QHBoxLayout(vseProgressBar);
    panel->setContentsMargins(px(kPanelInset), px(kPanelInset), px(kPanelInset), px(kPanelInset));
    panel->addWidget(lblProgressBar);

    lblMotors = new QLabel;
    lblMotors->setObjectName("lblMotors");
    lblMotors->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cmdCancel = new QPushButton;
    cmdCancel->setObjectName("cmdCancel");

    // Equal columns either side keep Cancel in the middle whatever the count's length.
    auto* below = new QGridLayout;
    below->addWidget(lblMotors, 0, 0);
    below->addWidget(cmdCancel, 0, 1);
    below->setColumnStretch(0, 1);
    below->setColumnStretch(2, 1);
    below->setColumnMinimumWidth(0, px(kCountWidth));
    below->setColumnMinimumWidth(2, px(kCountWidth));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(px(kMargin), px(kMargin), px(kMargin), px(kMargin));
    layout->setSpacing(px(kMargin));
    layout->addWidget(vseProgressBar);
    layout->addLayout(below);
    layout->addStretch(1);
}

void frmProgress::cancelSearch() { cancelled_ = true; }

void frmProgress::setBarWidth(int twips) {
    barWidth_ = twips;
    // The bar never draws beyond its panel, whatever the count of ticks.
    lblProgressBar->setValue(std::clamp(twips, 0, kInnerWidth));
}

void frmProgress::mSubInitializeProgressBar(int nMaxRecords) {
    step_ = nMaxRecords > 0
                ? static_cast<int>(std::lround(static_cast<double>(kInnerWidth) / nMaxRecords))
                : 0;
    setBarWidth(kBarStartWidth);
    cancelled_ = false;
}

bool frmProgress::mbFctProgressBarTick(bool bUpdate, int nMotorsFound) {
    if (!bUpdate) return cancelled_;
    setBarWidth(barWidth_ + step_);
    if (nMotorsFound != lastCount_) {
        lblMotors->setText(uiText(countText(nMotorsFound) + " " + msFctResText(365)));
        lastCount_ = nMotorsFound;
    }
    // The one place a Cancel press is served while the search runs.
    platform::doEvents();
    return cancelled_;
}

frmProgress& progressWindow() {
    if (!instance()) instance() = new frmProgress();
    return *instance();
}

void hideProgressWindow() {
    if (instance()) instance()->hide();
}

void unloadProgressWindow() {
    delete instance();
    instance() = nullptr;
}

#include "moc_frmProgress.cpp"
