// The axis design window's vendor dialogs: the servo reducer configurator's reducer placed in
// the chain where the user asked for it.

#include <QAction>

#include "platform/Seams.h"
#include "platform/ui/QtPlatform.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/engine/basMechanismKinds.h"
#include "sizing/foundation/basWordInterface.h"
#include "sizing/ui/design/frmAxisDesign.h"
#include "sizing/ui/vendor/frmShimpo.h"

void frmAxisDesign::mSubOpenShimpoDialog() {
    const int count = static_cast<int>(maChainTypes.size());
    const int position = mnSelectedPosition;
    const bool room = count < kMaxMechanisms;
    gbAllowAppend = room && mbFctCheckMechanismPlacement(kServoReducer, count, false, false);
    gbAllowInsert = position != -1 && room &&
                    mbFctCheckMechanismPlacement(kServoReducer, position, true, false);
    gbAllowReplace =
        position != -1 && mbFctCheckMechanismPlacement(kServoReducer, position, false, false);
    gnConfiguratorResult = kConfiguratorCancelled;
    {
        frmShimpo dialog(this);
        platform::runModalDialog(dialog);
    }
    if (gnConfiguratorResult == kConfiguratorCancelled) return;

    // The reducer waits in the clipboard, in this and every other design window, also when it
    // cannot be placed now.
    armClipboard();
    tool("Buffer")->setChecked(false);
    mSubAssignBufferIcon(gtMechanismClipboard.Identifier);
    mSubAssignBufferIconToAllAxes(slot(), gtMechanismClipboard.Identifier);

    switch (gnConfiguratorResult) {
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
            if (mbMotorSelected) imgMotor_Click();
            if (mnSelectedPosition != -1) mSubMarkSelectedMechanism(false);
            mnSelectedPosition = 0;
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
