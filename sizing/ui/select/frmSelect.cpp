#include "sizing/ui/select/frmSelect.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "common/ClsMessageSystem.h"
#include "common/basCatalogLists.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/basSystemDatabase.h"
#include "common/basUserCatalogLists.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "platform/Seams.h"
#include "sizing/catalog/basApplyMotor.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basMotorComparison.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/foundation/basVBHTML.h"
#include "sizing/select/MotorSearch.h"
#include "sizing/select/basCompareMotor.h"
#include "sizing/select/basResultOrders.h"
#include "sizing/ui/frame/MainWindowServices.h"
#include "sizing/ui/frame/basScreenControl.h"

namespace {

const QColor kOptimumColour(204, 255, 153);
const QColor kSelectedColour(204, 200, 153);
const QColor kShadedRow(225, 225, 225);
const QColor kFocusedRow(224, 224, 224);
constexpr int kMinimumListRows = 23;

// The captions of a header format ("^#|<Manufacturer"): the texts between the bars without
// their alignment marks.
QStringList headerCaptions(int number) {
    QStringList captions = QString::fromStdString(msFctResText(number)).split('|');
    for (QString& caption : captions)
        if (caption.startsWith('^') || caption.startsWith('<') || caption.startsWith('>'))
            caption.remove(0, 1);
    return captions;
}

QColor limitColour(LimitColour colour) {
    switch (colour) {
        case LimitColour::Green:
            return {0, 128, 0};
        case LimitColour::Olive:
            return {128, 128, 0};
        case LimitColour::Red:
            return {255, 0, 0};
        default:
            return Qt::black;
    }
}

// The check or cross a curve row shows.
QPixmap curvePicture(bool passed) {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(passed ? QColor(0, 128, 0) : QColor(255, 0, 0), 2.5));
    if (passed) {
        painter.drawPolyline(QPolygonF({{3, 8.5}, {6.5, 12}, {13, 4}}));
    } else {
        painter.drawLine(4, 4, 12, 12);
        painter.drawLine(12, 4, 4, 12);
    }
    return picture;
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void setBackground(QWidget* widget, const QColor& colour) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

QTableWidgetItem* textItem(const std::string& value) {
    auto* item = new QTableWidgetItem(QString::fromStdString(value));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QTableWidgetItem* checkItem(const std::string& value, bool checked) {
    auto* item = new QTableWidgetItem(QString::fromStdString(" " + value));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

bool isChecked(const QTableWidgetItem* item) {
    return item && (item->flags() & Qt::ItemIsUserCheckable) && item->checkState() == Qt::Checked;
}

// Only one search runs at a time in the whole program: the catalog search refuses a second.
bool searchActive = false;

class SearchActive {
  public:
    SearchActive() { searchActive = true; }
    ~SearchActive() { searchActive = false; }
    SearchActive(const SearchActive&) = delete;
    SearchActive& operator=(const SearchActive&) = delete;
};

void showWarning(int textNumber, int code, const std::string& extra = {}) {
    Message message;
    message.level = platform::kLevelWarning;
    message.textNumber = textNumber;
    message.extraText = extra;
    message.code = code;
    showMessage(message);
}

}  // namespace

frmSelect::frmSelect(QWidget* parent) : AxisWindow(AxisWindowKind::Select, 329, parent) {
    setObjectName("frmSelect");
    setWindowIcon(QApplication::windowIcon());
    auto* layout = new QVBoxLayout(this);
    tabMain = new QTabWidget;
    tabMain->setObjectName("tabMain");
    auto* selection = new QWidget;
    selection->setObjectName("vseTabMain_0");
    auto* access = new QWidget;
    access->setObjectName("vseTabMain_1");
    buildSelectionPage(selection);
    buildAccessPage(access);
    tabMain->addTab(selection, QString());
    tabMain->addTab(access, QString());
    layout->addWidget(tabMain, 1);
    buildToolBar();
    layout->addWidget(ActiveBar1);

    mSubSetBottomToolState(3);
    mSubSetSelectColors();
    mSubSetSelectCaptions();
    mSubSetBottomToolState(3);
    clearFoundMotors(foundMotors_);
    if (gbCustomization) {
        tabMain->tabBar()->hide();
        for (QRadioButton* option : optShowMode) option->hide();
        lblMotorTechnologies->show();
        cboMotorTechnologies->show();
    }
    chkBrake[1]->setVisible(gbHoldingBrake);

    connect(tabMain, &QTabWidget::currentChanged, this, &frmSelect::onTabChanged);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WidgetWithChildrenShortcut);
    connect(help, &QShortcut::activated, this, [this] { onToolClicked("vseToolHelp"); });
    setMinimumSize(px(11940), px(7725));
}

void frmSelect::buildSelectionPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    lblMotor = new QLabel;
    lblMotor->setObjectName("lblMotor");
    QFont bold = lblMotor->font();
    bold.setBold(true);
    lblMotor->setFont(bold);
    lblMotor->setMinimumWidth(px(2505));
    layout->addWidget(lblMotor, 0, Qt::AlignLeft);

