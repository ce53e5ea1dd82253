#pragma once

// The servo reducer configurator: the reducer's order code composed from eight menus, checked
// against the reducer data, and the reducer handed to the axis design window through the
// mechanism clipboard, attached to the motor or inserted, appended or put in place of the
// selected mechanism. The design window sets gbAllowInsert, gbAllowAppend, gbAllowReplace and
// gnConfiguratorResult (1) before it opens the dialog, and reads gnConfiguratorResult after.

#include <QDialog>
#include <array>

#include "sizing/vendor/ShimpoOrderCode.h"
#include "sizing/vendor/ShimpoReducer.h"

class QLabel;
class QMenu;
class QFrame;

class frmShimpo : public QDialog {
    Q_OBJECT
  public:
    explicit frmShimpo(QWidget* parent = nullptr);
    ~frmShimpo() override;

    const ShimpoOrderCode& orderCode() const { return code_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void chooseTool(int position, int tool);
    void handOver(int result);
    void cancel();
    void openOnlineCatalog();
    void showOrderCode();
    void refuseFrameRatio();

    ShimpoOrderCode code_;
    ShimpoDatabase database_;
    QFrame* ActiveBar1 = nullptr;
    std::array<QMenu*, kOrderCodePositions> menus_{};
    std::array<QLabel*, kOrderCodePositions> lblLabel{};
    std::array<QLabel*, kOrderCodePositions> lblNumber{};
    QLabel* lblCatalog = nullptr;
    QLabel* imgWWWlogo = nullptr;
};
