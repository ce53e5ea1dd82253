#include "sizing/ui/design/DesignParameterPanel.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRect>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

#include "common/EntryCheck.h"
#include "common/UnitCodes.h"
#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "common/ui/FormHelpers.h"
#include "platform/Environment.h"
#include "platform/ui/QtPlatform.h"
#include "sizing/design/DesignTableRules.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basLoadData.h"
#include "sizing/engine/basMechanismInertia.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/ui/design/LookupPanel.h"
#include "sizing/ui/design/ParameterGrid.h"
#include "sizing/ui/design/frmPickMotor.h"
#include "sizing/ui/frame/basScreenControl.h"

namespace {

constexpr int kMotorRowsPrepared = 9;
constexpr int kMechanismRowsPrepared = 19;
constexpr int kLoadRowsPrepared = 5;
// The motor's brake inertia row (parameter 6).
constexpr int kBrakeInertiaRow = 7;
// Grey, as RGB = blue x 65536 + green x 256 + red: a value the user cannot edit here.
constexpr long kProductFigureColour = 128 + 128 * 256 + 128 * 65536;

DesignWindowLinks& links() {
    static DesignWindowLinks installed;
    return installed;
}

void setToolText(QAction* tool, const QString& text) {
    if (tool != nullptr) tool->setText(text);
}

void setToolsVisible(std::initializer_list<QAction*> tools, bool visible) {
    for (QAction* tool : tools)
        if (tool != nullptr) tool->setVisible(visible);
}

int tableIndex(ParameterTable table) { return static_cast<int>(table); }

}  // namespace

DesignWindowLinks setDesignWindowLinks(DesignWindowLinks newLinks) {
    return std::exchange(links(), std::move(newLinks));
}

DesignParameterPanel::DesignParameterPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("DesignParameterPanel");
    upperPages_ = new QStackedWidget(this);
    upperPages_->addWidget(buildMotorPage());
    upperPages_->addWidget(buildMechanismPage());
    upperPages_->setCurrentIndex(1);

    vseListBox = new LookupPanel(this);
    connect(vseListBox, &LookupPanel::valueTaken, this, &DesignParameterPanel::takeLookupValue);

    // The load has at most a few rows: the motor and mechanism tables take the room left. The
    // look-up panel stands in no layout: it opens over the window where its row asks for it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(upperPages_, 1);
    layout->addWidget(buildLoadBox());

    connectMotorGrids();
    connectMechanismGrids();
    connectLoadGrid();
    // A table whose height changes decides again between a scroll bar over its used rows and a
    // full grid of empty rows.
    vsfMotor->handlers().resized = [this] { mSubSizeGridRows(*vsfMotor, motorRows_); };
    vsfMechanism->handlers().resized = [this] { mSubSizeGridRows(*vsfMechanism, mechanismRows_); };
    vsfLoad->handlers().resized = [this] { mSubSizeGridRows(*vsfLoad, loadRows_); };
}

QWidget* DesignParameterPanel::buildMotorPage() {
    vseMotor = new QGroupBox(uiText(94));
    vseMotor->setObjectName("vseMotor");
    vsfMotorInfo = new ParameterGrid("vsfMotorInfo", QString(), {0.3, 0.7}, vseMotor);
    vsfMotor = new ParameterGrid("vsfMotor", uiText(292), {0.5, 0.25, 0.25}, vseMotor);
    auto* layout = new QVBoxLayout(vseMotor);
    layout->addWidget(vsfMotorInfo);
    layout->addWidget(vsfMotor, 1);
    vsfMotor->setMinimumSize(px(4680), px(3315));
    return vseMotor;
}

QWidget* DesignParameterPanel::buildMechanismPage() {
    vseMechanism = new QGroupBox;
    vseMechanism->setObjectName("vseMechanism");
    vsfMechInfo = new ParameterGrid("vsfMechInfo", QString(), {0.3, 0.7}, vseMechanism);
    vsfMechanism =
        new ParameterGrid("vsfMechanism", uiText(241), {0.05, 0.46, 0.25, 0}, vseMechanism);
    auto* layout = new QVBoxLayout(vseMechanism);
    layout->addWidget(vsfMechInfo);
    layout->addWidget(vsfMechanism, 1);
    vsfMechanism->setMinimumSize(px(4680), px(3000));
    return vseMechanism;
}

