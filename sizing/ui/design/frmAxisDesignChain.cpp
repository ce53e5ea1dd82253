// The chain strip of the axis design window and the commands that edit the chain: the pictures
// are kept in step with the axis record of the engine, position by position.

#include <QAction>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "common/ClsMessageSystem.h"
#include "common/basEnvironment.h"
#include "common/basResText.h"
#include "common/ui/FormHelpers.h"
#include "platform/Environment.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/engine/basMechanismKinds.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/ui/design/ChainIconItem.h"
#include "sizing/ui/design/frmAxisDesign.h"
#include "sizing/ui/frame/basScreenControl.h"

namespace {

constexpr double kTwipsPerPixel = platform::kTwipsPerPixel;
// The motor stands at the strip's top left corner; the pictures fill the strip's height less a
// margin, and neighbours overlap by 30 twips.
constexpr double kMotorLeft = 30;
constexpr double kMotorTop = 30;
// Taken off kStripHeight, this leaves 1900 - 120 = 1780 twips as the drawn height of the motor
// picture, which the mechanism pictures take over.
constexpr double kStripMargin = 120;
// The refusal mark stands near the strip's lower right corner.
constexpr double kStripWidth = 9525;
constexpr double kCancelLeft = 9120;
constexpr double kCancelTop = 1470;

// The layout figures here are in twips while the scene's items work in pixels, so sizes and
// positions are converted whenever they pass between the two.
double toPixels(double twips) { return twips / kTwipsPerPixel; }
double toTwips(double pixels) { return pixels * kTwipsPerPixel; }

QString imagePath(const std::string& file) { return QString::fromStdString(gsImagesPath + file); }

}  // namespace

// Empties the strip and leaves the engine's axis record alone. Deleting an item also takes it out
// of the scene. The control numbers may start again because no icon with an old number is left.
// iconScale_ stays 1 until mSubInitMotorIcon works it out.
void frmAxisDesign::mSubInitChainState() {
    for (ChainIcon& icon : chainIcons_) delete icon.item;
    chainIcons_.clear();
    chainTypes_.clear();
    selectedPosition_ = -1;
    armedMechanism_ = -1;
    iconScale_ = 1;
    selectedIconIndex_ = -1;
    lastControlIndex_ = 0;
}

// Sets the scale for the whole strip from the motor picture: one that is 890 twips high gives 1780
// / 890 = 2. A picture without height gives 1, which avoids a division by zero. It must run before
// mechanism icons are arranged, because they take their width from iconScale_ and their height
// from the motor's drawn size.
void frmAxisDesign::mSubInitMotorIcon(bool bShow) {
    imgMotor->loadPicture(imagePath(msFctMotorPictureFile(true)));
    const double height = toTwips(imgMotor->pictureSize().height());
    iconScale_ = height > 0 ? (kStripHeight - kStripMargin) / height : 1;
    imgMotor->setPos(toPixels(kMotorLeft), toPixels(kMotorTop));
    imgMotor->setDrawSize(imgMotor->pictureSize() * iconScale_);
    if (bShow) imgMotor->setVisible(true);
}

QString frmAxisDesign::motorPictureFile() const { return imgMotor->picturePath().section('/', -1); }

std::vector<QString> frmAxisDesign::chainPictureFiles() const {
    std::vector<QString> files;
    for (const ChainIcon& icon : chainIcons_) files.push_back(icon.fileName);
    return files;
}

// Brings one icon's picture in line with chainTypes_ and returns true when the picture changed.
// The direction is worked out from the whole chain, so an edit at one position can call for
// another picture elsewhere.
bool frmAxisDesign::mbFctSetMechanismIcon(int nPosition) {
    ChainIcon& icon = chainIcons_[nPosition];
    const QString file = QString::fromStdString(msFctMechanismPictureFile(
        chainTypes_[nPosition], mbFctGetIconDirection(chainTypes_, nPosition)));
    if (file == icon.fileName) return false;
    // A picture that cannot be read leaves the icon as it was; the next layout tries again.
    if (!icon.item->loadPicture(imagePath(file.toStdString()))) return false;
    // The width follows the common scale, but the height is copied from the motor so that the
    // strip keeps one height even if a picture file is taller or shorter.
    icon.item->setDrawSize(
        QSizeF(icon.item->pictureSize().width() * iconScale_, imgMotor->drawSize().height()));
    // Noted after the load has succeeded; set any earlier, a failed picture would pass for the
    // current one and the comparison above would stop further tries.
    icon.fileName = file;
    return true;
}