    for (int i = 0; i < 11; ++i) {
        vseLabel[static_cast<std::size_t>(i)] = new QLabel;
        vseLabel[static_cast<std::size_t>(i)]->setObjectName(QString("vseLabel_%1").arg(i));
    }
    for (int i = 0; i < 14; ++i) {
        auto* cell = new QLabel;
        cell->setObjectName(QString("lblData_%1").arg(i));
        cell->setAlignment(Qt::AlignCenter);
        if (i < 12) {
            cell->setFrameShape(QFrame::Box);
            setBackground(cell, Qt::white);
            cell->setMinimumSize(px(2250), px(285));
        }
        lblData[static_cast<std::size_t>(i)] = cell;
    }
    auto* grid = new QGridLayout;
    // Column headers, then three rows of required / available / percentage.
    for (int c = 0; c < 3; ++c)
        grid->addWidget(vseLabel[static_cast<std::size_t>(3 + c)], 0, 1 + c, Qt::AlignCenter);
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(vseLabel[static_cast<std::size_t>(r)], 1 + r, 0);
        for (int c = 0; c < 3; ++c)
            grid->addWidget(lblData[static_cast<std::size_t>(r + 3 * c)], 1 + r, 1 + c);
    }
    // The inertia row with the two curve rows beside it.
    for (int i = 0; i < 2; ++i) {
        auto* row = new QHBoxLayout;
        row->addWidget(vseLabel[static_cast<std::size_t>(9 + i)], 1);
        QLabel* box = lblData[static_cast<std::size_t>(12 + i)];
        box->setFrameShape(QFrame::Box);
        box->setFixedSize(px(345), px(285));
        auto* icon = new QLabel(box);
        icon->setObjectName(QString("imgResult_%1").arg(i));
        icon->setAlignment(Qt::AlignCenter);
        auto* boxLayout = new QHBoxLayout(box);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        boxLayout->addWidget(icon);
        imgResult[static_cast<std::size_t>(i)] = icon;
        row->addWidget(box);
        grid->addLayout(row, 4 + i, 0);
    }
    grid->addWidget(vseLabel[7], 4, 1, Qt::AlignCenter);
    grid->addWidget(vseLabel[6], 4, 2, Qt::AlignCenter);
    grid->addWidget(vseLabel[8], 4, 3, Qt::AlignCenter);
    grid->addWidget(lblData[10], 5, 1);
    grid->addWidget(lblData[9], 5, 2);
    grid->addWidget(lblData[11], 5, 3);
    layout->addLayout(grid);

    vseTable_2 = new QGroupBox;
    vseTable_2->setObjectName("vseTable_2");
    auto* panel = new QVBoxLayout(vseTable_2);
    auto* top = new QHBoxLayout;
    imgMenu = new QToolButton;
    imgMenu->setObjectName("imgMenu");
    imgMenu->setArrowType(Qt::DownArrow);
    imgMenu->setAutoRaise(true);
    top->addWidget(imgMenu);
    for (int i = 0; i < 2; ++i) {
        optShowMode[static_cast<std::size_t>(i)] = new QRadioButton;
        optShowMode[static_cast<std::size_t>(i)]->setObjectName(QString("optShowMode_%1").arg(i));
        top->addWidget(optShowMode[static_cast<std::size_t>(i)]);
    }
    optShowMode[1]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        chkBrake[static_cast<std::size_t>(i)] = new QCheckBox;
        chkBrake[static_cast<std::size_t>(i)]->setObjectName(QString("chkBrake_%1").arg(i));
        connect(chkBrake[static_cast<std::size_t>(i)], &QCheckBox::clicked, this,
                [this, i] { onBrakeClicked(i); });
    }
    top->addStretch(1);
    top->addWidget(chkBrake[1]);
    panel->addLayout(top);

    vsfMotorList = new QTableWidget(0, 6);
    vsfMotorList->setObjectName("vsfMotorList");
    vsfMotorList->verticalHeader()->hide();
    vsfMotorList->setSelectionBehavior(QAbstractItemView::SelectRows);
    vsfMotorList->setSelectionMode(QAbstractItemView::SingleSelection);
    vsfMotorList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vsfMotorList->setContextMenuPolicy(Qt::CustomContextMenu);
    vsfMotorList->setMinimumHeight(px(2880));
    vsfMotorList->setWordWrap(false);
    vsfMotorList->verticalHeader()->setDefaultSectionSize(px(270));
    panel->addWidget(vsfMotorList, 1);

    auto* bottom = new QHBoxLayout;
    cboVoltage = new QComboBox;
    cboVoltage->setObjectName("cboVoltage");
    cboVoltage->hide();
    bottom->addWidget(cboVoltage);
    bottom->addStretch(1);
    lblMotorTechnologies = new QLabel;
    lblMotorTechnologies->setObjectName("lblMotorTechnologies");
    lblMotorTechnologies->setText("Motor Technologies");
    lblMotorTechnologies->hide();
    bottom->addWidget(lblMotorTechnologies);
    cboMotorTechnologies = new QComboBox;
    cboMotorTechnologies->setObjectName("cboMotorTechnologies");
    cboMotorTechnologies->setMinimumWidth(px(2235));
    cboMotorTechnologies->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cboMotorTechnologies->hide();
    bottom->addWidget(cboMotorTechnologies);
    panel->addLayout(bottom);
    layout->addWidget(vseTable_2, 1);

    vsfMotorList->installEventFilter(this);
    setHighlightColour(kFocusedRow);
    connect(vsfMotorList, &QTableWidget::currentCellChanged, this, [this](int row, int, int old) {
        if (row == old || listClearing_ || firstActivation_) return;
        mSubUpdateReqOverviewTable();
    });
    connect(vsfMotorList, &QTableWidget::cellDoubleClicked, this,
            [this] { mSubExecuteCommand(0); });
    connect(vsfMotorList, &QWidget::customContextMenuRequested, this, &frmSelect::showListMenu);
    connect(imgMenu, &QToolButton::clicked, this, &frmSelect::showListMenu);
}

void frmSelect::buildAccessPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    vseTable_5 = new QGroupBox;
    vseTable_5->setObjectName("vseTable_5");
    auto* types = new QVBoxLayout(vseTable_5);
    vsfMotorTypes = new QTableWidget(5, 2);
    vsfMotorTypes->setObjectName("vsfMotorTypes");
    vsfMotorTypes->horizontalHeader()->hide();
    vsfMotorTypes->verticalHeader()->hide();
    vsfMotorTypes->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    vsfMotorTypes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vsfMotorTypes->setMinimumSize(px(4620), px(1365));
    vsfMotorTypes->verticalHeader()->setDefaultSectionSize(px(270));
    types->addWidget(vsfMotorTypes);
    top->addWidget(vseTable_5, 1);

    vseTable_3 = new QGroupBox;
    vseTable_3->setObjectName("vseTable_3");
    auto* options = new QGridLayout(vseTable_3);
    for (int i = 0; i < 2; ++i) {
        lblOptions[static_cast<std::size_t>(i)] = new QLabel("-");
        lblOptions[static_cast<std::size_t>(i)]->setObjectName(QString("lblOptions_%1").arg(i));
    }
    lblOptions[1]->hide();
    options->addWidget(lblOptions[0], 0, 0);
    options->addWidget(chkBrake[0], 0, 1);
    options->addWidget(lblOptions[1], 1, 0);
    options->setRowStretch(2, 1);
    top->addWidget(vseTable_3, 1);
    layout->addLayout(top);

    vseTable_4 = new QGroupBox;
    vseTable_4->setObjectName("vseTable_4");
    auto* makers = new QVBoxLayout(vseTable_4);
    vsfManufacturers = new QTableWidget(0, 3);
    vsfManufacturers->setObjectName("vsfManufacturers");
    vsfManufacturers->verticalHeader()->hide();
    vsfManufacturers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vsfManufacturers->setSelectionMode(QAbstractItemView::SingleSelection);
    vsfManufacturers->horizontalHeader()->setStretchLastSection(true);
    vsfManufacturers->setMinimumHeight(px(3000));
    vsfManufacturers->setWordWrap(false);
    vsfManufacturers->verticalHeader()->setDefaultSectionSize(px(270));
    makers->addWidget(vsfManufacturers);
    layout->addWidget(vseTable_4, 1);

    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton;
        button->setObjectName(QString("cmdCommand_%1").arg(i));
        button->setMinimumSize(px(1635), px(390));
        buttons->addWidget(button);
        cmdCommand[static_cast<std::size_t>(i)] = button;
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);

    connect(cmdCommand[0], &QPushButton::clicked, this, [this] { mSubExecuteCommand(4); });
    connect(cmdCommand[1], &QPushButton::clicked, this, [this] { mSubExecuteCommand(5); });
    connect(vsfManufacturers, &QTableWidget::itemChanged, this,
            &frmSelect::onManufacturerItemChanged);
    connect(vsfMotorTypes, &QTableWidget::itemChanged, this, &frmSelect::onMotorTypeItemChanged);
}

