// The axis design window's vendor dialogs: the servo reducer configurator's reducer placed in
// the chain where the user asked for it, and the linear actuator placed at the load end with its
// load.

#include <QAction>
#include <optional>

#include "platform/Seams.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/engine/basMechanismKinds.h"
#include "sizing/foundation/basWordInterface.h"
#include "sizing/ui/design/DesignParameterPanel.h"
#include "sizing/ui/design/frmAxisDesign.h"
#include "sizing/ui/vendor/frmFESTO_DGE.h"
#include "sizing/ui/vendor/frmShimpo.h"

void frmAxisDesign::mSubOpenShimpoDialog() {
    const int count = static_cast<int>(chainTypes_.size());
    const int position = selectedPosition_;
    const bool room = count < kMaxMechanisms;
    ReducerPlacements allowed;
    allowed.append = room && mbFctCheckMechanismPlacement(kServoReducer, count, false, false);
    allowed.insert = position != -1 && room &&
                     mbFctCheckMechanismPlacement(kServoReducer, position, true, false);
    allowed.replace =
        position != -1 && mbFctCheckMechanismPlacement(kServoReducer, position, false, false);
    const ConfiguratorResult result = frmShimpo::configure(allowed, this);
    if (result == kConfiguratorCancelled) return;

    // The reducer waits in the clipboard, in this and every other design window, also when it
    // cannot be placed now.
    armClipboard();
    tool("Buffer")->setChecked(false);
    mSubAssignBufferIcon(gtMechanismClipboard.Identifier);
    mSubAssignBufferIconToAllAxes(slot(), gtMechanismClipboard.Identifier);

    switch (result) {
        case kAttachToMotor:
            if (count >= kMaxMechanisms) {
                platform::MessageRequest box;
                box.buttons = platform::kButtonsOk;
                box.title = kProgramTitle;
                box.text =
                    "Unable to attach reducer to motor.\r\nThere are too many mechanisms in the "
                    "axis setup.\r\n\r\nThe Shimpo Servo Reducer has been stored into the "
                    "clipboard.";
                platform::presentMessage(box);
                break;
            }
            if (motorSelected_) imgMotor_Click();
            if (selectedPosition_ != -1) mSubMarkSelectedMechanism(false);
            selectedPosition_ = 0;
            // On an empty chain the reducer is the only mechanism: appended.
            mSubExecuteChainCommand(count == 0 ? "vseToolAppend" : "vseToolInsert");
            break;
        case kInsertReducer:
            mSubExecuteChainCommand("vseToolInsert");
            break;
        case kAppendReducer:
            mSubExecuteChainCommand("vseToolAppend");
            break;
        case kReplaceReducer:
            mSubExecuteChainCommand("vseToolReplace");
            break;
        default:
            break;
    }
    for (const char* key : {"vseToolInsert", "vseToolCut", "vseToolReplace", "vseToolCopy"})
        tool(key)->setEnabled(true);
}

void frmAxisDesign::mSubOpenFestoDialog() {
    const std::optional<double> load = frmFESTO_DGE::select(this);
    if (!load) return;

    // The actuator waits in the clipboard, in this and every other design window, also when it
    // cannot be placed now.
    armClipboard();
    tool("Buffer")->setChecked(false);
    mSubAssignBufferIcon(kFestoDgeLinearActuator);
    mSubAssignBufferIconToAllAxes(slot(), kFestoDgeLinearActuator);

    const int axis = slot();
    const int count = mnFctGetNumberOfMechanisms(axis);
    bool tooMany = false;
    if (count == 0) {
        if (motorSelected_) imgMotor_Click();
        selectedPosition_ = 0;
        mSubAttachArmedMechanism("vseToolAppend");
    } else if (mbFctLastMechanismIsLinear(axis)) {
        // The actuator is the linear device now: it takes the old one's place without asking
        // about the motion mode.
        if (motorSelected_) imgMotor_Click();
        if (selectedIconIndex_ != -1) imgMechanism_Click(selectedIconIndex_);
        selectedPosition_ = count - 1;
        mSubAttachArmedMechanism("vseToolReplace");
    } else if (count < kMaxMechanisms) {
        mSubAttachArmedMechanism("vseToolAppend");
    } else {
        tooMany = true;
        platform::MessageRequest box;
        box.buttons = platform::kButtonsOk;
        box.title = kProgramTitle;
        box.text =
            "There are too many mechanisms in the axis setup.\r\n\r\nThe FESTO DGE Actuator has "
            "been stored into the clipboard.";
        platform::presentMessage(box);
    }
    for (const char* key : {"vseToolInsert", "vseToolCut", "vseToolReplace", "vseToolCopy"})
        tool(key)->setEnabled(true);
    // A refused placement still makes the load a weight; the load combo refuses it where the
    // chain does not end in a linear device.
    if (!tooMany) {
        syncParameterSelection();
        parameterPanel_->takeActuatorLoad(*load);
        emit redrawn();
    }
    mSubEnableLoadType();
}

void frmAxisDesign::mSubEnableLoadType() {
    parameterPanel_->setLoadTypeEnabled(chainTypes_.empty() ||
                                        chainTypes_.back() != kFestoDgeLinearActuator);
}