// Makes a hidden icon that mSubArrangeAxisIcons later places and shows. Its control number,
// counted from 1, stays with it for life, while its position changes when mechanisms are inserted
// or cut before it.
frmAxisDesign::ChainIcon frmAxisDesign::newIcon() {
    ChainIcon icon;
    icon.controlIndex = ++lastControlIndex_;
    icon.item = new ChainIconItem(QString("imgMechanism_%1").arg(icon.controlIndex));
    icon.item->setVisible(false);
    chainScene_->addItem(icon.item);
    // The click handler captures the number and not the position, which would be out of date after
    // the next insert or cut.
    const int index = icon.controlIndex;
    connect(icon.item, &ChainIconItem::clicked, this, [this, index] { imgMechanism_Click(index); });
    return icon;
}

// chainTypes_ and chainIcons_ run in parallel: entry n of both describes the same mechanism, so
// they have to grow and shrink together.
void frmAxisDesign::mSubAddMechanismIcon(int nType) {
    chainTypes_.push_back(nType);
    chainIcons_.push_back(newIcon());
}

// The counter keeps rising, so the item lands above whatever was raised before it.
void frmAxisDesign::bringToFront(ChainIconItem* item) { item->setZValue(++topZ_); }

// Brings the strip in line with chainTypes_ from nFrom on: pictures first, then positions, then
// the selection. With bDeselect the selection is dropped, and the caller is expected to set a new
// one; without it, the icon at selectedPosition_ gets the border and its number goes into
// selectedIconIndex_.
void frmAxisDesign::mSubArrangeAxisIcons(int nFrom, bool bDeselect) {
    int start = std::max(nFrom, 0);
    const bool direction = mbFctGetMotorDirection(chainTypes_);
    if (direction != lastMotorDirection_) {
        lastMotorDirection_ = direction;
        // When the motor turns round, the icons before nFrom may need other pictures too, so the
        // layout starts at the first one.
        start = 0;
        // The drawn size is kept across the picture change, as the mechanism icons are sized and
        // placed by it.
        const QSizeF size = imgMotor->drawSize();
        imgMotor->loadPicture(imagePath(msFctMotorPictureFile(direction)));
        imgMotor->setDrawSize(size);
    }
    const int count = static_cast<int>(chainIcons_.size());
    for (int position = start; position < count; ++position) mbFctSetMechanismIcon(position);
    // The widths are read after the pictures are set, since a new picture can change an icon's
    // width. The whole chain is measured even for a partial layout, because an icon's left edge
    // depends on those before it.
    std::vector<double> widths;
    for (const ChainIcon& icon : chainIcons_)
        widths.push_back(toTwips(icon.item->drawSize().width()));
    const std::vector<int> lefts =
        chainIconLefts(toTwips(imgMotor->pos().x()), toTwips(imgMotor->drawSize().width()), widths);
    const double top = std::nearbyint(toTwips(imgMotor->pos().y()));
    for (int position = start; position < count; ++position) {
        ChainIconItem* item = chainIcons_[position].item;
        item->setPos(toPixels(lefts[position]), toPixels(top));
        // Raising the icons in chain order lets a later one cover its neighbour's edge where the
        // two overlap.
        bringToFront(item);
        item->setVisible(true);
    }
    if (bDeselect) {
        selectedIconIndex_ = -1;
        if (count > 0 && selectedPosition_ >= 0 && selectedPosition_ < count)
            chainIcons_[selectedPosition_].item->setBordered(false);
        selectedPosition_ = -1;
    } else if (selectedPosition_ >= 0 && selectedPosition_ < count) {
        ChainIcon& selected = chainIcons_[selectedPosition_];
        selected.item->setBordered(true);
        // Raised after the others, so that the neighbours do not cover the border of the selected
        // icon.
        bringToFront(selected.item);
        selectedIconIndex_ = selected.controlIndex;
    }
    fitStripToChain();
}