QGroupBox* DesignParameterPanel::buildLoadBox() {
    vseLoad = new QGroupBox(uiText(93), this);
    vseLoad->setObjectName("vseLoad");
    cboLoad = new QComboBox(vseLoad);
    cboLoad->setObjectName("cboLoad");
    for (int text : {119, 120, 121, 122, 123, 411}) cboLoad->addItem(uiText(text));
    vsfLoad = new ParameterGrid("vsfLoad", uiText(293), {0.05, 0.45, 0.25, 0.25}, vseLoad);
    vsfLoad->setMinimumSize(px(4815), px(1500));
    vsfLoad->setMaximumHeight(vsfLoad->horizontalHeader()->sizeHint().height() +
                              (kLoadRowsPrepared + 1) *
                                  vsfLoad->verticalHeader()->defaultSectionSize());
    auto* layout = new QVBoxLayout(vseLoad);
    layout->addWidget(cboLoad);
    layout->addWidget(vsfLoad, 1);
    connect(cboLoad, &QComboBox::activated, this, &DesignParameterPanel::loadTypeChosen);
    return vseLoad;
}

// ---- Axis and selection ----

void DesignParameterPanel::setAxis(int nAxisID) {
    axis_ = nAxisID;
    if (!firstActivation_) return;
    mSubFormatMotorTable(kMotorRowsPrepared);
    mSubFormatMechanismTable(kMechanismRowsPrepared);
    mSubFormatLoadTable(kLoadRowsPrepared);
    mSubWriteLoadDataToTable();
    firstActivation_ = false;
}

void DesignParameterPanel::setSelection(bool bMotorSelected, int nPosition) {
    motorSelected_ = bMotorSelected;
    if (nPosition != position_) hideLookupList();
    position_ = nPosition;
}

void DesignParameterPanel::showMotorTables(bool bShow) {
    upperPages_->setCurrentIndex(bShow ? 0 : 1);
}

void DesignParameterPanel::clearLoadRow() { vsfLoad->moveTo(-1, -1); }

void DesignParameterPanel::showStoredLoadType() {
    cboLoad->setCurrentIndex(loadItemOfType(mnFctGetLoadIdentifier(axis_)));
}

// ---- Layouts and writers ----

void DesignParameterPanel::mSubFormatMotorTable(int n) {
    vsfMotorInfo->prepare(2);
    setToolText(header_.mechanism, QString());
    setToolText(header_.inertia, QString());
    setToolsVisible({header_.inertia, header_.complete, header_.incomplete, header_.help}, false);
    vseMotor->setTitle(uiText(94));
    vsfMotor->prepare(n);
    vsfMotor->moveTo(1, vsfMotor->currentColumn() < 0 ? 1 : vsfMotor->currentColumn());
    motorRows_ = n;
}

void DesignParameterPanel::mSubFormatMechanismTable(int n) {
    vsfMechInfo->prepare(2);
    setToolText(header_.mechanism, QString());
    setToolText(header_.inertia, QString());
    setToolsVisible({header_.inertia}, true);
    setToolsVisible({header_.complete, header_.incomplete, header_.help}, false);
    vsfMechanism->prepare(n);
    mechanismRows_ = n;
}

void DesignParameterPanel::mSubFormatLoadTable(int n) {
    vseLoad->setTitle(uiText(93));
    vsfLoad->prepare(n);
    loadRows_ = n;
}

void DesignParameterPanel::writeParameterRow(ParameterGrid* grid, int nRow, int nFirstCol,
                                             const tParameter& p) {
    grid->setText(nRow, nFirstCol, uiText(p.TextID));
    grid->setText(nRow, nFirstCol + 1, QString::fromStdString(msFctFormatValue(p.Data)));
    grid->setText(nRow, nFirstCol + 2, QString::fromStdString(p.UnitText));
    const long colour = mnFctSeriesColor(p.Status);
    grid->setTextColor(nRow, nFirstCol + 1, colour);
    grid->setTextColor(nRow, nFirstCol + 2, colour);
}