void frmSelect::buildToolBar() {
    ActiveBar1 = new QToolBar;
    ActiveBar1->setObjectName("ActiveBar1");
    ActiveBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const char* name :
         {"vseToolSelect", "vseToolAutoSelect", "vseToolCalculate", "vseToolSafetyFactors",
          "vseAccessCatalog", "vseSelectedMotor", "vseToolHelp"}) {
        QAction* action = ActiveBar1->addAction(QString());
        action->setObjectName(name);
        const QString tool = name;
        connect(action, &QAction::triggered, this, [this, tool] { onToolClicked(tool); });
    }
    for (const char* name : {"vseAccessCatalog", "vseSelectedMotor"})
        ActiveBar1->findChild<QAction*>(name)->setCheckable(true);
    MnuBand1 = new QMenu(this);
    MnuBand1->setObjectName("MnuBand1");
    for (const char* name :
         {"OptimumMotor", "SelectedMotor", "SortRating", "SortTorque", "SortManufacturer"}) {
        QAction* action = MnuBand1->addAction(QString());
        action->setObjectName(name);
        const QString tool = name;
        connect(action, &QAction::triggered, this, [this, tool] { onToolClicked(tool); });
    }
    for (const char* name : {"SortRating", "SortTorque", "SortManufacturer"})
        MnuBand1->findChild<QAction*>(name)->setCheckable(true);
}

void frmSelect::mSubSetSelectCaptions() {
    const QStringList tabs = uiText(332).split('|');
    for (int i = 0; i < tabs.size() && i < 2; ++i) tabMain->setTabText(i, tabs[i]);
    const int labels[11] = {333, 334, 335, 336, 337, 338, 339, 340, 341, 425, 426};
    for (int i = 0; i < 11; ++i) {
        const bool blank = i <= 2 || i >= 9;
        vseLabel[static_cast<std::size_t>(i)]->setText((blank ? " " : "") + uiText(labels[i]));
    }
    cmdCommand[0]->setText(uiText(357));
    cmdCommand[1]->setText(uiText(380));
    optShowMode[0]->setText(uiText(344));
    optShowMode[1]->setText(uiText(345));
    vseTable_3->setTitle(uiText(112));
    // The title keeps its doubled ampersand, which shows as one.
    vseTable_4->setTitle(uiText(347));
    vseTable_5->setTitle(uiText(348));
    lblOptions[0]->setText(uiText(366));
    lblOptions[1]->setText(uiText(219));
    chkBrake[1]->setText(uiText(366));
    imgMenu->setToolTip("Click here for more options...");
    const std::pair<const char*, int> tools[] = {
        {"vseToolSelect", 342},        {"vseToolAutoSelect", 343}, {"vseToolCalculate", 381},
        {"vseToolSafetyFactors", 312}, {"vseAccessCatalog", 331},  {"vseSelectedMotor", 330},
        {"vseToolHelp", 453},          {"OptimumMotor", 554},      {"SelectedMotor", 442},
        {"SortRating", 443},           {"SortTorque", 444},        {"SortManufacturer", 445}};
    for (const auto& [name, number] : tools) {
        QAction* action = ActiveBar1->findChild<QAction*>(name);
        if (!action) action = MnuBand1->findChild<QAction*>(name);
        if (action) action->setText(uiText(number));
    }
}

void frmSelect::mSubSetSelectColors() {
    if (!mbFctUseGreyScheme()) return;
    setBackground(this, kGreyWindow);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             optShowMode[0], optShowMode[1], ActiveBar1, vseTable_2, vseTable_4, vseTable_3,
             tabMain->widget(0), tabMain->widget(1), chkBrake[0], chkBrake[1]})
        setBackground(widget, kGreyButton);
    for (QLabel* label : vseLabel) setBackground(label, kGreyButton);
    setBackground(lblData[12], kGreyWindow);
    setBackground(lblData[13], kGreyWindow);
}

// ---- activation -------------------------------------------------------------------------

void frmSelect::firstActivation() {
    const int axis = slot();
    platform::setMousePointer(platform::kPointerHourglass);
    mSubLoadDefaultAccessMethods(access_, false);
    mSubCollectUserManufacturers();
    mSubCollectUserFamilies();
    mSubInitMotorList();
    mSubFillManufacturerGrid();
    mSubFillMotorTypeGrid();
    mSubFillVoltageCombobox();
    const std::string key = msFctGetMotorProductKey(axis);
    if (key.empty()) {
        showSearchResultView();
        mSubSetViewButtons(1);
    } else {
        // The selected-motor view offers neither Select nor Auto Select: both act on a search,
        // which Access Databases turns to.
        selectedView_ = true;
        mSubSetBottomToolState(2);
        mSubSetBottomToolState(3);
        mSubSetViewButtons(0);
        mSubUpdateMotorLabel(key);
        setCurrentListRow(1);
    }
    if (gbHoldingBrake) {
        const bool brake = mbFctGetBrakeAppliedAtZeroSpeed(axis);
        for (QCheckBox* box : chkBrake) {
            box->setEnabled(true);
            box->setChecked(brake);
        }
    } else {
        mSubSetBrakeAppliedAtZeroSpeed(axis, false);
        for (QCheckBox* box : chkBrake) box->setChecked(false);
    }
    if (gbCustomization) mSubFillMotorTechnologyCombobox();
    platform::setMousePointer(platform::kPointerDefault);
    firstActivation_ = false;
    // The overview of the axis motor, now that the comparison may run.
    if (!key.empty()) mSubUpdateReqOverviewTable();
}