void frmAxisDesign::fitStripToChain() {
    // The strip is never narrower than its chain (the window scrolls instead), and its scene
    // fills the strip so the refusal mark keeps its place at the strip's right end.
    double right = imgMotor->pos().x() + imgMotor->drawSize().width();
    for (const ChainIcon& icon : chainIcons_)
        right = std::max(right, icon.item->pos().x() + icon.item->drawSize().width());
    const int frame = 2 * picAxisDesign->frameWidth();
    // Rounded up, with the frame on both sides and two spare pixels, so that the last icon is not
    // clipped.
    picAxisDesign->setMinimumWidth(static_cast<int>(std::ceil(right)) + frame + 2);
    const double width = std::max<double>(right, picAxisDesign->width() - frame);
    chainScene_->setSceneRect(0, 0, width, toPixels(kStripHeight));
    // The mark is held at a fixed distance from the right edge, 9525 - 9120 = 405 twips, however
    // wide the scene has become.
    imgCancel->setPos(width - toPixels(kStripWidth - kCancelLeft), toPixels(kCancelTop));
}

// Changes the border and the selection fields but no table or tool. To mark, selectedPosition_
// must be set beforehand, and an invalid position is ignored; to unmark, both selection fields go
// back to -1.
void frmAxisDesign::mSubMarkSelectedMechanism(bool bSelect) {
    const int count = static_cast<int>(chainIcons_.size());
    const bool valid = selectedPosition_ >= 0 && selectedPosition_ < count;
    if (bSelect) {
        if (!valid) return;
        ChainIcon& icon = chainIcons_[selectedPosition_];
        icon.item->setBordered(true);
        bringToFront(icon.item);
        selectedIconIndex_ = icon.controlIndex;
        return;
    }
    selectedIconIndex_ = -1;
    if (valid) chainIcons_[selectedPosition_].item->setBordered(false);
    selectedPosition_ = -1;
}

// Turns a control number into the current chain position. An unknown number gives the chain's
// length, one past the last valid position, and not -1.
int frmAxisDesign::mnFctFindIconPosition(int nControlIndex) const {
    const int count = static_cast<int>(chainIcons_.size());
    for (int position = 0; position < count; ++position)
        if (chainIcons_[position].controlIndex == nControlIndex) return position;
    return count;
}

// Builds the strip from the engine's record. It adds icons without removing old ones, so the strip
// must have been emptied by mSubInitChainState, or the mechanisms would appear twice.
void frmAxisDesign::mSubRebuildAxisChain() {
    const int axis = slot();
    if (!mbFctAxisExists(axis)) return;
    const int count = mnFctGetNumberOfMechanisms(axis);
    for (int position = 0; position < count; ++position) {
        mSubAddMechanismIcon(mnFctGetMechanismType(axis, position));
        mSubArrangeAxisIcons(position, false);
    }
    mSubEnableLoadType();
    mSubWriteLoadDataToTable();
}

// A click on the selected icon deselects it; a click on another one moves the selection there.
// Motor and mechanism are not selected together, so a selected motor is released first;
// motorSelected_ is true at that point, which sends imgMotor_Click down its deselecting branch and
// keeps the two handlers from calling each other endlessly.
void frmAxisDesign::imgMechanism_Click(int nControlIndex) {
    emit loadRowCleared();
    if (motorSelected_) imgMotor_Click();
    const auto iconOf = [this](int controlIndex) -> ChainIconItem* {
        for (const ChainIcon& icon : chainIcons_)
            if (icon.controlIndex == controlIndex) return icon.item;
        return nullptr;
    };
    bool selected = false;
    if (selectedIconIndex_ != -1 && selectedIconIndex_ == nControlIndex) {
        if (ChainIconItem* item = iconOf(nControlIndex)) item->setBordered(false);
        selectedIconIndex_ = -1;
        selectedPosition_ = -1;
    } else {
        // Without an earlier selection the number is -1, which no icon has, so the search returns
        // nullptr and nothing is unmarked.
        if (ChainIconItem* previous = iconOf(selectedIconIndex_)) previous->setBordered(false);
        selectedIconIndex_ = nControlIndex;
        if (ChainIconItem* item = iconOf(nControlIndex)) {
            bringToFront(item);
            item->setBordered(true);
        }
        selected = true;
    }
    enableMechanismCommands(selected);
    if (selected) {
        // The tables and the engine work with positions, so the clicked number is translated
        // before they are written.
        selectedPosition_ = mnFctFindIconPosition(nControlIndex);
        mSubWriteMechanismDataToTable(selectedPosition_);
        mSubShowDataEntryState(slot(), selectedPosition_);
    } else {
        mSubFormatMechanismTable(19);
    }
}