void DesignParameterPanel::mSubWriteLoadDataToTable() {
    // The combo always shows the stored load type; its rows depend on it.
    showStoredLoadType();
    const int count = mnFctGetLoadDataNumber(axis_);
    mSubFormatLoadTable(std::max(kLoadRowsPrepared, count));
    for (int i = 0; i < count; ++i) {
        tParameter parameter;
        if (!mbFctGetLoadParameter(axis_, i, parameter)) continue;
        writeParameterRow(vsfLoad, i + 1, 1, parameter);
        vsfLoad->setText(
            i + 1, 0, showLookupList(false, i + 1, false) != 0 ? QStringLiteral("?") : QString());
    }
    loadRows_ = count;
    vsfLoad->moveTo(-1, -1);
}

void DesignParameterPanel::mSubWriteMechanismDataToTable(int nPosition) {
    const int position = nPosition == -1 ? position_ : nPosition;
    if (position < 0) return;
    tMechanism mechanism;
    const int count = mnFctGetMechanism(axis_, position, mechanism);
    mSubFormatMechanismTable(std::max(kMechanismRowsPrepared, count));
    for (int i = 0; i < count; ++i) {
        writeParameterRow(vsfMechanism, i + 1, 1,
                          mechanism.MechanismData[static_cast<std::size_t>(i)]);
        // Grey: a figure of the placed product, which only its selector changes.
        if (productParameter(mechanism, i))
            vsfMechanism->setTextColor(i + 1, 2, kProductFigureColour);
    }
    for (int r = 1; r <= vsfMechanism->rowCount(); ++r)
        vsfMechanism->setText(r, 0,
                              mechanismLookupKind(mechanism.Identifier, r - 1) != kLookupNone
                                  ? QStringLiteral("?")
                                  : QString());
    mechanismRows_ = count;
    setToolText(header_.mechanism, uiText(mechanism.TextID));
    setToolsVisible({header_.help}, true);
    mSubShowMechanismInertia(position);
    emit dataEntryChanged(position);
    vsfMechanism->moveTo(-1, -1);
    vsfMechInfo->setText(0, 0, uiText(261));
    vsfMechInfo->setText(0, 1,
                         QString::fromStdString(msFctGetMechanismManufacturer(axis_, position)));
    vsfMechInfo->setText(1, 0, uiText(262));
    vsfMechInfo->setText(1, 1,
                         QString::fromStdString(msFctGetMechanismProductKey(axis_, position)));
    // Grey: the maker and order code of the placed product, which only its selector changes.
    if (placedProduct(mechanism))
        for (int row : {0, 1}) vsfMechInfo->setTextColor(row, 1, kProductFigureColour);
    vsfMechInfo->moveTo(-1, -1);
}

void DesignParameterPanel::mSubWriteMotorDataToTable(bool bIncludeBrake, bool bClearing,
                                                     bool bExternalCall) {
    if (bExternalCall && upperPages_->currentIndex() != 0) return;
    if (axis_ == 0) return;
    tMotor motor;
    int count = mnFctGetMotorData(axis_, motor);
    if (count == 0) {
        mSubInitMotorData(motor, kGenericMotor);
        mSubSetMotorData(axis_, motor, !bClearing);
        count = mnFctGetMotorData(axis_, motor);
    }
    mSubFormatMotorTable(std::max(kMotorRowsPrepared, count));
    for (int i = 0; i < count; ++i) {
        writeParameterRow(vsfMotor, i + 1, 0, motor.MotorParameters[static_cast<std::size_t>(i)]);
        // Without the brake the row shows no brake inertia; the axis keeps its value.
        if (!bIncludeBrake && i + 1 == kBrakeInertiaRow)
            vsfMotor->setText(i + 1, 1, QStringLiteral("0"));
    }
    motorRows_ = count;
    setToolText(header_.mechanism, uiText(motor.MotorTextID));
    vsfMotor->moveTo(-1, -1);
    vsfMotorInfo->setText(0, 0, uiText(261));
    vsfMotorInfo->setText(0, 1, QString::fromStdString(msFctGetMotorManufacturer(axis_)));
    vsfMotorInfo->setText(1, 0, uiText(262));
    vsfMotorInfo->setText(1, 1, QString::fromStdString(msFctGetMotorProductKey(axis_)));
}

