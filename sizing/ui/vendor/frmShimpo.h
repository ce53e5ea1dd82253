#pragma once

// The servo reducer configurator: the reducer's order code composed from eight menus, checked
// against the reducer data, and the reducer handed to the axis design window through the
// mechanism clipboard, attached to the motor or inserted, appended or put in place of the
// selected mechanism. The design window tells the dialog which placements its chain allows; the
// dialog returns where the reducer goes.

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
    // The configurator offering Insert, Append and Replace where allowed.
    explicit frmShimpo(const ReducerPlacements& allowed, QWidget* parent = nullptr);
    ~frmShimpo() override;

    // Shows the configurator modally and gives where its reducer goes; kConfiguratorCancelled
    // when it handed none over.
    static ConfiguratorResult configure(const ReducerPlacements& allowed, QWidget* parent);

    const ShimpoOrderCode& orderCode() const { return code_; }
    // Where the reducer handed over goes; kConfiguratorCancelled until one is.
    ConfiguratorResult configuratorResult() const { return result_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void chooseTool(int position, int tool);
    void handOver(ConfiguratorResult result);
    void cancel();
    void openOnlineCatalog();
    void showOrderCode();
    void refuseFrameRatio();

    ShimpoOrderCode code_;
    ConfiguratorResult result_ = kConfiguratorCancelled;
    ShimpoDatabase database_;
    QFrame* ActiveBar1 = nullptr;
    std::array<QMenu*, kOrderCodePositions> menus_{};
    std::array<QLabel*, kOrderCodePositions> lblLabel{};
    std::array<QLabel*, kOrderCodePositions> lblNumber{};
    QLabel* lblCatalog = nullptr;
    QLabel* imgWWWlogo = nullptr;
};