void frmAxisDesign::imgMotor_Click() {
    emit loadRowCleared();
    if (!motorSelected_) {
        // Passing the selected number makes that handler deselect it. motorSelected_ must still be
        // false here: set earlier, it would make imgMechanism_Click call back into this method and
        // switch the motor off again.
        if (selectedIconIndex_ != -1) imgMechanism_Click(selectedIconIndex_);
        motorSelected_ = true;
        bringToFront(imgMotor);
        imgMotor->setBordered(true);
        emit motorPanelShown(true);
        mSubWriteMotorDataToTable(true, false, false);
        return;
    }
    motorSelected_ = false;
    imgMotor->setBordered(false);
    emit motorPanelShown(false);
    mSubFormatMotorTable(9);
}

void frmAxisDesign::startRefusalBlink() {
    bringToFront(imgCancel);
    imgCancel->setVisible(true);
    // A refusal during a running blink shows the mark again but keeps the count of ticks.
    if (!tmrSystem->isActive()) tmrSystem->start();
}

// The mark is visible when the timer starts. Ticks 1 to 5 hide, show, hide, show and hide it, and
// tick 6 resets the count and stops the timer, about 1.2 seconds after the start.
void frmAxisDesign::tmrSystem_Timer() {
    if (blinkTicks_ == 5) {
        blinkTicks_ = 0;
        tmrSystem->stop();
        // Hidden explicitly, because a refusal during the blink may have shifted the rhythm and
        // left the mark visible.
        imgCancel->setVisible(false);
        return;
    }
    ++blinkTicks_;
    imgCancel->setVisible(!imgCancel->isVisible());
}

// tMechanismRecord is filled when the clipboard is armed and otherwise stays as the caller passed
// it, so callers must look at bFromClipboard before using it.
void frmAxisDesign::mSubGetArmedMechanism(int& nType, bool& bFromClipboard, int& nPosition,
                                          tMechanism& tMechanismRecord) const {
    if (armedMechanism_ == kArmedClipboard) {
        bFromClipboard = true;
        mSubGetClipboardMechanism(tMechanismRecord);
        nType = tMechanismRecord.Identifier;
    } else {
        bFromClipboard = false;
        nType = armedMechanism_;
    }
    nPosition = selectedPosition_;
}

bool frmAxisDesign::mbFctCheckMechanismPlacement(int nType, int nPosition, bool bInsert,
                                                 bool bShowRefusal) {
    // The leading :: reaches the free function of the same name, which this member hides.
    if (::mbFctCheckMechanismPlacement(chainTypes_, nType, nPosition, bInsert)) return true;
    if (bShowRefusal) startRefusalBlink();
    return false;
}

// Checks and extends the strip alone; the caller updates the engine's record. The new mechanism is
// tested at the position it will get: with two in the chain, that is position 2.
bool frmAxisDesign::mbFctAppendMechanismIcon(int nType) {
    if (nType == -1 || static_cast<int>(chainTypes_.size()) >= kMaxMechanisms) {
        startRefusalBlink();
        return false;
    }
    if (!mbFctCheckMechanismPlacement(nType, static_cast<int>(chainTypes_.size()), false, true))
        return false;
    mSubAddMechanismIcon(nType);
    return true;
}

// Puts the new mechanism in front of the one at nPosition, and the rest move up by one: B inserted
// at 1 into A, C gives A, B, C. As with appending, the engine's record is left to the caller.
bool frmAxisDesign::mbFctInsertMechanismIcon(int nPosition, int nType) {
    if (nPosition == -1 || nType == -1 || static_cast<int>(chainTypes_.size()) >= kMaxMechanisms) {
        startRefusalBlink();
        return false;
    }
    if (!mbFctCheckMechanismPlacement(nType, nPosition, true, true)) return false;
    chainTypes_.insert(chainTypes_.begin() + nPosition, nType);
    chainIcons_.insert(chainIcons_.begin() + nPosition, newIcon());
    return true;
}

// The chain keeps its length, so kMaxMechanisms is not tested. The new icon has a new control
// number, so selectedIconIndex_ is out of date until the caller arranges the strip.
bool frmAxisDesign::mbFctReplaceMechanismIcon(int nPosition, int nType) {
    if (nPosition == -1 || nType == -1) {
        startRefusalBlink();
        return false;
    }
    if (!mbFctCheckMechanismPlacement(nType, nPosition, false, true)) return false;
    delete chainIcons_[nPosition].item;
    chainTypes_[nPosition] = nType;
    chainIcons_[nPosition] = newIcon();
    return true;
}