void DesignParameterPanel::mSubShowMechanismInertia(int nPosition) {
    if (nPosition < 0) {
        setToolText(header_.inertia, QString());
        return;
    }
    const double inertia = mnFctGetMechanismInertia(axis_, nPosition);
    if (inertia <= 0) {
        setToolText(header_.inertia, QStringLiteral("..."));
        return;
    }
    const int unit = mnFctFindUnit(kUnitTypeInertia, mnFctSelectedUnit(kUnitTypeInertia),
                                   gnUnitSystem == 1 ? "M" : "EE");
    // The engine holds inertias in the basic unit.
    const double shown = inertia * mnFctGetConversionFactor(kUnitKilogramMetreSq, unit);
    setToolText(header_.inertia,
                QString::fromStdString(msFctFormatValue(shown) + " " + msFctGetUnitText(unit)));
}

// ---- Editing ----

bool DesignParameterPanel::dataEditAllowed(int table, int nRow, int nCol) const {
    const ParameterTable kind = static_cast<ParameterTable>(table);
    const int used = kind == ParameterTable::Mechanism ? mechanismRows_
                     : kind == ParameterTable::Load    ? loadRows_
                                                       : motorRows_;
    const int firstEditable = kind == ParameterTable::Motor ? 1 : 2;
    return nRow >= 1 && nRow <= used && nCol >= firstEditable;
}

void DesignParameterPanel::enterNavigation(ParameterGrid* grid, int nUsedRows, int nRow, int nCol,
                                           bool bScroll, int nDataCol) {
    if (nRow < 0) return;
    int next = 1;
    if (nRow < nUsedRows) {
        next = nRow + 1;
        if (bScroll && grid->firstVisibleRow() + grid->visibleRows() - 1 < next + 1)
            grid->setFirstVisibleRow(grid->firstVisibleRow() + 1);
    } else if (bScroll) {
        grid->setFirstVisibleRow(1);
    }
    const int col = nCol == nDataCol + 1 ? nDataCol : std::max(nCol, nDataCol);
    grid->moveTo(next, col);
}

