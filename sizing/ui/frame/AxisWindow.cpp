#include "sizing/ui/frame/AxisWindow.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QTimer>

#include "common/basResText.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/ui/frame/basScreenControl.h"

namespace {

// The tree entry of the kind below its axis entry: design 2 ... graphs 6.
int treeOffset(AxisWindowKind kind) { return static_cast<int>(kind) + 2; }

}  // namespace

AxisWindow::AxisWindow(AxisWindowKind kind, int nNameText, QWidget* parent)
    : QWidget(parent), kind_(kind), nameText_(nNameText) {
    connect(&axisNotifier(), &AxisNotifier::axisChanged, this,
            [this](int nAxisID, AxisChange change) {
                // The windows of an axis are those its slot holds.
                if (axisWindow(kind_, nAxisID) == this) axisChanged(nAxisID, change);
            });
}

AxisWindow::~AxisWindow() { mSubMarkAxisWindowClosed(kind_, slot()); }

int AxisWindow::slot() const {
    bool ok = false;
    const int value = tag_.trimmed().toInt(&ok);
    return ok ? value : 0;
}

void AxisWindow::mSubSetFormCaption() {
    const int axis = slot();
    std::string title = msFctGetAxisDescription(axis);
    if (title.empty()) title = std::to_string(axis);
    const QString caption = QString::fromStdString(msFctResText(nameText_) + " - " + title);
    setWindowTitle(caption);
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->setWindowTitle(caption);
    captionChanged();
}

void AxisWindow::Form_Activate() {
    gnTreeNodeIndex = mnFctGetAxisNumber(slot()) * 6 + treeOffset(kind_);
    if (firstActivation_) {
        firstActivation_ = false;
        mSubSetFormCaption();
        firstActivation();
    } else {
        laterActivation();
    }
    mSubMarkTreeNode();
    everyActivation();
}

void AxisWindow::unload() {
    unloading_ = true;
    mSubMarkAxisWindowClosed(kind_, slot());
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    delete (frame ? frame : this);
}

void AxisWindow::closeEvent(QCloseEvent* event) {
    if (unloading_) {
        event->accept();
        return;
    }
    // The close box keeps the window: it only goes to an icon, once the frame has finished
    // handling the close it refused.
    event->ignore();
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    QTimer::singleShot(0, frame ? frame : this, [target = frame ? frame : this] {
        // A maximised frame keeps its state against a minimise; it is made normal first.
        if (target->isMaximized()) target->showNormal();
        target->setWindowState(Qt::WindowMinimized);
    });
}

#include "moc_AxisWindow.cpp"
