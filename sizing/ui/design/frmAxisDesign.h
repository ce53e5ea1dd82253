#pragma once

// The axis design window: the chain of mechanisms between motor and load drawn as a strip of
// pictures, the tools that build the chain, and the area of the motor, mechanism and load
// parameter tables of one axis.

#include <QHash>
#include <QPointer>
#include <vector>

#include "sizing/engine/basAxisRecords.h"
#include "sizing/engine/basMechanismKinds.h"
#include "sizing/ui/frame/AxisWindow.h"

class ChainIconItem;
class DesignParameterPanel;
class QAction;
class QGraphicsScene;
class QGraphicsView;
class QGridLayout;
class QScrollArea;
class QTimer;
class QToolBar;
class QToolButton;

class frmAxisDesign : public AxisWindow {
    Q_OBJECT
  public:
    explicit frmAxisDesign(QWidget* parent = nullptr);
    ~frmAxisDesign() override;

    // Where the motor, mechanism and load tables and the look-up lists go.
    QWidget* parameterArea() const { return parameterArea_; }
    // A tool of the window's tool bars by its key; nullptr for an unknown key.
    QAction* tool(const QString& sKey) const;
    // True from load until the end of the first activation.
    bool isFirstActivation() const { return firstActivation_; }

    // Rewrites the load table from the axis's load record.
    void mSubWriteLoadDataToTable();
    // Rewrites the table of the mechanism at the chain position (-1: the selected one).
    void mSubWriteMechanismDataToTable(int nPosition);
    // Rewrites the motor table; bExternalCall marks a call from outside the window.
    void mSubWriteMotorDataToTable(bool bIncludeBrake, bool bClearing, bool bExternalCall);
    // Lays the mechanism table out empty with that many rows.
    void mSubFormatMechanismTable(int nRows);
    // Lays the motor table out empty with that many rows.
    void mSubFormatMotorTable(int nRows);
    // Shows the calculated inertia of the selected mechanism on the header bar.
    void mSubShowMechanismInertia();
    void mSubUpdateToUnitSystem() override;

    // Sets the caption: "Axis Design", " - " and the axis title, or the slot number.
    using AxisWindow::mSubSetFormCaption;
    // Shows on the header bar whether the mechanism at the position has all its data.
    void mSubShowDataEntryState(int nAxis, int nPosition);
    // Shows the help topic of the selected mechanism's kind; nothing without a selection.
    void mSubShowMechanismHelp();

    // Mechanism tools: the armed kind (-1 none, 111 the clipboard, else a type code).
    int armedMechanism() const { return armedMechanism_; }
    // Shows the tools of category 1 to 4 and disarms; any other number only disarms.
    void mSubShowMechanismCategory(int nCategory);
    // Takes the check mark off every mechanism and dialog tool, and hides them when asked.
    void mSubResetMechanismTools(bool bHide);
    // The armed kind resolved: its type (the clipboard's when the clipboard is armed, -1 when
    // that is empty), whether it comes from the clipboard, and the selected chain position.
    void mSubGetArmedMechanism(int& nType, bool& bFromClipboard, int& nPosition,
                               tMechanism& tMechanismRecord) const;

    // The placement rule on this window's chain; a refusal starts the blink when asked.
    bool mbFctCheckMechanismPlacement(int nType, int nPosition, bool bInsert, bool bShowRefusal);
    // A vendor dialog has put its component on the clipboard: the clipboard becomes the armed
    // kind, without the clipboard tool's check mark.
    void armClipboard() { armedMechanism_ = kArmedClipboard; }

    // Chain commands by key: "vseToolAppend", "vseToolInsert", "vseToolReplace".
    void mSubExecuteChainCommand(const QString& sKey);
    // Opens the servo reducer configurator, with Insert, Append and Replace offered where the
    // chain allows a reducer, and places the reducer it hands over.
    void mSubOpenShimpoDialog();
    // Opens the linear actuator selector and places the actuator it hands over at the load end
    // of the chain, with its load as the axis's weight. The selector keeps no choices of an
    // earlier opening: it always opens afresh.
    void mSubOpenFestoDialog();
    // Append or Replace (without the linear-device question) after the actuator dialog.
    void mSubAttachArmedMechanism(const QString& sKey);
    // Shows a kind on the clipboard tool; -1 copies the selected mechanism to the clipboard
    // first and repeats the picture in the other axis design windows.
    void mSubAssignBufferIcon(int nExternMechanism);