void DesignParameterPanel::connectMechanismGrids() {
    ParameterGrid* grid = vsfMechanism;
    grid->handlers().beforeEdit = [this](int row, int col) {
        ParameterGrid::EditRequest request;
        if (!dataEditAllowed(tableIndex(ParameterTable::Mechanism), row, col)) return request;
        if (col == 3) {
            std::vector<int> indexes;
            std::string list;
            if (parameterUnitList(axis_, ParameterTable::Mechanism, row, position_, indexes, list) <
                2)
                return request;
            request.units = QString::fromStdString(list).split('|');
        } else {
            tMechanism mechanism;
            mnFctGetMechanism(axis_, position_, mechanism);
            if (productParameter(mechanism, row - 1)) return request;
            mechanismFirstKey_ = true;
        }
        editMechanismRow_ = row;
        editMechanismPosition_ = position_;
        request.allowed = true;
        return request;
    };
    grid->handlers().keyPress = [this](int row, int, const QString& text, const QString& key) {
        const bool minus = minusAdmitted(ParameterTable::Mechanism,
                                         mnFctGetMechanismType(axis_, position_), row - 1);
        return filterDataKey(text.toStdString(), key.toStdString(), mechanismFirstKey_, minus);
    };
    grid->handlers().afterEdit = [this](int, int col, const QString& text) {
        double value = 0;
        // A refused entry leaves the cell as it was: the editor never writes it.
        if (col == 2 && takeDataEntry(axis_, ParameterTable::Mechanism, editMechanismPosition_,
                                      editMechanismRow_, text.toStdString(), value))
            mechanismAfterEdit(editMechanismRow_, value);
    };
    grid->handlers().unitChosen = [this](int, int, int, const QString& unit) {
        const int row = editMechanismRow_;
        const int position = editMechanismPosition_;
        std::vector<int> indexes;
        std::string list;
        parameterUnitList(axis_, ParameterTable::Mechanism, row, position, indexes, list);
        const int choice = findUnitInList(list, unit.toStdString());
        if (choice >= 0)
            changeParameterUnit(axis_, ParameterTable::Mechanism, position, row - 1, choice);
        tMechanism mechanism;
        mnFctGetMechanism(axis_, position, mechanism);
        const tParameter& stored = mechanism.MechanismData[static_cast<std::size_t>(row - 1)];
        vsfMechanism->setText(row, 2, QString::fromStdString(msFctFormatValue(stored.Data)));
        vsfMechanism->setText(row, 3, QString::fromStdString(stored.UnitText));
    };
    grid->handlers().enterPressed = [this](int row, int col, bool) {
        enterNavigation(vsfMechanism, mechanismRows_, row, col, true, 2);
    };
    grid->handlers().rowColChange = [this](int row, int col) {
        if (row < 1) return;
        if (std::exchange(mechanismSkipRowColChange_, false)) return;
        if (col == 0)
            showLookupList(true, row, true);
        else
            hideLookupList();
        if (col < 2) {
            mechanismSkipRowColChange_ = true;
            vsfMechanism->moveTo(row, 2);
        }
        if (row > mechanismRows_ && mechanismRows_ >= 1)
            vsfMechanism->moveTo(mechanismRows_, std::max(vsfMechanism->currentColumn(), 2));
    };
    grid->handlers().clicked = [this](int row, int col) {
        if (position_ < 0) {
            cboLoad->setFocus();
            return;
        }
        if (row > mechanismRows_) return;
        if (col > 1) vsfMechanism->startEdit();
    };
    // Without a selected mechanism there is nothing to edit here: the load table takes over.
    grid->handlers().focusGained = [this] {
        if (position_ < 0) vsfLoad->setFocus();
    };
    grid->handlers().focusLost = [this] { vsfMechanism->moveTo(-1, -1); };
    connectInfoGrid(vsfMechInfo, false);
}

void DesignParameterPanel::connectLoadGrid() {
    ParameterGrid* grid = vsfLoad;
    grid->handlers().beforeEdit = [this](int row, int col) {
        ParameterGrid::EditRequest request;
        if (!dataEditAllowed(tableIndex(ParameterTable::Load), row, col)) return request;
        if (col == 3) {
            std::vector<int> indexes;
            std::string list;
            if (parameterUnitList(axis_, ParameterTable::Load, row, -1, indexes, list) < 2)
                return request;
            request.units = QString::fromStdString(list).split('|');
        } else {
            loadFirstKey_ = true;
        }
        request.allowed = true;
        return request;
    };
    grid->handlers().keyPress = [this](int, int, const QString& text, const QString& key) {
        return filterDataKey(text.toStdString(), key.toStdString(), loadFirstKey_, false);
    };
    grid->handlers().afterEdit = [this](int row, int col, const QString& text) {
        double value = 0;
        if (col == 2 &&
            takeDataEntry(axis_, ParameterTable::Load, -1, row, text.toStdString(), value))
            loadAfterEdit(row, value);
    };
    grid->handlers().unitChosen = [this](int row, int, int, const QString& unit) {
        std::vector<int> indexes;
        std::string list;
        parameterUnitList(axis_, ParameterTable::Load, row, -1, indexes, list);
        const int choice = findUnitInList(list, unit.toStdString());
        if (choice >= 0) changeParameterUnit(axis_, ParameterTable::Load, -1, row - 1, choice);
        tParameter stored;
        mbFctGetLoadParameter(axis_, row - 1, stored);
        vsfLoad->setText(row, 2, QString::fromStdString(msFctFormatValue(stored.Data)));
        vsfLoad->setText(row, 3, QString::fromStdString(stored.UnitText));
    };
    grid->handlers().enterPressed = [this](int row, int col, bool) {
        enterNavigation(vsfLoad, loadRows_, row, col, true, 2);
    };
    grid->handlers().rowColChange = [this](int row, int col) {
        if (row < 1) return;
        if (std::exchange(loadSkipRowColChange_, false)) return;
        if (col == 0)
            showLookupList(false, row, true);
        else
            hideLookupList();
        if (col < 2) {
            loadSkipRowColChange_ = true;
            vsfLoad->moveTo(row, 2);
        }
        if (row > loadRows_ && loadRows_ >= 1)
            vsfLoad->moveTo(loadRows_, std::max(vsfLoad->currentColumn(), 2));
    };
    grid->handlers().clicked = [this](int row, int col) {
        if (row > loadRows_) return;
        if (col > 1) vsfLoad->startEdit();
    };
    grid->handlers().focusLost = [this] {
        vsfLoad->moveTo(-1, -1);
        // The engine checks the entered weight against the load's other values each time the
        // user leaves the table, and warns when they disagree.
        msFctCheckLoadParameters(axis_, true);
    };
}