void frmSelect::laterActivation() {
    const int axis = slot();
    mSubUpdateReqOverviewTable();
    if (mbFctAxisHasBrakeElement(axis)) {
        for (QCheckBox* box : chkBrake) box->setEnabled(false);
        mSubSetBrakeAppliedAtZeroSpeed(axis, true);
        return;
    }
    const bool brake = mbFctGetBrakeAppliedAtZeroSpeed(axis);
    for (QCheckBox* box : chkBrake) box->setEnabled(true);
    if (chkBrake[0]->isChecked() != brake) {
        chkBrake[0]->setChecked(brake);
        onBrakeClicked(0);
    }
}

// ---- public methods ---------------------------------------------------------------------

std::vector<SearchTriple> frmSelect::mnFctProvideDatabaseList() const {
    return axisAccessTriples(slot());
}

void frmSelect::mSubFillMotorTechnologyCombobox() {
    cboMotorTechnologies->clear();
    technologyIds_.clear();
    technologyNames_.clear();
    cboMotorTechnologies->addItem(" " + uiText(592));
    for (std::size_t i = 0; i < gaUserFamilies.size(); ++i) {
        const int id = gaUserFamilies[i].MotorTypeID;
        const std::string name = msFctMotorTypeName(id);
        if (std::find(technologyNames_.begin(), technologyNames_.end(), name) !=
            technologyNames_.end())
            continue;
        cboMotorTechnologies->addItem(QString::fromStdString(name));
        technologyIds_.push_back(id);
        technologyNames_.push_back(name);
    }
    cboMotorTechnologies->model()->sort(0);
    cboMotorTechnologies->setCurrentIndex(0);
}

bool frmSelect::mbFctMatchesMotorTechnology(const std::string& sFamily) const {
    if (cboMotorTechnologies->currentIndex() <= 0) return true;
    const std::string chosen = cboMotorTechnologies->currentText().toStdString();
    int id = 0;
    for (std::size_t i = 0; i < technologyNames_.size(); ++i)
        if (technologyNames_[i] == chosen) id = technologyIds_[i];
    for (std::size_t i = 0; i < gaUserFamilies.size(); ++i)
        if (gaUserFamilies[i].MotorTypeID == id && gaUserFamilies[i].ProductFamily == sFamily)
            return true;
    return false;
}

void frmSelect::mSubSetBrakeOption(int nBrakeValue) {
    brakeGuard_ = true;
    for (QCheckBox* box : chkBrake) box->setChecked(nBrakeValue != 0);
    brakeGuard_ = false;
}

void frmSelect::axisChanged(int nAxisID, AxisChange change) {
    if (change == AxisChange::BrakeOption)
        mSubSetBrakeOption(mbFctGetBrakeAppliedAtZeroSpeed(nAxisID) ? 1 : 0);
    if (change == AxisChange::SafetyFactors) refreshRequirementOverview();
}

void frmSelect::mSubUpdateAccessMethods(int nCallingAxis) {
    if (slot() == nCallingAxis) return;
    mSubUpdateAccessMethodsScreen(true);
}

void frmSelect::mSubUpdateAccessMethodsScreen(bool bUpdateMotorTypes) {
    // A window not activated yet loads both lists and fills its grids at its first activation.
    if (firstActivation_) return;
    mSubLoadDefaultAccessMethods(access_, !bUpdateMotorTypes);
    mSubCollectUserManufacturers();
    mSubCollectUserFamilies();
    if (bUpdateMotorTypes) mSubFillMotorTypeGrid();
    mSubFillManufacturerGrid();
}

void frmSelect::mSubUpdateMotorLabel(const std::string& sMotorLabel) {
    if (selectedView_) lblMotor->setText(QString::fromStdString(sMotorLabel));
}

void frmSelect::refreshRequirementOverview() { mSubUpdateReqOverviewTable(); }

void frmSelect::mSubUpdateToUnitSystem() { mSubUpdateReqOverviewTable(); }

void frmSelect::mSubUpdateSelectedMotor() {
    showSelectedMotorView();
    // An axis without a motor has sent the window on to the search results: the view buttons
    // show the view it is in.
    mSubSetViewButtons(selectedView_ ? 0 : 1);
    vseTable_2->setTitle(QString());
}

// ---- requirement overview ---------------------------------------------------------------

void frmSelect::mSubUpdateReqOverviewTable() {
    const int axis = slot();
    // A search in progress holds its candidate motors in the axis; the overview is drawn when it
    // ends.
    if (searchActive || mbFctSearchRunning()) return;
    const int n = foundMotorCount(foundMotors_);
    const int row = currentListRow();
    const bool dataRow = row >= 1 && row <= n;
    if (mbFctNoMotorDefined(axis)) mSubSetBottomToolState(4);
    if (!selectedView_ && dataRow) {
        const int k = mnFctRecordAtPosition(foundMotors_, sortView_, row - 1);
        if (k >= 0) {
            const tFoundMotor& found = foundMotors_[static_cast<std::size_t>(k)];
            writeOverview(requirementOverview(axis, &found, brakeWanted(), n < 1),
                          found.ProductKey);
            emit redrawn();
            return;
        }
    }
    if (selectedView_ && !mbFctNoMotorDefined(axis) && row == 1 && !firstActivation_) {
        const MotorComparison c = judgeAxisMotor(axis);
        writeOverview(selectedMotorOverview(axis, c, brakeWanted()), msFctGetMotorProductKey(axis));
        writeCompareRow(c);
        emit redrawn();
        return;
    }
    writeOverview(requirementOverview(axis, nullptr, brakeWanted(), n < 1), "");
    if (selectedView_ && mbFctNoMotorDefined(axis) && row == 1) {
        showSearchResultView();
        mSubInitMotorList();
        mSubSetViewButtons(1);
        mSubSetBottomToolState(4);
        mSubSetBottomToolState(1);
        mSubSetBottomToolState(2);
        vseTable_2->setTitle(QString());
    }
    emit redrawn();
}

void frmSelect::writeOverview(const RequirementOverview& o, const std::string& motorName) {
    lblMotor->setText(QString::fromStdString(motorName));
    for (std::size_t i = 0; i < 12; ++i) lblData[i]->setText(QString::fromStdString(o.texts[i]));
    setTextColour(lblData[6], limitColour(o.speedColour));
    setTextColour(lblData[7], limitColour(o.ratedTorqueColour));
    setTextColour(lblData[8], limitColour(o.accelerationTorqueColour));
    setTextColour(lblData[11], limitColour(o.ratioColour));
    const CurveMark marks[2] = {o.continuousCurve, o.peakCurve};
    for (std::size_t i = 0; i < 2; ++i) {
        QLabel* box = lblData[12 + i];
        if (marks[i] == CurveMark::None) {
            setBackground(box,
                          mbFctUseGreyScheme() ? kGreyWindow : palette().color(QPalette::Window));
            imgResult[i]->clear();
        } else {
            setBackground(box, Qt::white);
            imgResult[i]->setPixmap(curvePicture(marks[i] == CurveMark::Passed));
        }
    }
}

