#include "tests/sizing/ui/design/FakeProfileWindow.h"

#include <QVBoxLayout>

namespace testing_support {

FakeProfileWindow::FakeProfileWindow() : AxisWindow(AxisWindowKind::Profile, 36) {
    auto* rotary = new QRadioButton("rotary", this);
    rotary->setObjectName("optMotionMode_0");
    (new QVBoxLayout(this))->addWidget(rotary);
    connect(rotary, &QRadioButton::clicked, this, [this] {
        ++rotaryClicks;
        mSubSetMotionMode(slot(), kRotaryMotion);
    });
}

void FakeProfileWindow::axisChanged(int /*nAxisID*/, AxisChange change) {
    if (change == AxisChange::Torques) ++torqueGraphRedraws;
}

}  // namespace testing_support

#include "moc_FakeProfileWindow.cpp"