void DesignParameterPanel::connectMotorGrids() {
    ParameterGrid* grid = vsfMotor;
    grid->handlers().beforeEdit = [this](int row, int col) {
        ParameterGrid::EditRequest request;
        if (!dataEditAllowed(tableIndex(ParameterTable::Motor), row, col)) return request;
        if (col == 2) {
            std::vector<int> indexes;
            std::string list;
            if (parameterUnitList(axis_, ParameterTable::Motor, row, -1, indexes, list) < 2)
                return request;
            request.units = QString::fromStdString(list).split('|');
        } else {
            motorFirstKey_ = true;
        }
        editMotorRow_ = row;
        request.allowed = true;
        return request;
    };
    grid->handlers().keyPress = [this](int, int, const QString& text, const QString& key) {
        return filterDataKey(text.toStdString(), key.toStdString(), motorFirstKey_, false);
    };
    grid->handlers().afterEdit = [this](int, int col, const QString& text) {
        double value = 0;
        if (col == 1 && takeDataEntry(axis_, ParameterTable::Motor, -1, editMotorRow_,
                                      text.toStdString(), value))
            motorAfterEdit(editMotorRow_, value);
    };
    grid->handlers().unitChosen = [this](int, int, int, const QString& unit) {
        const int row = editMotorRow_;
        std::vector<int> indexes;
        std::string list;
        parameterUnitList(axis_, ParameterTable::Motor, row, -1, indexes, list);
        const int choice = findUnitInList(list, unit.toStdString());
        if (choice >= 0) changeParameterUnit(axis_, ParameterTable::Motor, -1, row - 1, choice);
        tParameter stored;
        mbFctGetMotorParameter(axis_, row - 1, stored);
        vsfMotor->setText(row, 1, QString::fromStdString(msFctFormatValue(stored.Data)));
        vsfMotor->setText(row, 2, QString::fromStdString(stored.UnitText));
    };
    grid->handlers().enterPressed = [this](int row, int col, bool) {
        enterNavigation(vsfMotor, motorRows_, row, col, false, 1);
    };
    grid->handlers().rowColChange = [this](int row, int col) {
        if (row < 1) return;
        if (col == 0) vsfMotor->moveTo(row, 1);
        if (row > motorRows_ && motorRows_ >= 1)
            vsfMotor->moveTo(motorRows_, std::max(vsfMotor->currentColumn(), 1));
    };
    grid->handlers().clicked = [this](int row, int col) {
        if (row > motorRows_) return;
        if (col > 0) vsfMotor->startEdit();
    };
    grid->handlers().focusLost = [this] { vsfMotor->moveTo(-1, -1); };
    connectInfoGrid(vsfMotorInfo, true);
}