void frmSelect::writeCompareRow(const MotorComparison& c) {
    if (vsfMotorList->rowCount() < 1) return;
    listClearing_ = true;
    const std::string cells[5] = {c.resultText, c.manufacturer, c.productKey, c.drive,
                                  c.ratingText};
    for (int col = 1; col <= 5; ++col) vsfMotorList->setItem(0, col, textItem(cells[col - 1]));
    vsfMotorList->item(0, 1)->setTextAlignment(Qt::AlignCenter);
    listClearing_ = false;
}

MotorComparison frmSelect::judgeAxisMotor(int nAxisID) {
    mSubSetStatusText(msFctResText(374));
    const MotorComparison c =
        compareSelectedMotor(nAxisID, mnFctProvideDatabaseList(), brakeWanted(), searchReferences_);
    mSubSetStatusText("");
    comparedMotor_ = c.compared;
    if (c.catalogRead == ReadStatus::Unreadable) showWarning(546, 2018);
    return c;
}

// ---- commands ---------------------------------------------------------------------------

void frmSelect::onToolClicked(const QString& sTool) {
    if (sTool == "vseToolSelect") return mSubExecuteCommand(0);
    if (sTool == "vseToolAutoSelect") return mSubExecuteCommand(1);
    if (sTool == "vseToolCalculate") return mSubExecuteCommand(2);
    if (sTool == "vseToolSafetyFactors") return mSubExecuteCommand(3);
    if (sTool == "vseAccessCatalog") {
        showSearchResultView();
        mSubSetViewButtons(1);
        clearFoundMotors(foundMotors_);
        return;
    }
    if (sTool == "vseSelectedMotor") return mSubUpdateSelectedMotor();
    if (sTool == "vseToolHelp")
        return mSubShowHelpTopic(tabMain->currentIndex() == 0 ? "Motor_Selection.htm"
                                                              : "Selection Methods.htm");
    if (sTool == "OptimumMotor") return jumpToMotor(optimumMotor_);
    if (sTool == "SelectedMotor") return jumpToMotor(selectedMotor_);
    if (sTool == "SortRating") return sortList(kSortByRating);
    if (sTool == "SortTorque") return sortList(kSortByTorque);
    if (sTool == "SortManufacturer") return sortList(kSortByManufacturer);
}

void frmSelect::mSubExecuteCommand(int nCommand) {
    // While a search runs, commands that would change the axis motor or the list wait for it.
    if (nCommand <= 2 && (searchActive || mbFctSearchRunning())) {
        QApplication::beep();
        return;
    }
    switch (nCommand) {
        case 0:
            return selectMotor();
        case 1:
            return autoSelect();
        case 2:
            return calculate();
        case 3:
            return mSubShowOptionsDialog(1);
        case 4:
            return setAsDefault();
        case 5:
            return setDatabases();
        default:
            return;
    }
}

void frmSelect::selectMotor() {
    if (selectedView_) return;
    const int n = foundMotorCount(foundMotors_);
    const int row = currentListRow();
    if (row < 1 || n < 1 || row > n) {
        QApplication::beep();
        return;
    }
    if (recordIndexValid(selectedMotor_) && selectedMotor_ != optimumMotor_) {
        const int position = recordPosition(foundMotors_, sortView_, selectedMotor_);
        if (position >= 0) colourRow(position + 1, vsfMotorList->palette().color(QPalette::Base));
    }
    const int k = mnFctRecordAtPosition(foundMotors_, sortView_, row - 1);
    if (k < 0) return;
    selectedMotor_ = k;
    const tFoundMotor& record = foundMotors_[static_cast<std::size_t>(k)];
    const int axis = slot();
    mSubApplyMotorToAxis(axis, record, brakeWanted());
    mSubUpdateMotorLabel(record.ProductKey);
    takeOverIntoDesignWindow();
    const std::string warning = msFctSelectWarning(axis, record);
    if (!warning.empty()) showWarning(0, 2017, warning);
    mSubUpdateReqOverviewTable();
    mSubHighlightMotorRows();
    vsfMotorList->setFocus();
    mSubSetBottomToolState(5);
}

void frmSelect::autoSelect() {
    if (mbFctAccessMethodsMissing()) return;
    const SearchEnd end = mSubSearchMotors(true);
    // After a failed axis check nothing is taken over: the axis keeps its motor.
    if (end == SearchEnd::AxisCheckFailed) return;
    const int axis = slot();
    if (!recordIndexValid(optimumMotor_)) {
        // A catalog that could not be read may hold the axis motor, or a motor that matches:
        // the axis keeps its motor until every catalog can be looked at.
        if (end == SearchEnd::CatalogsUnread) return;
        mSubClearMotorData(axis);
        takeOverIntoDesignWindow();
        mSubSetBottomToolState(foundMotorCount(foundMotors_) < 1 ? 2 : 0);
        mSubSetBottomToolState(4);
        // The overview showed the motor the axis no longer has: it shows the first row's now.
        setCurrentListRow(1);
        mSubUpdateReqOverviewTable();
        return;
    }
    const tFoundMotor& optimum = foundMotors_[static_cast<std::size_t>(optimumMotor_)];
    mSubUpdateMotorLabel(optimum.ProductKey);
    mSubApplyMotorToAxis(axis, optimum, brakeWanted());
    takeOverIntoDesignWindow();
    mSubSetBottomToolState(0);
    mSubSetBottomToolState(5);
}

void frmSelect::calculate() {
    if (selectedView_) {
        mSubInitMotorList();
        setCurrentListRow(1);
        mSubUpdateReqOverviewTable();
        return;
    }
    if (!mbFctAccessMethodsMissing()) mSubSearchMotors(false);
}

void frmSelect::takeOverIntoDesignWindow() {
    notifyAxisChanged(slot(), brakeWanted() ? AxisChange::MotorTakenWithBrake
                                            : AxisChange::MotorTakenWithoutBrake);
}

bool frmSelect::mbFctAccessMethodsMissing() {
    mSubCheckUserDatabases();
    if (gaUserDbNames.empty()) return false;
    mSubReadAccessMethodGrids();
    const bool noMakers = access_.manufacturers.empty();
    const bool noTypes = access_.motorTypes.empty();
    if (!noMakers && !noTypes) return false;
    Message question;
    question.level = platform::kLevelQuery;
    question.buttons = platform::kButtonsYesNoCancel;
    question.textNumber = noMakers && noTypes ? 390 : (noMakers ? 391 : 392);
    question.code = noMakers && noTypes ? 4005 : (noMakers ? 4006 : 4007);
    const int answer = showMessage(question);
    if (answer == platform::kAnswerYes) {
        tabMain->setCurrentIndex(1);
        return true;
    }
    // Cancel stops the command; No runs it with the lists as they are.
    return answer == platform::kAnswerCancel;
}