bool frmAxisDesign::mbFctCutMechanismIcon(int nPosition) {
    if (nPosition == -1 || chainTypes_.empty()) {
        startRefusalBlink();
        return false;
    }
    // The copy is taken before anything is erased, since it reads the type and the record of the
    // mechanism. It copies the one at selectedPosition_, so nPosition must be that same position.
    mSubAssignBufferIcon(-1);
    delete chainIcons_[nPosition].item;
    chainIcons_.erase(chainIcons_.begin() + nPosition);
    chainTypes_.erase(chainTypes_.begin() + nPosition);
    return true;
}

// Returns false when the user answers No, and the caller must then drop the command. The question
// comes up for a linear mechanism at the load end of an axis in linear motion. All this is read
// from the engine's record, so the call has to come before the record is changed.
bool frmAxisDesign::mbFctConfirmLinearDeviceRemoval(int nPosition) {
    const int axis = slot();
    if (nPosition != mnFctGetNumberOfMechanisms(axis) - 1) return true;
    if (!mbFctIsLinearMechanism(mnFctGetMechanismType(axis, nPosition))) return true;
    if (mnFctGetMotionMode(axis) != kLinearMotion) return true;
    const int answer =
        showMessage(Message{platform::kLevelQuery, platform::kButtonsYesNo, 202, {}, 4003});
    if (answer == platform::kAnswerNo) return false;
    // An answer other than Yes or No lets the command go on but leaves the motion mode as it is.
    if (answer != platform::kAnswerYes) return true;
    // The profile goes to rotary units while the chain still gives the lead to convert it with;
    // the profile window shows it converted.
    if (mbFctSwitchMotionMode(axis, kRotaryMotion)) notifyAxisChanged(axis, AxisChange::MotionMode);
    return true;
}

// Reads by slot and position, so the engine's record and selectedPosition_ must both be up to date
// before the call.
void frmAxisDesign::refreshSelectedMechanism() {
    mSubWriteMechanismDataToTable(selectedPosition_);
    mSubShowMechanismInertia();
    mSubShowDataEntryState(slot(), selectedPosition_);
}

// These commands work on the selected position. Append is left out because it needs no selection.
void frmAxisDesign::enableMechanismCommands(bool bEnable) {
    for (const char* key : {"vseToolInsert", "vseToolCut", "vseToolReplace", "vseToolCopy"})
        if (QAction* action = tool(key)) action->setEnabled(bEnable);
}

void frmAxisDesign::mSubExecuteChainCommand(const QString& sKey) {
    if (sKey == "vseToolAppend")
        appendArmed();
    else if (sKey == "vseToolInsert")
        insertArmed();
    else if (sKey == "vseToolReplace")
        replaceArmed(true);
}

void frmAxisDesign::mSubAttachArmedMechanism(const QString& sKey) {
    if (sKey == "vseToolAppend")
        appendArmed();
    else if (sKey == "vseToolReplace")
        replaceArmed(false);
}

void frmAxisDesign::appendArmed() {
    int type = -1;
    bool fromClipboard = false;
    int position = -1;
    tMechanism clipboard;
    mSubGetArmedMechanism(type, fromClipboard, position, clipboard);
    if (!mbFctAppendMechanismIcon(type)) return;
    const int axis = slot();
    // The strip has accepted the mechanism, so the record follows. The entry is created by type
    // first, and clipboard data is written over it further down, once the position exists.
    mSubAppendMechanism(axis, type);
    const int last = static_cast<int>(chainTypes_.size()) - 1;
    // Deselecting here takes the border off the previously selected icon while selectedPosition_
    // still points to it; the new icon is selected afterwards.
    mSubArrangeAxisIcons(last, true);
    if (fromClipboard) mSubSetMechanism(axis, last, clipboard);
    selectedPosition_ = last;
    mSubMarkSelectedMechanism(true);
    if (motorSelected_) imgMotor_Click();
    refreshSelectedMechanism();
    enableMechanismCommands(true);
    mSubEnableLoadType();
}

// Follows the order of appendArmed: strip, engine record, layout, clipboard data, selection. The
// armed mechanism goes in front of the selected one and becomes the selection itself.
void frmAxisDesign::insertArmed() {
    int type = -1;
    bool fromClipboard = false;
    int position = -1;
    tMechanism clipboard;
    mSubGetArmedMechanism(type, fromClipboard, position, clipboard);
    if (!mbFctInsertMechanismIcon(position, type)) return;
    const int axis = slot();
    mSubInsertMechanism(axis, type, position);
    mSubArrangeAxisIcons(position, true);
    if (fromClipboard) mSubSetMechanism(axis, position, clipboard);
    // The insert moved the icon selected before from position to position + 1, while the layout
    // took the border off the new icon at position. The old border therefore has to be removed
    // here.
    chainIcons_[position + 1].item->setBordered(false);
    selectedPosition_ = position;
    mSubMarkSelectedMechanism(true);
    refreshSelectedMechanism();
    mSubEnableLoadType();
}