void DesignParameterPanel::connectInfoGrid(ParameterGrid* grid, bool bMotor) {
    grid->handlers().beforeEdit = [this, bMotor](int, int col) {
        ParameterGrid::EditRequest request;
        tMechanism mechanism;
        request.allowed =
            col == 1 && (bMotor || mnFctGetMechanism(axis_, position_, mechanism) == 0 ||
                         !placedProduct(mechanism));
        return request;
    };
    grid->handlers().afterEdit = [this, bMotor](int row, int col, const QString& text) {
        if (col != 1) return;
        const std::string value = text.toStdString();
        if (bMotor) {
            if (row == 0) {
                mSubSetMotorManufacturer(axis_, value);
            } else {
                mSubSetMotorProductKey(axis_, value);
                if (links().updateMotorLabel) links().updateMotorLabel(axis_, value);
            }
            vsfMotorInfo->setText(row, 1, text);
            return;
        }
        if (row == 0)
            mSubSetMechanismManufacturer(axis_, position_, value);
        else
            mSubSetMechanismProductKey(axis_, position_, value);
        vsfMechInfo->setText(row, 1, text);
    };
    grid->handlers().enterPressed = [this, grid, bMotor](int row, int, bool) {
        if (row < 1) {
            grid->moveTo(row + 1, 1);
            return;
        }
        ParameterGrid* below = bMotor ? vsfMotor : vsfMechanism;
        below->setFocus();
        below->moveTo(1, bMotor ? 1 : 2);
    };
    grid->handlers().rowColChange = [grid](int row, int col) {
        if (row >= 0 && col == 0) grid->moveTo(row, 1);
    };
    grid->handlers().clicked = [grid](int, int col) {
        if (col > 0) grid->startEdit();
    };
}

void DesignParameterPanel::mechanismAfterEdit(int nRow, double dValue) {
    const int position = editMechanismPosition_;
    mSubSetMechanismParameterValue(axis_, position, nRow - 1, dValue);
    vsfMechanism->setText(nRow, 2, QString::fromStdString(msFctFormatValue(dValue)));
    mSubShowMechanismInertia(position);
    emit dataEntryChanged(position);
}

void DesignParameterPanel::loadAfterEdit(int nRow, double dValue) {
    mSubSetLoadParameterValue(axis_, nRow - 1, dValue);
    vsfLoad->setText(nRow, 2, QString::fromStdString(msFctFormatValue(dValue)));
}

void DesignParameterPanel::motorAfterEdit(int nRow, double dValue) {
    // The cell shows the value the motor holds, also when the entry was that value already (a
    // cleared 0 stays "0").
    const bool changed = mbFctSetMotorParameterValue(axis_, nRow - 1, dValue);
    vsfMotor->setText(nRow, 1, QString::fromStdString(msFctFormatValue(dValue)));
    // An entry that changed nothing tells nobody: the brake option set from row 7 would change
    // the profile of an application the user has not changed.
    if (!changed) return;
    if (links().updateSelectedMotor) links().updateSelectedMotor(axis_, true);
    setBrakeOptionFromTable();
}

void DesignParameterPanel::setBrakeOptionFromTable() {
    const double brake = mnFctLocaleVal(vsfMotor->text(kBrakeInertiaRow, 1).toStdString());
    if (links().setBrakeOption) links().setBrakeOption(axis_, brake != 0 ? 1 : 0);
}

// ---- Load type ----

void DesignParameterPanel::loadTypeChosen(int nItem) {
    if (firstActivation_ || axis_ == 0) return;
    applyLoadItem(axis_, nItem);
    // After a refusal the rewrite puts the combo back on the stored load type.
    mSubWriteLoadDataToTable();
}

void DesignParameterPanel::setLoadTypeEnabled(bool bEnabled) { cboLoad->setEnabled(bEnabled); }

void DesignParameterPanel::takeActuatorLoad(double dLoad) {
    const int weightOnly = loadItemOfType(kWeightOnlyLoad);
    cboLoad->setCurrentIndex(weightOnly);
    loadTypeChosen(weightOnly);
    // A refused Weight Only keeps the load the user entered: its first value is no weight.
    tParameter weight;
    if (mnFctGetLoadIdentifier(axis_) == kWeightOnlyLoad &&
        mbFctGetLoadParameter(axis_, 0, weight)) {
        weight.Data = dLoad;
        mSubSetLoadParameter(axis_, 0, weight);
    }
    mSubWriteLoadDataToTable();
}

// ---- Look-up lists ----

void DesignParameterPanel::setLookupHost(QWidget* host) {
    vseListBox->closePanel();
    vseListBox->setParent(host != nullptr ? host : this);
    vseListBox->hide();
}