frmSelect::SearchEnd frmSelect::mSubSearchMotors(bool bTakesOptimum) {
    if (selectedView_) return SearchEnd::Searched;
    const int axis = slot();
    MotorSearchRequest request;
    request.axis = axis;
    for (const SearchTriple& triple : mnFctProvideDatabaseList())
        if (!gbCustomization || mbFctMatchesMotorTechnology(triple.family))
            request.triples.push_back(triple);
    request.matchingOnly = !optShowMode[0]->isChecked();
    request.brake = mbFctAxisHasBrakeElement(axis) ? false : brakeWanted();
    request.voltages = wantedVoltages();

    MotorSearchResult result;
    {
        SearchActive active;
        mSubSetStatusText(msFctResText(374));
        platform::doEvents();
        result = runMotorSearch(request);
    }
    if (result.status == MotorSearchStatus::AxisCheckFailed) {
        showWarning(382, 2015);
        mSubSetBottomToolState(2);
        mSubSetStatusText("");
        return SearchEnd::AxisCheckFailed;
    }
    foundMotors_ = std::move(result.found);
    searchReferences_ = result.references;
    sortView_ = kSortByRating;
    const int row = mnFctFillMotorList(false);
    const int count = foundMotorCount(foundMotors_);
    optimumMotor_ = row == -1 ? -1 : mnFctRecordAtPosition(foundMotors_, sortView_, row - 1);
    selectedMotor_ = optimumMotor_;
    for (const SearchNotice& notice : searchNotices(
             request, result, bTakesOptimum ? recordIndexValid(optimumMotor_) : count > 0))
        showWarning(notice.textNumber, notice.code, notice.files);
    // The optimum's row becomes current, and the overview shows it.
    if (row != -1) {
        vsfMotorList->setCurrentCell(row - 1, 0);
        vsfMotorList->scrollToItem(vsfMotorList->item(row - 1, 0),
                                   QAbstractItemView::EnsureVisible);
    }
    mSubHighlightMotorRows();
    vsfMotorList->setFocus();
    mSubSetBottomToolState(count < 1 ? 2 : 0);
    mSubSetStatusText("");
    const bool everyCatalogRead = unreadCatalogs(request, result, false).empty() &&
                                  unreadCatalogs(request, result, true).empty();
    return everyCatalogRead ? SearchEnd::Searched : SearchEnd::CatalogsUnread;
}

void frmSelect::setAsDefault() {
    mSubReadAccessMethodGrids();
    mSubStoreDefaultAccessMethods(access_);
    vsfManufacturers->setCurrentCell(-1, -1);
    mSubCopyDefaultsToAllAxes();
}

void frmSelect::setDatabases() {
    mSubShowDatabaseDialog();
    mSubFillVoltageCombobox();
}

void frmSelect::mSubCopyDefaultsToAllAxes() {
    std::vector<frmSelect*> open;
    for (std::size_t i = 1; i < gaSelectForms.size(); ++i)
        if (i < gaSelectFormClosed.size() && !gaSelectFormClosed[i])
            if (auto* window = qobject_cast<frmSelect*>(gaSelectForms[i].data()))
                open.push_back(window);
    if (open.size() < 2) return;
    Message question;
    question.level = platform::kLevelQuery;
    question.buttons = platform::kButtonsYesNoCancel;
    question.textNumber = 393;
    question.code = 4008;
    if (showMessage(question) != platform::kAnswerYes) return;
    for (frmSelect* window : open) window->mSubUpdateAccessMethods(slot());
}

// ---- views and tools --------------------------------------------------------------------

void frmSelect::showSelectedMotorView() {
    selectedView_ = true;
    mSubSetBottomToolState(2);
    mSubSetBottomToolState(3);
    mSubInitMotorList();
    setCurrentListRow(1);
    mSubUpdateReqOverviewTable();
}

void frmSelect::showSearchResultView() {
    selectedView_ = false;
    mSubSetBottomToolState(1);
    mSubSetBottomToolState(foundMotorCount(foundMotors_) < 1 ? 2 : 0);
}

void frmSelect::mSubSetBottomToolState(int nCode) {
    static const std::pair<const char*, bool> states[] = {
        {"vseToolSelect", true},      {"vseToolAutoSelect", true}, {"vseToolSelect", false},
        {"vseToolAutoSelect", false}, {"vseSelectedMotor", false}, {"vseSelectedMotor", true}};
    if (nCode < 0 || nCode > 5) return;
    if (QAction* tool = ActiveBar1->findChild<QAction*>(states[nCode].first))
        tool->setEnabled(states[nCode].second);
}

void frmSelect::mSubSetViewButtons(int nMode) {
    if (nMode != 0 && nMode != 1) return;
    ActiveBar1->findChild<QAction*>("vseSelectedMotor")->setChecked(nMode == 0);
    ActiveBar1->findChild<QAction*>("vseAccessCatalog")->setChecked(nMode == 1);
}

void frmSelect::mSubSwapToolStates(bool bRestore) {
    static const char* const tools[5] = {"vseToolSelect", "vseToolAutoSelect", "vseToolCalculate",
                                         "vseAccessCatalog", "vseSelectedMotor"};
    for (std::size_t i = 0; i < 5; ++i) {
        QAction* tool = ActiveBar1->findChild<QAction*>(tools[i]);
        if (bRestore) {
            tool->setEnabled(savedToolStates_[i]);
        } else {
            savedToolStates_[i] = tool->isEnabled();
            tool->setEnabled(false);
        }
    }
}

void frmSelect::onTabChanged(int nTab) {
    const int previous = std::exchange(previousTab_, nTab);
    if (previous == 1 && nTab == 0) {
        mSubSwapToolStates(true);
        mSubUpdateReqOverviewTable();
        if (currentListRow() > 1) vsfMotorList->setFocus();
        return;
    }
    mSubSwapToolStates(false);
    vsfManufacturers->setCurrentCell(-1, -1);
}

// ---- motor list -------------------------------------------------------------------------

void frmSelect::mSubInitMotorList() {
    listClearing_ = true;
    vsfMotorList->clearContents();
    vsfMotorList->setRowCount(kMinimumListRows);
    vsfMotorList->setHorizontalHeaderLabels(headerCaptions(351));
    sizeMotorListColumns();
    vsfMotorList->setCurrentCell(-1, -1);
    listClearing_ = false;
}

