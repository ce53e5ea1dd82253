#include "catalog/ui/SlotForm.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace {

constexpr int kNormal = 0;
constexpr int kMinimized = 1;
constexpr int kMaximized = 2;

class HostedForm : public SlotWindow {
  public:
    HostedForm(QMdiArea& area, QMdiSubWindow* window, SlotForm* form)
        : area_(&area), window_(window), form_(form) {}

    void setTag(int nSlot) override {
        if (!window_ || !form_) return;
        window_->show();
        form_->takeSlot(nSlot);
    }
    void takeRequest(const DatasheetRequest& request) override {
        if (form_) form_->takeRequest(request);
    }
    int windowState() const override {
        if (!window_) return kNormal;
        if (window_->isMinimized()) return kMinimized;
        return window_->isMaximized() ? kMaximized : kNormal;
    }
    void setWindowState(int nState) override {
        if (!window_) return;
        if (nState == kMinimized) {
            // While one window is maximised the area shows whichever it activates maximised,
            // and a window being minimised is activated: restored first, the maximised one
            // lets it go down.
            if (area_)
                for (QMdiSubWindow* other : area_->subWindowList())
                    if (other->isMaximized()) other->showNormal();
            window_->showMinimized();
        } else if (nState == kMaximized)
            window_->showMaximized();
        else
            window_->showNormal();
    }
    void activate() override {
        if (area_ && window_) area_->setActiveSubWindow(window_);
    }
    void unload() override {
        if (window_) window_->close();
    }
    void refreshFromCatalog() override {
        if (form_) form_->refreshFromCatalog();
    }
    void followRename(const tCatalogRename& rename) override {
        if (form_) form_->followRename(rename);
    }

  private:
    QPointer<QMdiArea> area_;
    QPointer<QMdiSubWindow> window_;
    QPointer<SlotForm> form_;
};

}  // namespace

void SlotForm::takeSlot(int nSlot) {
    tag_ = nSlot;
    takeShownItem();
    // The window fills itself once it stands in its final state (maximised where new windows
    // open so), as its first activation does after it has been shown.
    QTimer::singleShot(0, this, [this] {
        if (!released_) firstActivation();
    });
}

void SlotForm::closeEvent(QCloseEvent* event) {
    if (!released_) {
        released_ = true;
        releaseSlot();
    }
    event->accept();
}

std::shared_ptr<SlotWindow> hostSlotForm(QMdiArea& area, SlotForm* form) {
    QMdiSubWindow* window = area.addSubWindow(form);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(area.window()->windowIcon());
    return std::make_shared<HostedForm>(area, window, form);
}

#include "moc_SlotForm.cpp"