int DesignParameterPanel::rowUnit(bool bForMechanism, int nRow) const {
    tParameter parameter;
    if (!bForMechanism)
        return mbFctGetLoadParameter(axis_, nRow - 1, parameter) ? parameter.UnitID : 0;
    tMechanism mechanism;
    const auto slot = static_cast<std::size_t>(nRow - 1);
    if (position_ < 0 || mnFctGetMechanism(axis_, position_, mechanism) == 0 ||
        slot >= mechanism.MechanismData.size())
        return 0;
    return mechanism.MechanismData[slot].UnitID;
}

QRect DesignParameterPanel::lookupPlace(bool bForMechanism, int nRow) const {
    QWidget* host = vseListBox->parentWidget();
    ParameterGrid* grid = bForMechanism ? vsfMechanism : vsfLoad;
    const int width = vseListBox->minimumWidth();
    const QPoint tableTop = grid->mapTo(host, QPoint(0, 0));
    QPoint at;
    if (bForMechanism) {
        // The line just under the row that asked, over the table from its left edge.
        const QRect row = grid->visualRect(grid->model()->index(nRow - 1, 0));
        at = QPoint(tableTop.x(), grid->viewport()->mapTo(host, row.bottomLeft()).y() + 1);
    } else {
        // Beside the load table, left of it, level with its top, whatever the row.
        at = QPoint(std::max(0, tableTop.x() - width), tableTop.y());
    }
    const int rowHeight = grid->verticalHeader()->defaultSectionSize();
    const LookupPlacement placement =
        lookupPlacement(at.y() * platform::kTwipsPerPixel, rowHeight * platform::kTwipsPerPixel,
                        host->height() * platform::kTwipsPerPixel, gbLargeScreen);
    return {at.x(), at.y(), width, placement.height / platform::kTwipsPerPixel};
}

int DesignParameterPanel::showLookupList(bool bForMechanism, int nRow, bool bShow) {
    lookupForMechanism_ = bForMechanism;
    lookupRow_ = nRow;
    const int kind = bForMechanism
                         ? (position_ < 0 ? kLookupNone
                                          : mechanismLookupKind(
                                                mnFctGetMechanismType(axis_, position_), nRow - 1))
                         : loadLookupKind(cboLoad->currentIndex(), nRow - 1);
    if (kind == kLookupNone) {
        vseListBox->closePanel();
        return 0;
    }
    if (!bShow) return kind;
    return vseListBox->showKind(kind, lookupPlace(bForMechanism, nRow),
                                lookupUnitSystem(rowUnit(bForMechanism, nRow)))
               ? kind
               : 0;
}

void DesignParameterPanel::hideLookupList() { vseListBox->closePanel(); }

void DesignParameterPanel::takeLookupValue(int, const QString& sValue) {
    if (lookupForMechanism_) {
        editMechanismPosition_ = position_;
        editMechanismRow_ = lookupRow_;
        vsfMechanism->setText(lookupRow_, 2, sValue);
        mechanismAfterEdit(lookupRow_, mnFctLocaleVal(sValue.toStdString()));
        return;
    }
    vsfLoad->setText(lookupRow_, 2, sValue);
    loadAfterEdit(lookupRow_, mnFctLocaleVal(sValue.toStdString()));
}

// ---- Motor commands ----

void DesignParameterPanel::analyzeAxis() {
    if (links().showAnalysis) links().showAnalysis(axis_);
}

void DesignParameterPanel::mSubClearMotor() {
    mSubFormatMotorTable(motorRows_);
    mSubClearMotorData(axis_);
    mSubWriteMotorDataToTable(true, true, false);
}

void DesignParameterPanel::pickMotorFromCatalog() {
    const std::optional<PickedMotor> picked = frmPickMotor::pick(this);
    if (!picked) return;
    bool hasBrake = false;
    if (!takePickedMotor(axis_, *picked, hasBrake)) return;
    if (motorSelected_ || position_ < 0)
        mSubWriteMotorDataToTable(false, false, false);
    else
        emit motorIconWanted();
    if (links().setBrakeOption) links().setBrakeOption(axis_, hasBrake ? 1 : 0);
    if (links().updateSelectedMotor) links().updateSelectedMotor(axis_, false);
}

#include "moc_DesignParameterPanel.cpp"