void frmSelect::sizeMotorListColumns() {
    // The columns share the list's width less the room of a vertical scroll bar, whether the
    // list shows one or not; the Rating column takes what is left, so nothing scrolls sideways.
    const int room = vsfMotorList->width() - 2 * vsfMotorList->frameWidth() -
                     vsfMotorList->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (room <= 0) return;
    const double shares[5] = {0.07, 0.12, 0.30, 0.20, 0.20};
    int used = 0;
    for (int c = 0; c < 5; ++c) {
        const int width = static_cast<int>(room * shares[c] + 0.5);
        vsfMotorList->setColumnWidth(c, width);
        used += width;
    }
    vsfMotorList->setColumnWidth(5, room - used);
}

int frmSelect::mnFctFillMotorList(bool bQuiet) {
    const int n = foundMotorCount(foundMotors_);
    mSubInitMotorList();
    listClearing_ = true;
    vseTable_2->setTitle(QString("%1 ").arg(n) + uiText(365) + "   ");
    vsfMotorList->setRowCount(std::max(n, kMinimumListRows));
    const std::vector<int> order = recordsInViewOrder(foundMotors_, sortView_);
    for (int row = 1; row <= n && !order.empty(); ++row) {
        const int k = order[static_cast<std::size_t>(row - 1)];
        if (k < 0) continue;
        const tFoundMotor& r = foundMotors_[static_cast<std::size_t>(k)];
        const std::string cells[6] = {std::to_string(row),
                                      msFctFoundMotorResult(r),
                                      r.Manufacturer,
                                      r.ProductKey,
                                      r.Drive,
                                      msFctFormatValue(r.Rating)};
        for (int c = 0; c < 6; ++c) {
            QTableWidgetItem* item = textItem(cells[c]);
            if (c <= 1) item->setTextAlignment(Qt::AlignCenter);
            vsfMotorList->setItem(row - 1, c, item);
        }
    }
    listClearing_ = false;
    const ListOptimum optimum = listOptimum(foundMotors_, sortView_);
    if (optimum.fallback && !bQuiet) {
        // No motor qualifies: the first row's motor is analysed in the axis to tell why, and the
        // axis gets its own motor back.
        const int k = mnFctRecordAtPosition(foundMotors_, sortView_, 0);
        if (k >= 0) {
            const int axis = slot();
            tMotorBlock backup;
            mSubSaveMotorData(axis, backup);
            mSubApplyMotorToAxis(axis, foundMotors_[static_cast<std::size_t>(k)], brakeWanted());
            std::string analysis;
            mnFctAnalyzeMotor(axis, analysis, 0, false, 1);
            mSubRestoreMotorData(axis, backup);
            showWarning(0, 2017, analysis);
        }
    }
    return optimum.row;
}

bool frmSelect::eventFilter(QObject* watched, QEvent* event) {
    if (watched == vsfMotorList && event->type() == QEvent::Resize) sizeMotorListColumns();
    if (watched == vsfMotorList && event->type() == QEvent::FocusIn)
        setHighlightColour(kFocusedRow);
    if (watched == vsfMotorList && event->type() == QEvent::FocusOut) {
        // Without the focus the highlighted row shows its own list colour.
        const int position = currentListRow() - 1;
        const auto positionOf = [this](int index) {
            return recordIndexValid(index) ? recordPosition(foundMotors_, sortView_, index) : -1;
        };
        if (position >= 0 && position == positionOf(optimumMotor_))
            setHighlightColour(kOptimumColour);
        else if (position >= 0 && position == positionOf(selectedMotor_))
            setHighlightColour(kSelectedColour);
        else
            setHighlightColour(vsfMotorList->palette().color(QPalette::Base));
    }
    return AxisWindow::eventFilter(watched, event);
}

void frmSelect::setHighlightColour(const QColor& colour) {
    QPalette palette = vsfMotorList->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, colour);
        palette.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    vsfMotorList->setPalette(palette);
}

bool frmSelect::recordIndexValid(int nIndex) const {
    return nIndex >= 0 && nIndex < foundMotorCount(foundMotors_);
}

void frmSelect::colourRow(int nRow, const QColor& colour) {
    if (nRow < 1 || nRow > vsfMotorList->rowCount()) return;
    listClearing_ = true;
    for (int c = 0; c < vsfMotorList->columnCount(); ++c) {
        QTableWidgetItem* item = vsfMotorList->item(nRow - 1, c);
        if (!item) {
            item = textItem("");
            vsfMotorList->setItem(nRow - 1, c, item);
        }
        item->setBackground(colour);
    }
    listClearing_ = false;
}

void frmSelect::mSubHighlightMotorRows() {
    const int optimum = recordIndexValid(optimumMotor_)
                            ? recordPosition(foundMotors_, sortView_, optimumMotor_)
                            : -1;
    const int selected = recordIndexValid(selectedMotor_)
                             ? recordPosition(foundMotors_, sortView_, selectedMotor_)
                             : -1;
    if (selected != -1 && selected != optimum) colourRow(selected + 1, kSelectedColour);
    if (optimum != -1) colourRow(optimum + 1, kOptimumColour);
}

void frmSelect::jumpToMotor(int nIndex) {
    if (!recordIndexValid(nIndex)) return;
    const int position = recordPosition(foundMotors_, sortView_, nIndex);
    if (position < 0) return;
    vsfMotorList->scrollToItem(vsfMotorList->item(position, 0), QAbstractItemView::PositionAtTop);
    vsfMotorList->setCurrentCell(position, 0);
}

void frmSelect::sortList(int nView) {
    if (!recordIndexValid(selectedMotor_)) return;
    platform::setMousePointer(platform::kPointerHourglass);
    if (nView == kSortByRating) mSubOrderByRating(foundMotors_);
    if (nView == kSortByTorque) mSubOrderByTorque(foundMotors_);
    if (nView == kSortByManufacturer) mSubOrderByManufacturer(foundMotors_);
    sortView_ = nView;
    // A sort only reorders the list: the axis motor, the optimum and the selected motor stay.
    if (mnFctFillMotorList(true) != -1) {
        vsfMotorList->scrollToTop();
        vsfMotorList->setCurrentCell(0, 0);
    }
    mSubHighlightMotorRows();
    platform::setMousePointer(platform::kPointerDefault);
}

void frmSelect::showListMenu() {
    const char* views[3] = {"SortManufacturer", "SortRating", "SortTorque"};
    for (int v = 0; v < 3; ++v) MnuBand1->findChild<QAction*>(views[v])->setChecked(v == sortView_);
    MnuBand1->popup(QCursor::pos());
}

int frmSelect::currentListRow() const { return vsfMotorList->currentRow() + 1; }

