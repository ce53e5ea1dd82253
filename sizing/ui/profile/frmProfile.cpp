#include "sizing/ui/profile/frmProfile.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "common/ClsMessageSystem.h"
#include "common/EntryCheck.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitSystem.h"
#include "common/ui/ChartGraph.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "platform/Seams.h"
#include "sizing/engine/ProfileGraphData.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basGraphData.h"
#include "sizing/engine/basJerkLimitation.h"
#include "sizing/engine/basLinearFactor.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basQuickSetup.h"
#include "sizing/engine/basVelocityProfile.h"
#include "sizing/foundation/basVBHTML.h"
#include "sizing/graphs/GraphPictures.h"
#include "sizing/ui/frame/MainWindowServices.h"
#include "sizing/ui/frame/RefusedKeys.h"
#include "sizing/ui/frame/basScreenControl.h"
#include "sizing/ui/profile/EntryGrid.h"

namespace {

constexpr const char* kHelpTopic = "VelocityProfile.htm";
// Graph colours of the palette: the velocity in dark blue, the torque in dark red.
constexpr int kVelocityColour = 1;
constexpr int kTorqueColour = 4;

// The percentage box takes a whole percentage in plain digits.
bool isWholePercentage(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}

QAction* tool(QObject* parent, const char* key, int textNumber, bool checkable = false) {
    auto* action = new QAction(uiText(textNumber), parent);
    action->setObjectName(key);
    action->setCheckable(checkable);
    return action;
}

}  // namespace

