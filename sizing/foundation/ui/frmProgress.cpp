#include "sizing/foundation/ui/frmProgress.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "common/basResText.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/ProgramPictures.h"
#include "platform/Seams.h"

namespace {

constexpr int kPanelWidth = 8775;
// The panel's border and margins take 60 twips of its width.
constexpr int kInnerWidth = kPanelWidth - 60;
constexpr int kBarStartWidth = 15;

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
    setFixedSize(px(8910), px(915));
    setWindowIcon(programIcon());

    vseProgressBar = new QFrame(this);
    vseProgressBar->setObjectName("vseProgressBar");
    vseProgressBar->setFrameShape(QFrame::Panel);
    vseProgressBar->setFrameShadow(QFrame::Sunken);
    vseProgressBar->setGeometry(twipsRect(60, 45, kPanelWidth, 285));
    lblProgressBar = addLabel(vseProgressBar, "lblProgressBar", QRect(), Qt::AlignLeft);
    paintBackground(*lblProgressBar, QColor(0, 0, 128));
    lblMotors = addLabel(this, "lblMotors", twipsRect(90, 420, 3000, 330), Qt::AlignVCenter);
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(twipsRect((8910 - 1395) / 2, 390, 1395, 390));
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cancelled_ = true; });
    applyGreyScheme(*this, {cmdCancel}, {});

    // Load step.
    cmdCancel->setText(uiText(msFctResText(20)));
    cancelled_ = false;
    lastCount_ = -1;
    setBarWidth(kBarStartWidth);
    centreOnScreen(*this);
}

void frmProgress::setBarWidth(int twips) {
    barWidth_ = twips;
    // The bar never draws beyond its panel, whatever the count of ticks.
    lblProgressBar->setGeometry(twipsRect(30, 30, std::min(twips, kInnerWidth), 225));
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

void unloadProgressWindow() {
    delete instance();
    instance() = nullptr;
}