    // The chain strip's state.
    const std::vector<int>& chainTypes() const { return chainTypes_; }
    int selectedPosition() const { return selectedPosition_; }
    bool isMotorSelected() const { return motorSelected_; }
    // The picture file each mechanism icon shows, in chain order.
    std::vector<QString> chainPictureFiles() const;
    QString motorPictureFile() const;
    // One tick of the refusal blink (the timer runs it every 200 ms).
    void tmrSystem_Timer();

  signals:
    // The motor became the selection (true) or stopped being it: its panel shows or hides.
    void motorPanelShown(bool bShown);
    // A click in the chain strip takes the current row away from the load table.
    void loadRowCleared();

  protected:
    void firstActivation() override;
    // A motor the selection window put into the axis is written into the motor table.
    void axisChanged(int nAxisID, AxisChange change) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The chain strip's designed height in twips.
    static constexpr int kStripHeight = 1900;

    struct ChainIcon {
        ChainIconItem* item = nullptr;
        QString fileName;  // the picture it shows; empty for a new icon
        int controlIndex = 0;
    };

    void buildTopTools();
    void buildMechanismTools();
    void buildHeaderBar();
    void buildChainStrip();
    QAction* addTool(QWidget* owner, const char* key, const char* picture);
    void mSubSetAxisDesignColors();
    void mSubSetAxisDesignCaptions();
    void relayoutMechanismTools();

    void topToolClicked(const QString& sKey);
    // Gives the parameter tables the chain selection before they are written.
    void syncParameterSelection();
    void mechanismToolClicked(const QString& sKey);
    void headerToolClicked(const QString& sKey);

    // Chain strip.
    void mSubInitChainState();
    void mSubInitMotorIcon(bool bShow);
    bool mbFctSetMechanismIcon(int nPosition);
    ChainIcon newIcon();
    void mSubAddMechanismIcon(int nType);
    void mSubArrangeAxisIcons(int nFrom, bool bDeselect);
    void mSubMarkSelectedMechanism(bool bSelect);
    int mnFctFindIconPosition(int nControlIndex) const;
    void mSubRebuildAxisChain();
    void imgMechanism_Click(int nControlIndex);
    void imgMotor_Click();
    void bringToFront(ChainIconItem* item);
    void fitStripToChain();
    void startRefusalBlink();

    // Chain editing.
    bool mbFctAppendMechanismIcon(int nType);
    bool mbFctInsertMechanismIcon(int nPosition, int nType);
    bool mbFctReplaceMechanismIcon(int nPosition, int nType);
    bool mbFctCutMechanismIcon(int nPosition);
    bool mbFctConfirmLinearDeviceRemoval(int nPosition);
    void appendArmed();
    void insertArmed();
    void replaceArmed(bool bAskLinearDevice);
    void cutSelected();
    void refreshSelectedMechanism();
    void enableMechanismCommands(bool bEnable);
    // The load type is fixed while the linear actuator stands at the load end of the chain.
    void mSubEnableLoadType();
    void mSubAssignBufferIconToAllAxes(int nOwnSlot, int nType);

    QToolBar* ActiveBar1 = nullptr;
    QWidget* ActiveBar2 = nullptr;
    QGridLayout* mechanismToolGrid_ = nullptr;
    QToolBar* ActiveBar3 = nullptr;
    QGraphicsView* picAxisDesign = nullptr;
    QGraphicsScene* chainScene_ = nullptr;
    ChainIconItem* imgMotor = nullptr;
    ChainIconItem* imgCancel = nullptr;
    QTimer* tmrSystem = nullptr;
    QWidget* picActiveBar2 = nullptr;
    QWidget* picActiveBar3 = nullptr;
    QWidget* parameterArea_ = nullptr;
    DesignParameterPanel* parameterPanel_ = nullptr;
    QScrollArea* body_ = nullptr;
    QHash<QString, QAction*> tools_;
    QHash<QString, QToolButton*> mechanismButtons_;

    bool firstActivation_ = true;
    int armedMechanism_ = -1;
    std::vector<int> chainTypes_;
    std::vector<ChainIcon> chainIcons_;
    int lastControlIndex_ = 0;
    int selectedPosition_ = -1;
    int selectedIconIndex_ = -1;
    bool motorSelected_ = false;
    double iconScale_ = 1;
    bool lastMotorDirection_ = true;
    int blinkTicks_ = 0;
    int topZ_ = 1;
};