frmProfile::frmProfile(QWidget* parent) : AxisWindow(AxisWindowKind::Profile, 36, parent) {
    setObjectName("frmProfile");
    buildTools();
    buildQuickSetup();
    buildSegmentTable();
    buildGraphs();

    for (int i = 0; i < 2; ++i) {
        optMotionMode[i] = new QRadioButton(this);
        optMotionMode[i]->setObjectName(QString("optMotionMode_%1").arg(i));
        optMotionMode[i]->hide();
        // A selection made by code runs the switch too, unless it is a guarded one.
        connect(optMotionMode[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optMotionMode_Click(i);
        });
    }
    {
        const QSignalBlocker guard(optMotionMode[0]);
        optMotionMode[0]->setChecked(true);
    }

    auto* right = new QVBoxLayout;
    right->addWidget(vseQuickSetup);
    right->addWidget(vseVelProfile, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(vseGraphs, 1);
    body->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(vseVelocityTools);
    layout->addLayout(body, 1);

    // Load.
    mSubSetProfileColors();
    mSubSetProfileCaptions();
    const bool jerkTools = gbJerkLimitation;
    vseJerkLimitation->setVisible(jerkTools);
    jerkInputTool_->setVisible(jerkTools);
    percentageTool_->setVisible(jerkTools);

    // F1 reaches the window from whichever of its controls has the focus.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WidgetWithChildrenShortcut);
    connect(help, &QShortcut::activated, this, &frmProfile::showHelp);
    for (QWidget* grid :
         {static_cast<QWidget*>(vsfQuickSetup), static_cast<QWidget*>(vsfVelProfile)}) {
        grid->installEventFilter(this);
        showSelection(*grid, false);
    }
}

void frmProfile::buildTools() {
    vseVelocityTools = new QToolBar(this);
    vseVelocityTools->setObjectName("vseVelocityTools");
    vseVelocityClear = tool(this, "vseVelocityClear", 161);
    vseVelocityRotary = tool(this, "vseVelocityRotary", 170, true);
    vseVelocityLinear = tool(this, "vseVelocityLinear", 171, true);
    vseJerkLimitation = tool(this, "vseJerkLimitation", 461, true);
    vseBrakeOption = tool(this, "vseBrakeOption", 504, true);
    vseVelocityHelp = tool(this, "vseVelocityHelp", 453);
    vseJerkInput = new QLineEdit(this);
    vseJerkInput->setObjectName("vseJerkInput");
    vseJerkInput->setMaximumWidth(px(600));
    // Up to three digits: the percentage runs to 100. Set first, so that the window's own key
    // filter refuses a key that is no digit before the length is counted.
    RefusedKeys::of(*vseJerkInput).holdAtMost(3);
    vseJerkInput->installEventFilter(this);
    vsePercentage = new QLabel("%", this);
    vsePercentage->setObjectName("vsePercentage");

    vseVelocityTools->addAction(vseVelocityClear);
    vseVelocityTools->addAction(vseVelocityRotary);
    vseVelocityTools->addAction(vseVelocityLinear);
    vseVelocityTools->addAction(vseJerkLimitation);
    jerkInputTool_ = vseVelocityTools->addWidget(vseJerkInput);
    percentageTool_ = vseVelocityTools->addWidget(vsePercentage);
    vseVelocityTools->addAction(vseBrakeOption);
    vseVelocityTools->addAction(vseVelocityHelp);
    vseBrakeOption->setVisible(false);

    MnuBand1 = new QMenu(this);
    MnuBand1->setObjectName("MnuBand1");
    Dummy = tool(MnuBand1, "Dummy", 440, true);
    ClearProfile = tool(MnuBand1, "ClearProfile", 161);
    RotaryMotion = tool(MnuBand1, "RotaryMotion", 170, true);
    LinearMotion = tool(MnuBand1, "LinearMotion", 171, true);
    JerkLimitation = tool(MnuBand1, "JerkLimitation", 461, true);
    BrakeApplied = tool(MnuBand1, "BrakeApplied", 504, true);
    MnuBand1->addActions(
        {Dummy, ClearProfile, RotaryMotion, LinearMotion, JerkLimitation, BrakeApplied});

    // Checkable tools show the state the dispatcher sets, not the click's own toggle.
    for (QAction* action : {vseVelocityClear, vseVelocityRotary, vseVelocityLinear,
                            vseJerkLimitation, vseBrakeOption, vseVelocityHelp, Dummy, ClearProfile,
                            RotaryMotion, LinearMotion, JerkLimitation, BrakeApplied}) {
        connect(action, &QAction::triggered, this, [this, action] {
            if (action->isCheckable()) {
                const QSignalBlocker guard(action);
                action->setChecked(!action->isChecked());
            }
            runTool(action->objectName());
        });
    }
    connect(vseJerkInput, &QLineEdit::textChanged, this, [this] { jerkInputChanged(); });
    connect(vseJerkInput, &QLineEdit::textEdited, this, [this] { jerkEdited_ = true; });
}

void frmProfile::buildQuickSetup() {
    vseQuickSetup = new QGroupBox(this);
    vseQuickSetup->setObjectName("vseQuickSetup");
    cboProfileMode = new QComboBox(vseQuickSetup);
    cboProfileMode->setObjectName("cboProfileMode");
    vsfQuickSetup = new EntryGrid(6, 4, vseQuickSetup);
    vsfQuickSetup->setObjectName("vsfQuickSetup");
    vsfQuickSetup->setMinimumSize(px(6600), px(1875));
    vseTransfer = new QPushButton(vseQuickSetup);
    vseTransfer->setObjectName("vseTransfer");
    auto* top = new QHBoxLayout;
    top->addWidget(cboProfileMode, 1);
    top->addWidget(vseTransfer);
    auto* layout = new QVBoxLayout(vseQuickSetup);
    layout->addLayout(top);
    layout->addWidget(vsfQuickSetup);
    vseQuickSetup->setFocusProxy(vsfQuickSetup);

    EntryGrid::Hooks hooks;
    hooks.canEdit = [this](int row, int column) { return quickSetupCanEdit(row, column); };
    hooks.unitList = [this](int row, int column) {
        return column == 3 ? quickSetupUnitList(row) : QStringList();
    };
    hooks.editStarted = [this](int, int column) {
        if (column == 1) quickSetupFirstKey_ = true;
    };
    hooks.keyFilter = [this](int row, const QString& key, QLineEdit& editor) {
        return quickSetupKey(row, key, editor);
    };
    hooks.validateEdit = [this](int row, int column, const QString& choice) {
        if (column == 3) quickSetupUnitChosen(row, choice);
    };
    hooks.afterEdit = [this](int row, int column) { quickSetupAfterEdit(row, column); };
    const auto nextRow = [this](int row) {
        if (quickSetupRows_ <= 0) return;
        vsfQuickSetup->setCurrentCell(row + 1 >= quickSetupRows_ ? 0 : row + 1, 1);
    };
    hooks.enterInEditor = nextRow;
    hooks.enterOutsideEditor = nextRow;
    vsfQuickSetup->setHooks(std::move(hooks));

    connect(cboProfileMode, &QComboBox::activated, this, &frmProfile::profileModeChosen);
    connect(vseTransfer, &QPushButton::clicked, this, &frmProfile::vseTransfer_Click);
    connect(vsfQuickSetup, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { quickSetupCellChanged(row, column); });
    connect(vsfQuickSetup, &QTableWidget::cellClicked, this, &frmProfile::quickSetupClicked);
}

void frmProfile::buildSegmentTable() {
    vseVelProfile = new QGroupBox(this);
    vseVelProfile->setObjectName("vseVelProfile");
    vsfVelProfile = new EntryGrid(kProfileSegments * kSegmentColumns, 5, vseVelProfile);
    vsfVelProfile->setObjectName("vsfVelProfile");
    vsfVelProfile->setMinimumSize(px(6600), px(2775));
    auto* layout = new QVBoxLayout(vseVelProfile);
    layout->addWidget(vsfVelProfile);
    vseVelProfile->setFocusProxy(vsfVelProfile);

    EntryGrid::Hooks hooks;
    hooks.canEdit = [this](int row, int column) { return segmentCanEdit(row, column); };
    hooks.editStarted = [this](int, int) { velProfileFirstKey_ = true; };
    hooks.keyFilter = [this](int row, const QString& key, QLineEdit& editor) {
        return segmentKey(row, key, editor);
    };
    hooks.afterEdit = [this](int row, int column) { segmentAfterEdit(row, column); };
    hooks.enterInEditor = [this](int row) { segmentEnter(row, true); };
    hooks.enterOutsideEditor = [this](int row) { segmentEnter(row, false); };
    vsfVelProfile->setHooks(std::move(hooks));

    connect(vsfVelProfile, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { segmentCellChanged(row, column); });
    connect(vsfVelProfile, &QTableWidget::cellClicked, this, &frmProfile::segmentClicked);
    connect(vsfVelProfile, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { segmentCheckChanged(item->row(), item->column()); });
}

void frmProfile::buildGraphs() {
    vseGraphs = new QWidget(this);
    vseGraphs->setObjectName("vseGraphs");
    const auto panel = [this](const char* name, const char* boxName, const char* graphName,
                              QGroupBox*& box, QCheckBox*& check, ChartGraph*& graph) {
        box = new QGroupBox(vseGraphs);
        box->setObjectName(name);
        check = new QCheckBox(box);
        check->setObjectName(boxName);
        graph = new ChartGraph(box);
        graph->setObjectName(graphName);
        graph->setLegendVisible(false);
        graph->setMinimumSize(px(4410), px(2295));
        auto* layout = new QVBoxLayout(box);
        layout->addWidget(check);
        layout->addWidget(graph, 1);
    };
    panel("vseVelocityGraph", "chkVelocity", "grpVelocity", vseVelocityGraph, chkVelocity,
          grpVelocity);
    panel("vseTorqueGraph", "chkTorque", "grpTorque", vseTorqueGraph, chkTorque, grpTorque);
    chkTorque->setChecked(true);
    auto* layout = new QVBoxLayout(vseGraphs);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(vseVelocityGraph, 1);
    layout->addWidget(vseTorqueGraph, 1);

    // The choice is the axis's: its graphs elsewhere and its report follow it.
    connect(chkTorque, &QCheckBox::toggled, this, [this](bool checked) {
        setAxisIncludesMotorInertia(axis(), checked);
        mSubDisplayTorqueGraph(true);
    });
    connect(chkVelocity, &QCheckBox::toggled, this, [this](bool checked) {
        if (optMotionMode[0]->isChecked()) {
            mSubDisplayVelocityGraph(true);
        } else {
            // The velocity at the motor shaft exists in rotary motion only.
            optMotionMode[0]->setChecked(true);
        }
        vseVelocityLinear->setEnabled(!checked);
        optMotionMode[1]->setEnabled(!checked);
    });
    connect(grpVelocity, &ChartGraph::contextMenuRequested, this,
            [this](const QPoint& position) { showGraphMenu(false, position); });
    connect(grpTorque, &ChartGraph::contextMenuRequested, this,
            [this](const QPoint& position) { showGraphMenu(true, position); });
}

void frmProfile::mSubSetProfileColors() {
    if (!mbFctUseGreyScheme()) return;
    paintBackground(*this, kGreyWindow);
    paintBackground(*vseGraphs, kGreyWindow);
    for (QWidget* panel :
         {static_cast<QWidget*>(vseTransfer), static_cast<QWidget*>(vseVelocityTools),
          static_cast<QWidget*>(vseVelocityGraph), static_cast<QWidget*>(vseQuickSetup),
          static_cast<QWidget*>(vseTorqueGraph), static_cast<QWidget*>(chkVelocity),
          static_cast<QWidget*>(chkTorque), static_cast<QWidget*>(vseVelProfile),
          static_cast<QWidget*>(vsfQuickSetup), static_cast<QWidget*>(vsfVelProfile)}) {
        paintBackground(*panel, kGreyButton);
    }
    paintBackground(*cboProfileMode, kGreyFramed);
}

void frmProfile::mSubSetProfileCaptions() {
    cboProfileMode->clear();
    cboProfileMode->addItems({uiText(130), uiText(131)});
    cboProfileMode->setCurrentIndex(0);
    vseTransfer->setText(uiText(276));
    vseVelocityGraph->setTitle("  " + uiText(250));
    vseTorqueGraph->setTitle("  " + uiText(249));
    chkVelocity->setText(uiText(440));
    chkTorque->setText(uiText(441));
    vseQuickSetup->setTitle(uiText(127));
    vseVelProfile->setTitle(uiText(126));
}

// --- Activation -----------------------------------------------------------------------------

void frmProfile::firstActivation() {
    mSubInitProfileScreen();
    firstActivation_ = false;
}

void frmProfile::everyActivation() {
    platform::setMousePointer(platform::kPointerHourglass);
    const int nAxis = axis();
    if (gbJerkLimitation) {
        const double percent = mnFctGetJerkLimitation(nAxis, jerkLimitationActive_);
        {
            const QSignalBlocker guard(vseJerkInput);
            vseJerkInput->setText(QString::fromStdString(msFctFormatValue(percent)));
        }
        jerkEdited_ = false;
        vseJerkInput->setEnabled(jerkLimitationActive_);
        vsePercentage->setEnabled(jerkLimitationActive_);
        vseJerkLimitation->setChecked(jerkLimitationActive_);
        jerkPercentText_ = vseJerkInput->text();
    } else {
        // Without the feature an S-curve stored in the axis would act unseen.
        mSubStoreJerkLimitation(nAxis, 0, false);
        jerkPercentText_.clear();
        jerkLimitationActive_ = false;
    }
    if (gbHoldingBrake) {
        vseBrakeOption->setVisible(true);
        if (mbFctAxisHasBrakeElement(nAxis)) mSubSetBrakeAppliedAtZeroSpeed(nAxis, true);
    } else {
        mSubSetBrakeAppliedAtZeroSpeed(nAxis, false);
    }
    mSubCheckMotionMode();
    vseBrakeOption->setChecked(mbFctGetBrakeAppliedAtZeroSpeed(nAxis));
    {
        const QSignalBlocker guard(chkTorque);
        chkTorque->setChecked(axisIncludesMotorInertia(nAxis));
    }
    // The graphs read the axis's sizing, which follows the axis by itself.
    redrawGraphs();
    platform::setMousePointer(platform::kPointerDefault);
}

void frmProfile::showHelp() { mSubShowHelpTopic(kHelpTopic); }

void frmProfile::mSubSetBrakeOption(int nBrakeValue) {
    vseBrakeOption->setChecked(nBrakeValue != 0);
    mSubSetBrakeAppliedAtZeroSpeed(axis(), nBrakeValue != 0);
}

void frmProfile::axisChanged(int nAxisID, AxisChange change) {
    if (change == AxisChange::BrakeOption)
        vseBrakeOption->setChecked(mbFctGetBrakeAppliedAtZeroSpeed(nAxisID));
    else if (change == AxisChange::Torques)
        mSubDisplayTorqueGraph(false);
    else if (change == AxisChange::MotionMode)
        showMotionMode();
}

// --- Tools ----------------------------------------------------------------------------------

void frmProfile::runTool(const QString& key) {
    if (mbFctExecuteProfileTool(key)) return;
    static const std::pair<const char*, const char*> kPopupKeys[] = {
        {"ClearProfile", "vseVelocityClear"},
        {"RotaryMotion", "vseVelocityRotary"},
        {"LinearMotion", "vseVelocityLinear"},
        {"JerkLimitation", "vseJerkLimitation"},
        {"BrakeApplied", "vseBrakeOption"}};
    for (const auto& [popup, bar] : kPopupKeys) {
        if (key == popup) {
            mbFctExecuteProfileTool(bar);
            return;
        }
    }
    if (key == "Dummy") {
        QCheckBox* box = torqueGraphMenu_ ? chkTorque : chkVelocity;
        box->setChecked(!box->isChecked());
    }
}

bool frmProfile::mbFctExecuteProfileTool(const QString& key) {
    if (key == "vseVelocityClear") {
        mSubClearProfile();
    } else if (key == "vseVelocityRotary" || key == "vseVelocityLinear") {
        optMotionMode_Click(key == "vseVelocityLinear" ? 1 : 0);
        selectMotionOptionGuarded(mnFctGetMotionMode(axis()) == kLinearMotion ? 1 : 0);
    } else if (key == "vseBrakeOption") {
        toggleBrakeOption();
    } else if (key == "vseJerkLimitation") {
        toggleJerkLimitation();
    } else if (key == "vseVelocityHelp") {
        showHelp();
    } else {
        return false;
    }
    return true;
}

void frmProfile::toggleBrakeOption() {
    const int nAxis = axis();
    const bool on = !mbFctGetBrakeAppliedAtZeroSpeed(nAxis);
    vseBrakeOption->setChecked(on);
    mSubSetBrakeAppliedAtZeroSpeed(nAxis, on);
    notifyAxisChanged(nAxis, AxisChange::BrakeOption);
    mSubDisplayTorqueGraph(true);
}

void frmProfile::toggleJerkLimitation() {
    jerkLimitationActive_ = !jerkLimitationActive_;
    vseJerkLimitation->setChecked(jerkLimitationActive_);
    vseJerkInput->setEnabled(jerkLimitationActive_);
    vsePercentage->setEnabled(jerkLimitationActive_);
    if (jerkLimitationActive_ && vseJerkInput->text().trimmed() == "0") {
        const QSignalBlocker guard(vseJerkInput);
        vseJerkInput->setText("100");
        jerkPercentText_ = "100";
    }
    mSubStoreJerkLimitation(axis(), mnFctLocaleVal(jerkPercentText_.toStdString()),
                            jerkLimitationActive_);
    notifyAxisChanged(axis(), AxisChange::JerkLimitation);
    redrawGraphs();
}

bool frmProfile::eventFilter(QObject* object, QEvent* event) {
    if ((object == vsfQuickSetup || object == vsfVelProfile) &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        gridFocusChanged(*static_cast<EntryGrid*>(object), event->type() == QEvent::FocusIn);
    }
    if (object == vseJerkInput) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_Tab) {
            // Tab goes on to the Quick Setup table.
            vsfQuickSetup->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (event->type() == QEvent::KeyPress &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            jerkInputEnded(true);
            return true;
        }
        if (event->type() == QEvent::KeyPress && !(key->modifiers() & Qt::ControlModifier)) {
            // A shortcut (paste, undo) is a command to the box; what it leaves there is judged
            // whole when the entry ends.
            const QString text = key->text();
            if (text.size() == 1 && text.at(0).isPrint() && !isWholePercentage(text)) {
                jerkEdited_ = true;
                RefusedKeys::of(*vseJerkInput).refuse(text);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            jerkInputEnded(false);
        }
    }
    return AxisWindow::eventFilter(object, event);
}

void frmProfile::jerkInputChanged() {
    if (guardingJerkText_) return;
    // Digits are a whole percentage and drop their leading zeros; any other text (pasted or
    // dropped) stays as it is until the box is left, where it is judged whole, never cut down to
    // the number it happens to start with.
    const QString text = vseJerkInput->text();
    if (!isWholePercentage(text)) return;
    QString number = text;
    while (number.startsWith('0')) number.remove(0, 1);
    guardingJerkText_ = true;
    if (number != text) vseJerkInput->setText(number);
    guardingJerkText_ = false;
    jerkPercentText_ = number;
}

void frmProfile::jerkInputEnded(bool bByEnter) {
    mSubEndRefusedKeySignal();
    // The focus also passes through the box while the windows of a file open, before the box
    // shows the axis's percentage: only what the user edited is taken, so an S-curve is never
    // switched on or changed unseen.
    if (!jerkEdited_) return;
    jerkEdited_ = false;
    const QString text = vseJerkInput->text();
    // An entry with a refused key or more digits than the box holds, or a text that is no whole
    // percentage (pasted or dropped), is refused whole: the box shows again the percentage the
    // axis holds.
    const bool keysTaken = RefusedKeys::of(*vseJerkInput).endEntry();
    if (!keysTaken || (!text.isEmpty() && !isWholePercentage(text))) {
        if (keysTaken) mSubWarnNotANumber(text.toStdString());
        bool active = false;
        const double percent = mnFctGetJerkLimitation(axis(), active);
        guardingJerkText_ = true;
        vseJerkInput->setText(QString::fromStdString(msFctFormatValue(percent)));
        guardingJerkText_ = false;
        jerkPercentText_ = vseJerkInput->text();
        return;
    }
    if (text.isEmpty() || mnFctLocaleVal(text.toStdString()) > 100) {
        guardingJerkText_ = true;
        vseJerkInput->setText("100");
        guardingJerkText_ = false;
    }
    jerkPercentText_ = vseJerkInput->text();
    const double percent = mnFctLocaleVal(jerkPercentText_.toStdString());
    // A percentage edited back to the one the axis holds leaves the graphs as they are.
    bool active = false;
    if (mnFctGetJerkLimitation(axis(), active) == percent && active) return;
    mSubStoreJerkLimitation(axis(), percent, true);
    if (bByEnter) {
        redrawGraphs();
        return;
    }
    // The box is left while Qt moves the focus, for instance into a menu it is opening from its
    // Alt key. Drawing yields to pending events, and a key among them can close that menu before
    // Qt has finished opening it, which Qt does not survive: the graphs are drawn once the focus
    // has moved.
    QTimer::singleShot(0, this, &frmProfile::redrawGraphs);
}

void frmProfile::showGraphMenu(bool bTorqueGraph, const QPoint& position) {
    torqueGraphMenu_ = bTorqueGraph;
    Dummy->setText(uiText(bTorqueGraph ? 441 : 440));
    Dummy->setChecked((bTorqueGraph ? chkTorque : chkVelocity)->isChecked());
    RotaryMotion->setVisible(!bTorqueGraph);
    LinearMotion->setVisible(!bTorqueGraph);
    for (int i = 0; i < 2; ++i) {
        QAction* item = i == 0 ? RotaryMotion : LinearMotion;
        item->setChecked(optMotionMode[i]->isChecked());
        item->setEnabled(optMotionMode[i]->isEnabled());
    }
    JerkLimitation->setChecked(jerkLimitationActive_);
    BrakeApplied->setVisible(bTorqueGraph);
    BrakeApplied->setChecked(mbFctGetBrakeAppliedAtZeroSpeed(axis()));
    MnuBand1->popup(position);
}

// --- Graphs ---------------------------------------------------------------------------------

void frmProfile::redrawGraphs() {
    mSubDisplayVelocityGraph(true);
    mSubDisplayTorqueGraph(true);
}

void frmProfile::showGraph(ChartGraph& ctlGraph, const ProfileGraphData& data, bool bDrawIt) {
    if (bDrawIt) ctlGraph.setThickLines(true);
    ctlGraph.setPicture(
        profileGraphPicture(data, &ctlGraph == grpVelocity ? kVelocityColour : kTorqueColour));
    if (bDrawIt) QCoreApplication::processEvents();
}

void frmProfile::mSubUpdateVelocityGraph(ChartGraph& ctlGraph,
                                         const std::vector<double>& pVelProfile, bool bDrawIt) {
    showGraph(ctlGraph,
              velocityGraphData(pVelProfile, profileVelocityUnitText(axis()),
                                profileTimeUnitText(axis())),
              bDrawIt);
}

void frmProfile::mSubUpdateTorqueGraph(ChartGraph& ctlGraph, bool bDrawIt) {
    showGraph(ctlGraph, axisStepTorqueGraphData(axis(), axisIncludesMotorInertia(axis())), bDrawIt);
    if (!bDrawIt) QCoreApplication::processEvents();
}

void frmProfile::mSubUpdateJerkLimitedTorqueGraph(ChartGraph& ctlGraph,
                                                  const std::vector<double>& pTorque,
                                                  const std::vector<double>& pDuration, int nUnitID,
                                                  bool bDrawIt) {
    ProfileGraphData data = jerkLimitedTorqueGraphData(
        pTorque, pDuration, msFctGetUnitText(nUnitID), profileTimeUnitText(axis()));
    withoutTorquesOfAFailingAxis(axis(), data);
    showGraph(ctlGraph, data, bDrawIt);
}

void frmProfile::mSubDisplayVelocityGraph(bool bDrawIt) {
    std::vector<double> profile;
    velocityGraphProfile(axis(), jerkLimitationActive_, chkVelocity->isChecked(), profile);
    mSubUpdateVelocityGraph(*grpVelocity, profile, bDrawIt);
}

void frmProfile::mSubDisplayTorqueGraph(bool bDrawIt) {
    if (jerkLimitationActive_) {
        std::vector<double> torques;
        std::vector<double> durations;
        int unit = -1;
        mSubGetTorqueGraphData(axis(), torques, durations, unit, axisIncludesMotorInertia(axis()));
        mSubUpdateJerkLimitedTorqueGraph(*grpTorque, torques, durations, unit, bDrawIt);
    } else {
        mSubUpdateTorqueGraph(*grpTorque, bDrawIt);
    }
    emit redrawn();
}

// --- Motion mode and reset ------------------------------------------------------------------

void frmProfile::selectMotionOptionGuarded(int index) {
    const QSignalBlocker guard0(optMotionMode[0]);
    const QSignalBlocker guard1(optMotionMode[1]);
    optMotionMode[index]->setChecked(true);
}

void frmProfile::mSubSelectRotaryTool() {
    vseVelocityLinear->setChecked(false);
    vseVelocityRotary->setChecked(true);
}

void frmProfile::mSubSelectLinearTool() {
    vseVelocityRotary->setChecked(false);
    vseVelocityLinear->setChecked(true);
}

void frmProfile::optMotionMode_Click(int index) {
    const int nAxis = axis();
    if (mnFctGetMotionMode(nAxis) == index) return;
    if (!mbFctSwitchMotionMode(nAxis, index)) {
        selectMotionOptionGuarded(1 - index);
        return;
    }
    showMotionMode();
}

void frmProfile::showMotionMode() {
    mSubSetQuickSetupTable();
    mbFctCalculateQuickSetup(false);
    mSubSetVelProfileTable(true);
    if (mnFctGetMotionMode(axis()) == kLinearMotion) {
        selectMotionOptionGuarded(1);
        mSubSelectLinearTool();
    } else {
        selectMotionOptionGuarded(0);
        mSubSelectRotaryTool();
    }
    redrawGraphs();
}

void frmProfile::mSubCheckMotionMode() {
    const int nAxis = axis();
    double factor = 0;
    int factorUnit = 0;
    const bool linearMechanism = mbFctLastMechanismIsLinear(nAxis);
    if (mbFctQuickSetupIsEmpty(nAxis) && mbFctProfileIsEmpty(nAxis) && linearMechanism &&
        mbFctGetLinearFactor(nAxis, factor, factorUnit, false)) {
        optMotionMode_Click(kLinearMotion);
    }
    if (linearMechanism) {
        optMotionMode[1]->setEnabled(true);
        if (mnFctGetMotionMode(nAxis) == kLinearMotion) {
            selectMotionOptionGuarded(1);
            mSubSelectLinearTool();
        } else {
            mSubSelectRotaryTool();
        }
    } else {
        if (optMotionMode[1]->isChecked()) selectMotionOptionGuarded(0);
        mSubSelectRotaryTool();
        optMotionMode[1]->setEnabled(false);
    }
}

void frmProfile::mSubClearProfile() {
    const int nAxis = axis();
    const int mode = mnFctGetMotionMode(nAxis);
    mSubInitVelocityProfile(nAxis);
    mSubInitQuickSetup(nAxis, false);
    double factor = 0;
    int factorUnit = 0;
    if (mode == mnFctGetMotionMode(nAxis)) {
        mSubSetVelProfileTable(true);
        mSubSetQuickSetupTable();
    } else if (mbFctGetLinearFactor(nAxis, factor, factorUnit, false)) {
        mSubConvertQuickSetupUnits(nAxis);
        mSubSetQuickSetupTable();
        mbFctCalculateQuickSetup(false);
        mSubConvertProfileUnits(nAxis);
        mSubSetVelProfileTable(true);
        mSubSetMotionMode(nAxis, mode);
    } else {
        // Without a factor the fresh profile cannot be in linear units: the axis stays rotary
        // rather than holding rotary values under linear motion.
        mSubSetQuickSetupTable();
        mSubSetVelProfileTable(true);
        selectMotionOptionGuarded(0);
        mSubSelectRotaryTool();
    }
    redrawGraphs();
}

void frmProfile::mSubInitProfileScreen() {
    const int nAxis = axis();
    if (mnFctGetNumberOfMotionSegments(nAxis) == 0) mSubInitVelocityProfile(nAxis);
    mSubSetVelProfileTable(false);
    // Both graphs are drawn by the steps of every activation, which follow the first fill at
    // once and calculate the axis first; drawn here too, they would be drawn twice.
    if (mnFctGetNumberOfMotionSegments(nAxis) > 0) mSubWriteCalculatedSegments();
    if (!mbFctGetQuickSetupDefined(nAxis)) {
        mSubInitQuickSetup(nAxis, true);
        // A new Quick Setup comes in rotary units; on a linear axis it takes linear ones, or
        // Submit would write rotary values into a linear profile.
        double factor = 0;
        int factorUnit = 0;
        if (mnFctGetMotionMode(nAxis) == kLinearMotion &&
            mbFctGetLinearFactor(nAxis, factor, factorUnit, false)) {
            mSubSetMotionMode(nAxis, kRotaryMotion);
            mSubConvertQuickSetupUnits(nAxis);
            mSubSetMotionMode(nAxis, kLinearMotion);
        }
    }
    const int mode = mnFctGetQuickSetupMode(nAxis);
    if (mode == kTriangular || mode == kTrapezoidal) cboProfileMode->setCurrentIndex(mode);
    mSubSetQuickSetupTable();
    mbFctCalculateQuickSetup(false);
}

void frmProfile::mSubUpdateScreenToUnitClass() {
    if (optMotionMode[1]->isChecked()) {
        mSubSetQuickSetupTable();
        mSubSetVelProfileTable(true);
        mbFctCalculateQuickSetup(false);
        mSubDisplayTorqueGraph(true);
        mSubDisplayVelocityGraph(true);
    } else {
        mSubDisplayTorqueGraph(true);
    }
}

void frmProfile::mSubUpdateToUnitSystem() { mSubUpdateScreenToUnitClass(); }

// --- Cells ----------------------------------------------------------------------------------

void frmProfile::setCell(EntryGrid& grid, int row, int column, const QString& text) {
    QTableWidgetItem* cell = grid.item(row, column);
    if (cell == nullptr) {
        cell = new QTableWidgetItem;
        grid.setItem(row, column, cell);
    }
    cell->setText(text);
}

QString frmProfile::cellText(const EntryGrid& grid, int row, int column) const {
    const QTableWidgetItem* cell = grid.item(row, column);
    return cell ? cell->text() : QString();
}

#include "moc_frmProfile.cpp"