void frmSelect::setCurrentListRow(int nRow) {
    listClearing_ = true;
    if (nRow >= 1 && nRow <= vsfMotorList->rowCount()) {
        vsfMotorList->setCurrentCell(nRow - 1, 0);
        vsfMotorList->scrollToTop();
    } else {
        vsfMotorList->setCurrentCell(-1, -1);
    }
    listClearing_ = false;
}

// ---- access methods ---------------------------------------------------------------------

void frmSelect::mSubFillMotorTypeGrid() {
    gridFilling_ = true;
    vsfMotorTypes->clearContents();
    for (const MotorTypeCell& cell : accessMotorTypeCells()) {
        const bool checked =
            std::find(access_.motorTypes.begin(), access_.motorTypes.end(),
                      std::to_string(cell.motorTypeID)) != access_.motorTypes.end();
        QTableWidgetItem* item = checkItem(msFctResText(cell.textNumber), checked);
        item->setData(Qt::UserRole, cell.motorTypeID);
        vsfMotorTypes->setItem(cell.row, cell.column, item);
    }
    vsfMotorTypes->setItem(4, 1, textItem(""));
    vsfMotorTypes->setCurrentCell(-1, -1);
    // The two columns share the grid's width equally: it is made wide enough for the longest
    // motor type name with its tick box in either.
    const QAbstractItemView& view = *vsfMotorTypes;
    const int widest = std::max(view.sizeHintForColumn(0), view.sizeHintForColumn(1));
    vsfMotorTypes->setMinimumWidth(
        std::max(px(4620), 2 * widest + 2 * vsfMotorTypes->frameWidth()));
    gridFilling_ = false;
}

void frmSelect::mSubFillManufacturerGrid() {
    gridFilling_ = true;
    accessRows_ = accessRows(access_);
    storeAxisAccessRows(slot(), accessRows_);
    vsfManufacturers->clearContents();
    vsfManufacturers->setHorizontalHeaderLabels(headerCaptions(352));
    const int rows = static_cast<int>(accessRows_.size());
    vsfManufacturers->setRowCount(std::max(rows, kMinimumListRows - 1));
    for (int r = 0; r < rows; ++r) {
        const AccessRow& row = accessRows_[static_cast<std::size_t>(r)];
        vsfManufacturers->setItem(r, 0,
                                  row.hasManufacturerBox
                                      ? checkItem(row.manufacturer, row.manufacturerChecked)
                                      : textItem(""));
        const bool family = !row.family.empty();
        vsfManufacturers->setItem(r, 1,
                                  family ? checkItem(row.family, row.familyChecked) : textItem(""));
        vsfManufacturers->setItem(
            r, 2, textItem(family ? " " + msFctGetMotorTypeText(row.motorTypeID) : ""));
        if (row.shaded)
            for (int c = 0; c < 3; ++c) vsfManufacturers->item(r, c)->setBackground(kShadedRow);
    }
    vsfManufacturers->resizeColumnToContents(0);
    vsfManufacturers->resizeColumnToContents(1);
    vsfManufacturers->setCurrentCell(-1, -1);
    gridFilling_ = false;
}

void frmSelect::mSubReadAccessMethodGrids() {
    access_.motorTypes.clear();
    for (int column = 0; column < 2; ++column)
        for (int row = 0; row < vsfMotorTypes->rowCount(); ++row) {
            const QTableWidgetItem* item = vsfMotorTypes->item(row, column);
            if (isChecked(item))
                access_.motorTypes.push_back(std::to_string(item->data(Qt::UserRole).toInt()));
        }
    access_.manufacturers.clear();
    for (int row = 0; row < vsfManufacturers->rowCount(); ++row) {
        const QTableWidgetItem* item = vsfManufacturers->item(row, 0);
        if (isChecked(item)) access_.manufacturers.push_back(item->text().trimmed().toStdString());
    }
}

void frmSelect::onManufacturerItemChanged(QTableWidgetItem* item) {
    if (gridFilling_ || !item) return;
    const int row = item->row();
    if (item->column() == 0) {
        mSubReadAccessMethodGrids();
        // Refilled after the check-box click has finished with the item.
        QMetaObject::invokeMethod(
            this, [this] { mSubFillManufacturerGrid(); }, Qt::QueuedConnection);
    } else if (item->column() == 1 && row < static_cast<int>(accessRows_.size())) {
        accessRows_[static_cast<std::size_t>(row)].familyChecked = isChecked(item);
        storeAxisAccessRows(slot(), accessRows_);
    }
    mSubFillVoltageCombobox();
}

void frmSelect::onMotorTypeItemChanged(QTableWidgetItem* item) {
    if (gridFilling_ || !item) return;
    mSubReadAccessMethodGrids();
    mSubFillManufacturerGrid();
    mSubFillVoltageCombobox();
}

void frmSelect::mSubFillVoltageCombobox() {
    std::vector<std::string> voltages;
    const int n = mnFctGetDriveVoltages(voltages);
    std::vector<double> values;
    for (int i = 0; i < n && i < static_cast<int>(voltages.size()); ++i)
        values.push_back(mnFctLocaleVal(voltages[static_cast<std::size_t>(i)]));
    std::sort(values.begin(), values.end());
    cboVoltage->clear();
    cboVoltage->addItem(uiText(436));
    for (double v : values) cboVoltage->addItem(QString::fromStdString(msFctFormatValue(v)));
    cboVoltage->setCurrentIndex(0);
}

std::vector<double> frmSelect::wantedVoltages() const {
    const int chosen = cboVoltage->currentIndex();
    if (chosen > 0) return {mnFctLocaleVal(cboVoltage->currentText().toStdString())};
    std::set<double> each;
    for (int i = 1; i < cboVoltage->count(); ++i)
        each.insert(mnFctLocaleVal(cboVoltage->itemText(i).toStdString()));
    if (each.empty()) return {0};
    return {each.begin(), each.end()};
}

// ---- brake boxes ------------------------------------------------------------------------

bool frmSelect::brakeWanted() const { return chkBrake[0]->isChecked(); }

void frmSelect::onBrakeClicked(int nBox) {
    if (brakeGuard_ || firstActivation_) return;
    brakeGuard_ = true;
    chkBrake[static_cast<std::size_t>(1 - nBox)]->setChecked(
        chkBrake[static_cast<std::size_t>(nBox)]->isChecked());
    brakeGuard_ = false;
    // The axis keeps the choice, which its profile window shows too.
    mSubSetBrakeAppliedAtZeroSpeed(slot(), brakeWanted());
    notifyAxisChanged(slot(), AxisChange::BrakeOption);
}

#include "moc_frmSelect.cpp"