void frmAxisDesign::replaceArmed(bool bAskLinearDevice) {
    int type = -1;
    bool fromClipboard = false;
    int position = -1;
    tMechanism clipboard;
    mSubGetArmedMechanism(type, fromClipboard, position, clipboard);
    // A Replace that will be refused must not ask the linear-device question first: its Yes
    // would switch the profile to rotary units for a change that then never happens.
    const bool refused =
        position == -1 || type == -1 || !mbFctCheckMechanismPlacement(type, position, false, false);
    if (!refused) {
        if (bAskLinearDevice && !mbFctConfirmLinearDeviceRemoval(position)) return;
        if (mbFctReplaceMechanismIcon(position, type)) {
            const int axis = slot();
            mSubReplaceMechanism(axis, type, position);
            // The selection is kept, so the layout gives the new icon the border and stores its
            // number in selectedIconIndex_.
            mSubArrangeAxisIcons(position, false);
            if (fromClipboard) mSubSetMechanism(axis, position, clipboard);
            refreshSelectedMechanism();
            mSubEnableLoadType();
        }
    } else {
        startRefusalBlink();
    }
    notifyAxisChanged(slot(), AxisChange::Torques);
}

// The order matters: the question and the clipboard copy need the engine's entry, so it is deleted
// after both.
void frmAxisDesign::cutSelected() {
    const int position = selectedPosition_;
    if (!mbFctConfirmLinearDeviceRemoval(position)) return;
    if (!mbFctCutMechanismIcon(position)) return;
    mSubDeleteMechanism(slot(), position);
    const int count = static_cast<int>(chainTypes_.size());
    if (count > 0) {
        // The selection stays at the same position, where the next mechanism has moved in. After
        // cutting position 2 of three, the count is 2 and nothing follows, so the selection steps
        // back to 1.
        if (selectedPosition_ == count) --selectedPosition_;
        refreshSelectedMechanism();
    } else {
        selectedPosition_ = -1;
        selectedIconIndex_ = -1;
        enableMechanismCommands(false);
        mSubFormatMechanismTable(19);
    }
    // Arranged from the start because the cut can change pictures and places along the chain. This
    // also marks the newly selected icon.
    mSubArrangeAxisIcons(0, false);
    mSubEnableLoadType();
    notifyAxisChanged(slot(), AxisChange::Torques);
}

// With -1 the selected mechanism is copied and the other windows are told; with a kind, just this
// window's tool changes. The other windows are called with a kind, so they do not copy or pass it
// on again.
void frmAxisDesign::mSubAssignBufferIcon(int nExternMechanism) {
    int kind = nExternMechanism;
    if (nExternMechanism == -1) {
        if (selectedPosition_ < 0 || selectedPosition_ >= static_cast<int>(chainTypes_.size()))
            return;
        kind = chainTypes_[selectedPosition_];
    }
    QAction* buffer = tool("Buffer");
    // A kind that is not found leaves the tool's picture and tip as they were, though the tool is
    // still enabled below.
    if (const MechanismKind* offered = findMechanismKind(kind)) {
        buffer->setIcon(tool(offered->toolKey)->icon());
        buffer->setToolTip(uiText(msFctResText(13) + ": " + msFctResText(offered->nameText)));
    }
    if (nExternMechanism == -1) {
        mSubCopyMechanismToClipboard(slot(), selectedPosition_);
        mSubAssignBufferIconToAllAxes(slot(), kind);
    }
    buffer->setEnabled(true);
}

void frmAxisDesign::mSubAssignBufferIconToAllAxes(int nOwnSlot, int nType) {
    const int slotCount = static_cast<int>(gaAxisDesignForms.size());
    // Counting starts at slot 1. Windows flagged as closed are skipped, and the cast gives nullptr
    // for a slot that is empty or holds another kind of window.
    for (int other = 1; other < slotCount; ++other) {
        if (other == nOwnSlot || gaAxisDesignFormClosed[other]) continue;
        if (auto* window = qobject_cast<frmAxisDesign*>(gaAxisDesignForms[other].data()))
            window->mSubAssignBufferIcon(nType);
    }
}
