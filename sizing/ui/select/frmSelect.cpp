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
#include "sizing/foundation/ui/MainWindowServices.h"
#include "sizing/foundation/ui/basScreenControl.h"
#include "sizing/select/MotorSearch.h"
#include "sizing/select/basCompareMotor.h"
#include "sizing/select/basResultOrders.h"
#include "sizing/ui/design/frmAxisDesign.h"

namespace {

const QColor kOptimumColour(204, 255, 153);
const QColor kSelectedColour(204, 200, 153);
const QColor kShadedRow(225, 225, 225);
const QColor kFocusedRow(224, 224, 224);
constexpr int kMinimumListRows = 23;

QString text(int number) { return uiText(msFctResText(number)); }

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

// Only one search runs at a time in the whole program: the axis motor backup it uses is one.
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
    tabMain_ = new QTabWidget;
    tabMain_->setObjectName("tabMain");
    auto* selection = new QWidget;
    selection->setObjectName("vseTabMain_0");
    auto* access = new QWidget;
    access->setObjectName("vseTabMain_1");
    buildSelectionPage(selection);
    buildAccessPage(access);
    tabMain_->addTab(selection, QString());
    tabMain_->addTab(access, QString());
    layout->addWidget(tabMain_, 1);
    buildToolBar();
    layout->addWidget(ActiveBar1_);

    mSubSetBottomToolState(3);
    mSubSetSelectColors();
    mSubSetSelectCaptions();
    mSubSetBottomToolState(3);
    clearFoundMotors(maFoundMotors);
    if (gbCustomization) {
        tabMain_->tabBar()->hide();
        for (QRadioButton* option : optShowMode_) option->hide();
        lblMotorTechnologies_->show();
        cboMotorTechnologies_->show();
    }
    chkBrake_[1]->setVisible(gbHoldingBrake);

    connect(tabMain_, &QTabWidget::currentChanged, this, &frmSelect::onTabChanged);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WidgetWithChildrenShortcut);
    connect(help, &QShortcut::activated, this, [this] { onToolClicked("vseToolHelp"); });
    setMinimumSize(px(11940), px(7725));
}

void frmSelect::buildSelectionPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    lblMotor_ = new QLabel;
    lblMotor_->setObjectName("lblMotor");
    QFont bold = lblMotor_->font();
    bold.setBold(true);
    lblMotor_->setFont(bold);
    lblMotor_->setMinimumWidth(px(2505));
    layout->addWidget(lblMotor_, 0, Qt::AlignLeft);

    for (int i = 0; i < 11; ++i) {
        vseLabel_[static_cast<std::size_t>(i)] = new QLabel;
        vseLabel_[static_cast<std::size_t>(i)]->setObjectName(QString("vseLabel_%1").arg(i));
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
        lblData_[static_cast<std::size_t>(i)] = cell;
    }
    auto* grid = new QGridLayout;
    // Column headers, then three rows of required / available / percentage.
    for (int c = 0; c < 3; ++c)
        grid->addWidget(vseLabel_[static_cast<std::size_t>(3 + c)], 0, 1 + c, Qt::AlignCenter);
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(vseLabel_[static_cast<std::size_t>(r)], 1 + r, 0);
        for (int c = 0; c < 3; ++c)
            grid->addWidget(lblData_[static_cast<std::size_t>(r + 3 * c)], 1 + r, 1 + c);
    }
    // The inertia row with the two curve rows beside it.
    for (int i = 0; i < 2; ++i) {
        auto* row = new QHBoxLayout;
        row->addWidget(vseLabel_[static_cast<std::size_t>(9 + i)], 1);
        QLabel* box = lblData_[static_cast<std::size_t>(12 + i)];
        box->setFrameShape(QFrame::Box);
        box->setFixedSize(px(345), px(285));
        auto* icon = new QLabel(box);
        icon->setObjectName(QString("imgResult_%1").arg(i));
        icon->setAlignment(Qt::AlignCenter);
        auto* boxLayout = new QHBoxLayout(box);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        boxLayout->addWidget(icon);
        imgResult_[static_cast<std::size_t>(i)] = icon;
        row->addWidget(box);
        grid->addLayout(row, 4 + i, 0);
    }
    grid->addWidget(vseLabel_[7], 4, 1, Qt::AlignCenter);
    grid->addWidget(vseLabel_[6], 4, 2, Qt::AlignCenter);
    grid->addWidget(vseLabel_[8], 4, 3, Qt::AlignCenter);
    grid->addWidget(lblData_[10], 5, 1);
    grid->addWidget(lblData_[9], 5, 2);
    grid->addWidget(lblData_[11], 5, 3);
    layout->addLayout(grid);

    vseTable2_ = new QGroupBox;
    vseTable2_->setObjectName("vseTable_2");
    auto* panel = new QVBoxLayout(vseTable2_);
    auto* top = new QHBoxLayout;
    imgMenu_ = new QToolButton;
    imgMenu_->setObjectName("imgMenu");
    imgMenu_->setArrowType(Qt::DownArrow);
    imgMenu_->setAutoRaise(true);
    top->addWidget(imgMenu_);
    for (int i = 0; i < 2; ++i) {
        optShowMode_[static_cast<std::size_t>(i)] = new QRadioButton;
        optShowMode_[static_cast<std::size_t>(i)]->setObjectName(QString("optShowMode_%1").arg(i));
        top->addWidget(optShowMode_[static_cast<std::size_t>(i)]);
    }
    optShowMode_[1]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        chkBrake_[static_cast<std::size_t>(i)] = new QCheckBox;
        chkBrake_[static_cast<std::size_t>(i)]->setObjectName(QString("chkBrake_%1").arg(i));
        connect(chkBrake_[static_cast<std::size_t>(i)], &QCheckBox::clicked, this,
                [this, i] { onBrakeClicked(i); });
    }
    top->addStretch(1);
    top->addWidget(chkBrake_[1]);
    panel->addLayout(top);

    vsfMotorList_ = new QTableWidget(0, 6);
    vsfMotorList_->setObjectName("vsfMotorList");
    vsfMotorList_->verticalHeader()->hide();
    vsfMotorList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    vsfMotorList_->setSelectionMode(QAbstractItemView::SingleSelection);
    vsfMotorList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vsfMotorList_->setContextMenuPolicy(Qt::CustomContextMenu);
    vsfMotorList_->setMinimumHeight(px(2880));
    vsfMotorList_->setWordWrap(false);
    vsfMotorList_->verticalHeader()->setDefaultSectionSize(px(270));
    panel->addWidget(vsfMotorList_, 1);

    auto* bottom = new QHBoxLayout;
    cboVoltage_ = new QComboBox;
    cboVoltage_->setObjectName("cboVoltage");
    cboVoltage_->hide();
    bottom->addWidget(cboVoltage_);
    bottom->addStretch(1);
    lblMotorTechnologies_ = new QLabel;
    lblMotorTechnologies_->setObjectName("lblMotorTechnologies");
    lblMotorTechnologies_->setText("Motor Technologies");
    lblMotorTechnologies_->hide();
    bottom->addWidget(lblMotorTechnologies_);
    cboMotorTechnologies_ = new QComboBox;
    cboMotorTechnologies_->setObjectName("cboMotorTechnologies");
    cboMotorTechnologies_->setMinimumWidth(px(2235));
    cboMotorTechnologies_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cboMotorTechnologies_->hide();
    bottom->addWidget(cboMotorTechnologies_);
    panel->addLayout(bottom);
    layout->addWidget(vseTable2_, 1);

    vsfMotorList_->installEventFilter(this);
    setHighlightColour(kFocusedRow);
    connect(vsfMotorList_, &QTableWidget::currentCellChanged, this, [this](int row, int, int old) {
        if (row == old || listClearing_ || mbFirstActivation) return;
        mSubUpdateReqOverviewTable();
    });
    connect(vsfMotorList_, &QTableWidget::cellDoubleClicked, this,
            [this] { mSubExecuteCommand(0); });
    connect(vsfMotorList_, &QWidget::customContextMenuRequested, this, &frmSelect::showListMenu);
    connect(imgMenu_, &QToolButton::clicked, this, &frmSelect::showListMenu);
}

void frmSelect::buildAccessPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    vseTable5_ = new QGroupBox;
    vseTable5_->setObjectName("vseTable_5");
    auto* types = new QVBoxLayout(vseTable5_);
    vsfMotorTypes_ = new QTableWidget(5, 2);
    vsfMotorTypes_->setObjectName("vsfMotorTypes");
    vsfMotorTypes_->horizontalHeader()->hide();
    vsfMotorTypes_->verticalHeader()->hide();
    vsfMotorTypes_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    vsfMotorTypes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vsfMotorTypes_->setMinimumSize(px(4620), px(1365));
    vsfMotorTypes_->verticalHeader()->setDefaultSectionSize(px(270));
    types->addWidget(vsfMotorTypes_);
    top->addWidget(vseTable5_, 1);

    vseTable3_ = new QGroupBox;
    vseTable3_->setObjectName("vseTable_3");
    auto* options = new QGridLayout(vseTable3_);
    for (int i = 0; i < 2; ++i) {
        lblOptions_[static_cast<std::size_t>(i)] = new QLabel("-");
        lblOptions_[static_cast<std::size_t>(i)]->setObjectName(QString("lblOptions_%1").arg(i));
    }
    lblOptions_[1]->hide();
    options->addWidget(lblOptions_[0], 0, 0);
    options->addWidget(chkBrake_[0], 0, 1);
    options->addWidget(lblOptions_[1], 1, 0);
    options->setRowStretch(2, 1);
    top->addWidget(vseTable3_, 1);
    layout->addLayout(top);

    vseTable4_ = new QGroupBox;
    vseTable4_->setObjectName("vseTable_4");
    auto* makers = new QVBoxLayout(vseTable4_);
    vsfManufacturers_ = new QTableWidget(0, 3);
    vsfManufacturers_->setObjectName("vsfManufacturers");
    vsfManufacturers_->verticalHeader()->hide();
    vsfManufacturers_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vsfManufacturers_->setSelectionMode(QAbstractItemView::SingleSelection);
    vsfManufacturers_->horizontalHeader()->setStretchLastSection(true);
    vsfManufacturers_->setMinimumHeight(px(3000));
    vsfManufacturers_->setWordWrap(false);
    vsfManufacturers_->verticalHeader()->setDefaultSectionSize(px(270));
    makers->addWidget(vsfManufacturers_);
    layout->addWidget(vseTable4_, 1);

    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton;
        button->setObjectName(QString("cmdCommand_%1").arg(i));
        button->setMinimumSize(px(1635), px(390));
        buttons->addWidget(button);
        cmdCommand_[static_cast<std::size_t>(i)] = button;
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);

    connect(cmdCommand_[0], &QPushButton::clicked, this, [this] { mSubExecuteCommand(4); });
    connect(cmdCommand_[1], &QPushButton::clicked, this, [this] { mSubExecuteCommand(5); });
    connect(vsfManufacturers_, &QTableWidget::itemChanged, this,
            &frmSelect::onManufacturerItemChanged);
    connect(vsfMotorTypes_, &QTableWidget::itemChanged, this, &frmSelect::onMotorTypeItemChanged);
}

void frmSelect::buildToolBar() {
    ActiveBar1_ = new QToolBar;
    ActiveBar1_->setObjectName("vseSelectBottomTools");
    ActiveBar1_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const char* name :
         {"vseToolSelect", "vseToolAutoSelect", "vseToolCalculate", "vseToolSafetyFactors",
          "vseAccessCatalog", "vseSelectedMotor", "vseToolHelp"}) {
        QAction* action = ActiveBar1_->addAction(QString());
        action->setObjectName(name);
        const QString tool = name;
        connect(action, &QAction::triggered, this, [this, tool] { onToolClicked(tool); });
    }
    for (const char* name : {"vseAccessCatalog", "vseSelectedMotor"})
        ActiveBar1_->findChild<QAction*>(name)->setCheckable(true);
    MnuBand1_ = new QMenu(this);
    MnuBand1_->setObjectName("MnuBand1");
    for (const char* name :
         {"OptimumMotor", "SelectedMotor", "SortRating", "SortTorque", "SortManufacturer"}) {
        QAction* action = MnuBand1_->addAction(QString());
        action->setObjectName(name);
        const QString tool = name;
        connect(action, &QAction::triggered, this, [this, tool] { onToolClicked(tool); });
    }
    for (const char* name : {"SortRating", "SortTorque", "SortManufacturer"})
        MnuBand1_->findChild<QAction*>(name)->setCheckable(true);
}

void frmSelect::mSubSetSelectCaptions() {
    const QStringList tabs = text(332).split('|');
    for (int i = 0; i < tabs.size() && i < 2; ++i) tabMain_->setTabText(i, tabs[i]);
    const int labels[11] = {333, 334, 335, 336, 337, 338, 339, 340, 341, 425, 426};
    for (int i = 0; i < 11; ++i) {
        const bool blank = i <= 2 || i >= 9;
        vseLabel_[static_cast<std::size_t>(i)]->setText((blank ? " " : "") + text(labels[i]));
    }
    cmdCommand_[0]->setText(text(357));
    cmdCommand_[1]->setText(text(380));
    optShowMode_[0]->setText(text(344));
    optShowMode_[1]->setText(text(345));
    vseTable3_->setTitle(text(112));
    // The title keeps its doubled ampersand, which shows as one.
    vseTable4_->setTitle(text(347));
    vseTable5_->setTitle(text(348));
    lblOptions_[0]->setText(text(366));
    lblOptions_[1]->setText(text(219));
    chkBrake_[1]->setText(text(366));
    imgMenu_->setToolTip("Click here for more options...");
    const std::pair<const char*, int> tools[] = {
        {"vseToolSelect", 342},        {"vseToolAutoSelect", 343}, {"vseToolCalculate", 381},
        {"vseToolSafetyFactors", 312}, {"vseAccessCatalog", 331},  {"vseSelectedMotor", 330},
        {"vseToolHelp", 453},          {"OptimumMotor", 554},      {"SelectedMotor", 442},
        {"SortRating", 443},           {"SortTorque", 444},        {"SortManufacturer", 445}};
    for (const auto& [name, number] : tools) {
        QAction* action = ActiveBar1_->findChild<QAction*>(name);
        if (!action) action = MnuBand1_->findChild<QAction*>(name);
        if (action) action->setText(text(number));
    }
}

void frmSelect::mSubSetSelectColors() {
    if (!mbFctUseGreyScheme()) return;
    setBackground(this, kGreyWindow);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             optShowMode_[0], optShowMode_[1], ActiveBar1_, vseTable2_, vseTable4_, vseTable3_,
             tabMain_->widget(0), tabMain_->widget(1), chkBrake_[0], chkBrake_[1]})
        setBackground(widget, kGreyButton);
    for (QLabel* label : vseLabel_) setBackground(label, kGreyButton);
    setBackground(lblData_[12], kGreyWindow);
    setBackground(lblData_[13], kGreyWindow);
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
        selectedView_ = true;
        mSubSetViewButtons(0);
        mSubUpdateMotorLabel(key);
        setCurrentListRow(1);
    }
    if (gbHoldingBrake) {
        const bool brake = mbFctGetBrakeAppliedAtZeroSpeed(axis);
        for (QCheckBox* box : chkBrake_) {
            box->setEnabled(true);
            box->setChecked(brake);
        }
    } else {
        mSubSetBrakeAppliedAtZeroSpeed(axis, false);
        for (QCheckBox* box : chkBrake_) box->setChecked(false);
    }
    if (gbCustomization) mSubFillMotorTechnologyCombobox();
    platform::setMousePointer(platform::kPointerDefault);
    mbFirstActivation = false;
    // The overview of the axis motor, now that the comparison may run.
    if (!key.empty()) mSubUpdateReqOverviewTable();
}

void frmSelect::laterActivation() {
    const int axis = slot();
    mSubUpdateReqOverviewTable();
    mSubUpdateMotorLabel(msFctGetMotorProductKey(axis));
    if (mbFctAxisHasBrakeElement(axis)) {
        for (QCheckBox* box : chkBrake_) box->setEnabled(false);
        mSubSetBrakeAppliedAtZeroSpeed(axis, true);
        return;
    }
    const bool brake = mbFctGetBrakeAppliedAtZeroSpeed(axis);
    for (QCheckBox* box : chkBrake_) box->setEnabled(true);
    if (chkBrake_[0]->isChecked() != brake) {
        chkBrake_[0]->setChecked(brake);
        onBrakeClicked(0);
    }
}

// ---- public methods ---------------------------------------------------------------------

std::vector<SearchTriple> frmSelect::mnFctProvideDatabaseList() const {
    // A customised installation searches its registered catalogs, at most three, each with the
    // families of its first manufacturer.
    if (gbCustomization) return customisedTriples();
    return buildAccessTriples(accessRows_);
}

void frmSelect::mSubFillMotorTechnologyCombobox() {
    cboMotorTechnologies_->clear();
    maTechnologyIDs.clear();
    maTechnologyNames.clear();
    cboMotorTechnologies_->addItem(" " + text(592));
    for (std::size_t i = 0; i < gaUserFamilies.size(); ++i) {
        const int id = gaUserFamilies[i].MotorTypeID;
        const std::string name = msFctMotorTypeName(id);
        if (std::find(maTechnologyNames.begin(), maTechnologyNames.end(), name) !=
            maTechnologyNames.end())
            continue;
        cboMotorTechnologies_->addItem(QString::fromStdString(name));
        maTechnologyIDs.push_back(id);
        maTechnologyNames.push_back(name);
    }
    cboMotorTechnologies_->model()->sort(0);
    cboMotorTechnologies_->setCurrentIndex(0);
}

bool frmSelect::mbFctMatchesMotorTechnology(const std::string& sFamily) const {
    if (cboMotorTechnologies_->currentIndex() <= 0) return true;
    const std::string chosen = cboMotorTechnologies_->currentText().toStdString();
    int id = 0;
    for (std::size_t i = 0; i < maTechnologyNames.size(); ++i)
        if (maTechnologyNames[i] == chosen) id = maTechnologyIDs[i];
    for (std::size_t i = 0; i < gaUserFamilies.size(); ++i)
        if (gaUserFamilies[i].MotorTypeID == id && gaUserFamilies[i].ProductFamily == sFamily)
            return true;
    return false;
}

void frmSelect::mSubSetBrakeOption(int nBrakeValue) {
    brakeGuard_ = true;
    for (QCheckBox* box : chkBrake_) box->setChecked(nBrakeValue != 0);
    brakeGuard_ = false;
}

void frmSelect::mSubUpdateAccessMethods(int nCallingAxis) {
    if (slot() == nCallingAxis) return;
    mSubUpdateAccessMethodsScreen(true);
}

void frmSelect::mSubUpdateAccessMethodsScreen(bool bUpdateMotorTypes) {
    mSubLoadDefaultAccessMethods(access_, !bUpdateMotorTypes);
    mSubCollectUserManufacturers();
    mSubCollectUserFamilies();
    if (bUpdateMotorTypes) mSubFillMotorTypeGrid();
    mSubFillManufacturerGrid();
}

void frmSelect::mSubUpdateMotorLabel(const std::string& sMotorLabel) {
    lblMotor_->setText(QString::fromStdString(sMotorLabel));
}

void frmSelect::refreshRequirementOverview() { mSubUpdateReqOverviewTable(); }

void frmSelect::mSubUpdateToUnitSystem() { mSubUpdateReqOverviewTable(); }

void frmSelect::mSubUpdateSelectedMotor() {
    showSelectedMotorView();
    // An axis without a motor has sent the window on to the search results: the view buttons
    // show the view it is in.
    mSubSetViewButtons(selectedView_ ? 0 : 1);
    vseTable2_->setTitle(QString());
}

// ---- requirement overview ---------------------------------------------------------------

void frmSelect::mSubUpdateReqOverviewTable() {
    const int axis = slot();
    // A search in progress holds the axis motor backup; the overview is drawn when it ends.
    if (searchActive || mbFctSearchRunning()) return;
    const int n = foundMotorCount(maFoundMotors);
    const int row = currentListRow();
    const bool dataRow = row >= 1 && row <= n;
    if (mbFctNoMotorDefined(axis)) mSubSetBottomToolState(4);
    if (!selectedView_ && dataRow) {
        const int k = mnFctRecordAtPosition(maFoundMotors, mnSortView, row - 1);
        if (k >= 0) {
            writeOverview(requirementOverview(axis, &maFoundMotors[static_cast<std::size_t>(k)],
                                              brakeWanted(), n < 1));
            emit redrawn();
            return;
        }
    }
    if (selectedView_ && !mbFctNoMotorDefined(axis) && row == 1 && !mbFirstActivation) {
        const MotorComparison c = judgeAxisMotor(axis);
        writeOverview(selectedMotorOverview(axis, c, brakeWanted()));
        writeCompareRow(c);
        emit redrawn();
        return;
    }
    writeOverview(requirementOverview(axis, nullptr, brakeWanted(), n < 1));
    if (selectedView_ && mbFctNoMotorDefined(axis) && row == 1) {
        showSearchResultView();
        mSubInitMotorList();
        mSubSetViewButtons(1);
        mSubSetBottomToolState(4);
        mSubSetBottomToolState(1);
        mSubSetBottomToolState(2);
        vseTable2_->setTitle(QString());
    }
    emit redrawn();
}

void frmSelect::writeOverview(const RequirementOverview& o) {
    for (std::size_t i = 0; i < 12; ++i) lblData_[i]->setText(QString::fromStdString(o.texts[i]));
    setTextColour(lblData_[6], limitColour(o.speedColour));
    setTextColour(lblData_[7], limitColour(o.ratedTorqueColour));
    setTextColour(lblData_[8], limitColour(o.accelerationTorqueColour));
    setTextColour(lblData_[11], limitColour(o.ratioColour));
    const CurveMark marks[2] = {o.continuousCurve, o.peakCurve};
    for (std::size_t i = 0; i < 2; ++i) {
        QLabel* box = lblData_[12 + i];
        if (marks[i] == CurveMark::None) {
            setBackground(box,
                          mbFctUseGreyScheme() ? kGreyWindow : palette().color(QPalette::Window));
            imgResult_[i]->clear();
        } else {
            setBackground(box, Qt::white);
            imgResult_[i]->setPixmap(curvePicture(marks[i] == CurveMark::Passed));
        }
    }
}

void frmSelect::writeCompareRow(const MotorComparison& c) {
    if (vsfMotorList_->rowCount() < 1) return;
    listClearing_ = true;
    const std::string cells[5] = {c.resultText, c.manufacturer, c.productKey, c.drive,
                                  c.ratingText};
    for (int col = 1; col <= 5; ++col) vsfMotorList_->setItem(0, col, textItem(cells[col - 1]));
    vsfMotorList_->item(0, 1)->setTextAlignment(Qt::AlignCenter);
    listClearing_ = false;
}

MotorComparison frmSelect::judgeAxisMotor(int nAxisID) {
    mSubSetStatusText(msFctResText(374));
    const MotorComparison c =
        compareSelectedMotor(nAxisID, mnFctProvideDatabaseList(), brakeWanted());
    mSubSetStatusText("");
    if (c.catalogRead == ReadStatus::Unreadable) showWarning(546, 2018);
    return c;
}

void frmSelect::mSubCompareSelectedMotor(int nAxisNumber, bool bUpdateTable) {
    if (mbFirstActivation) return;
    const MotorComparison c = judgeAxisMotor(nAxisNumber);
    if (!c.evaluated) return;
    for (std::size_t i = 0; i < 3; ++i) {
        lblData_[6 + i]->setText(QString::fromStdString(msFctFormatValue(c.percent[i]) + " %"));
        if (bUpdateTable) setTextColour(lblData_[6 + i], limitColour(c.colour[i]));
    }
    if (bUpdateTable) writeCompareRow(c);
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
        clearFoundMotors(maFoundMotors);
        return;
    }
    if (sTool == "vseSelectedMotor") return mSubUpdateSelectedMotor();
    if (sTool == "vseToolHelp")
        return mSubShowHelpTopic(tabMain_->currentIndex() == 0 ? "Motor_Selection.htm"
                                                               : "Selection Methods.htm");
    if (sTool == "OptimumMotor") return jumpToMotor(mnOptimumMotor);
    if (sTool == "SelectedMotor") return jumpToMotor(mnSelectedMotor);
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
    const int n = foundMotorCount(maFoundMotors);
    const int row = currentListRow();
    if (row < 1 || n < 1 || row > n) {
        QApplication::beep();
        return;
    }
    if (recordIndexValid(mnSelectedMotor) && mnSelectedMotor != mnOptimumMotor) {
        const int position = recordPosition(maFoundMotors, mnSortView, mnSelectedMotor);
        if (position >= 0) colourRow(position + 1, vsfMotorList_->palette().color(QPalette::Base));
    }
    const int k = mnFctRecordAtPosition(maFoundMotors, mnSortView, row - 1);
    if (k < 0) return;
    mnSelectedMotor = k;
    const tFoundMotor& record = maFoundMotors[static_cast<std::size_t>(k)];
    const int axis = slot();
    mSubApplyMotorToAxis(axis, record, brakeWanted());
    mSubUpdateMotorLabel(record.ProductKey);
    takeOverIntoDesignWindow();
    const std::string warning = msFctSelectWarning(axis, record);
    if (!warning.empty()) showWarning(0, 2017, warning);
    mSubUpdateReqOverviewTable();
    mSubHighlightMotorRows();
    vsfMotorList_->setFocus();
    mSubSetBottomToolState(5);
}

void frmSelect::autoSelect() {
    if (mbFctAccessMethodsMissing()) return;
    // After a failed axis check nothing is taken over: the axis keeps its motor.
    if (!mSubSearchMotors()) return;
    const int axis = slot();
    if (!recordIndexValid(mnOptimumMotor)) {
        mSubClearMotorData(axis);
        takeOverIntoDesignWindow();
        mSubSetBottomToolState(foundMotorCount(maFoundMotors) < 1 ? 2 : 0);
        mSubSetBottomToolState(4);
        mSubUpdateMotorLabel("");
        setCurrentListRow(1);
        return;
    }
    const tFoundMotor& optimum = maFoundMotors[static_cast<std::size_t>(mnOptimumMotor)];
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
    if (!mbFctAccessMethodsMissing()) mSubSearchMotors();
}

void frmSelect::takeOverIntoDesignWindow() {
    if (auto* design = qobject_cast<frmAxisDesign*>(axisWindow(AxisWindowKind::Design, slot())))
        design->mSubWriteMotorDataToTable(brakeWanted(), false, true);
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
        tabMain_->setCurrentIndex(1);
        return true;
    }
    // Cancel stops the command; No runs it with the lists as they are.
    return answer == platform::kAnswerCancel;
}

bool frmSelect::mSubSearchMotors() {
    if (selectedView_) return true;
    const int axis = slot();
    MotorSearchRequest request;
    request.axis = axis;
    for (const SearchTriple& triple : mnFctProvideDatabaseList())
        if (!gbCustomization || mbFctMatchesMotorTechnology(triple.family))
            request.triples.push_back(triple);
    request.matchingOnly = !optShowMode_[0]->isChecked();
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
        return false;
    }
    maFoundMotors = std::move(result.found);
    mnSortView = kSortByRating;
    const int row = mnFctFillMotorList(false);
    const int count = foundMotorCount(maFoundMotors);
    if (count == 0) showWarning(386, 2016);
    mnOptimumMotor = row == -1 ? -1 : mnFctRecordAtPosition(maFoundMotors, mnSortView, row - 1);
    mnSelectedMotor = mnOptimumMotor;
    // The optimum's row becomes current, and the overview shows it.
    if (row != -1) {
        vsfMotorList_->setCurrentCell(row - 1, 0);
        vsfMotorList_->scrollToItem(vsfMotorList_->item(row - 1, 0),
                                    QAbstractItemView::EnsureVisible);
    }
    mSubHighlightMotorRows();
    vsfMotorList_->setFocus();
    mSubSetBottomToolState(count < 1 ? 2 : 0);
    mSubSetStatusText("");
    return true;
}

void frmSelect::setAsDefault() {
    mSubReadAccessMethodGrids();
    mSubStoreDefaultAccessMethods(access_);
    vsfManufacturers_->setCurrentCell(-1, -1);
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
    mSubSetBottomToolState(foundMotorCount(maFoundMotors) < 1 ? 2 : 0);
}

void frmSelect::mSubSetBottomToolState(int nCode) {
    static const std::pair<const char*, bool> states[] = {
        {"vseToolSelect", true},      {"vseToolAutoSelect", true}, {"vseToolSelect", false},
        {"vseToolAutoSelect", false}, {"vseSelectedMotor", false}, {"vseSelectedMotor", true}};
    if (nCode < 0 || nCode > 5) return;
    if (QAction* tool = ActiveBar1_->findChild<QAction*>(states[nCode].first))
        tool->setEnabled(states[nCode].second);
}

void frmSelect::mSubSetViewButtons(int nMode) {
    if (nMode != 0 && nMode != 1) return;
    ActiveBar1_->findChild<QAction*>("vseSelectedMotor")->setChecked(nMode == 0);
    ActiveBar1_->findChild<QAction*>("vseAccessCatalog")->setChecked(nMode == 1);
}

void frmSelect::mSubSwapToolStates(bool bRestore) {
    static const char* const tools[5] = {"vseToolSelect", "vseToolAutoSelect", "vseToolCalculate",
                                         "vseAccessCatalog", "vseSelectedMotor"};
    for (std::size_t i = 0; i < 5; ++i) {
        QAction* tool = ActiveBar1_->findChild<QAction*>(tools[i]);
        if (bRestore) {
            tool->setEnabled(maSavedToolStates[i]);
        } else {
            maSavedToolStates[i] = tool->isEnabled();
            tool->setEnabled(false);
        }
    }
}

void frmSelect::onTabChanged(int nTab) {
    const int previous = std::exchange(previousTab_, nTab);
    if (previous == 1 && nTab == 0) {
        mSubSwapToolStates(true);
        mSubUpdateReqOverviewTable();
        if (currentListRow() > 1) vsfMotorList_->setFocus();
        return;
    }
    mSubSwapToolStates(false);
    vsfManufacturers_->setCurrentCell(-1, -1);
}

// ---- motor list -------------------------------------------------------------------------

void frmSelect::mSubInitMotorList() {
    listClearing_ = true;
    vsfMotorList_->clearContents();
    vsfMotorList_->setRowCount(kMinimumListRows);
    vsfMotorList_->setHorizontalHeaderLabels(headerCaptions(351));
    sizeMotorListColumns();
    vsfMotorList_->setCurrentCell(-1, -1);
    listClearing_ = false;
}

void frmSelect::sizeMotorListColumns() {
    // The columns share the list's width less the room of a vertical scroll bar, whether the
    // list shows one or not; the Rating column takes what is left, so nothing scrolls sideways.
    const int room = vsfMotorList_->width() - 2 * vsfMotorList_->frameWidth() -
                     vsfMotorList_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (room <= 0) return;
    const double shares[5] = {0.07, 0.12, 0.30, 0.20, 0.20};
    int used = 0;
    for (int c = 0; c < 5; ++c) {
        const int width = static_cast<int>(room * shares[c] + 0.5);
        vsfMotorList_->setColumnWidth(c, width);
        used += width;
    }
    vsfMotorList_->setColumnWidth(5, room - used);
}

int frmSelect::mnFctFillMotorList(bool bQuiet) {
    const int n = foundMotorCount(maFoundMotors);
    mSubInitMotorList();
    listClearing_ = true;
    vseTable2_->setTitle(QString("%1 ").arg(n) + text(365) + "   ");
    vsfMotorList_->setRowCount(std::max(n, kMinimumListRows));
    const std::vector<int> order = recordsInViewOrder(maFoundMotors, mnSortView);
    for (int row = 1; row <= n && !order.empty(); ++row) {
        const int k = order[static_cast<std::size_t>(row - 1)];
        if (k < 0) continue;
        const tFoundMotor& r = maFoundMotors[static_cast<std::size_t>(k)];
        const std::string cells[6] = {std::to_string(row),
                                      msFctFoundMotorResult(r),
                                      r.Manufacturer,
                                      r.ProductKey,
                                      r.Drive,
                                      msFctFormatValue(r.Rating)};
        for (int c = 0; c < 6; ++c) {
            QTableWidgetItem* item = textItem(cells[c]);
            if (c <= 1) item->setTextAlignment(Qt::AlignCenter);
            vsfMotorList_->setItem(row - 1, c, item);
        }
    }
    listClearing_ = false;
    const ListOptimum optimum = listOptimum(maFoundMotors, mnSortView);
    if (optimum.fallback && !bQuiet) {
        // No motor qualifies: the first row's motor is analysed in the axis to tell why, and the
        // axis gets its own motor back.
        const int k = mnFctRecordAtPosition(maFoundMotors, mnSortView, 0);
        if (k >= 0) {
            const int axis = slot();
            mSubSaveMotorData(axis);
            mSubApplyMotorToAxis(axis, maFoundMotors[static_cast<std::size_t>(k)], brakeWanted());
            std::string analysis;
            mnFctAnalyzeMotor(axis, analysis, 0, false, 1);
            mSubRestoreMotorData(axis);
            showWarning(0, 2017, analysis);
        }
    }
    return optimum.row;
}

bool frmSelect::eventFilter(QObject* watched, QEvent* event) {
    if (watched == vsfMotorList_ && event->type() == QEvent::Resize) sizeMotorListColumns();
    if (watched == vsfMotorList_ && event->type() == QEvent::FocusIn)
        setHighlightColour(kFocusedRow);
    if (watched == vsfMotorList_ && event->type() == QEvent::FocusOut) {
        // Without the focus the highlighted row shows its own list colour.
        const int position = currentListRow() - 1;
        const auto positionOf = [this](int index) {
            return recordIndexValid(index) ? recordPosition(maFoundMotors, mnSortView, index) : -1;
        };
        if (position >= 0 && position == positionOf(mnOptimumMotor))
            setHighlightColour(kOptimumColour);
        else if (position >= 0 && position == positionOf(mnSelectedMotor))
            setHighlightColour(kSelectedColour);
        else
            setHighlightColour(vsfMotorList_->palette().color(QPalette::Base));
    }
    return AxisWindow::eventFilter(watched, event);
}

void frmSelect::setHighlightColour(const QColor& colour) {
    QPalette palette = vsfMotorList_->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, colour);
        palette.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    vsfMotorList_->setPalette(palette);
}

bool frmSelect::recordIndexValid(int nIndex) const {
    return nIndex >= 0 && nIndex < foundMotorCount(maFoundMotors);
}

void frmSelect::colourRow(int nRow, const QColor& colour) {
    if (nRow < 1 || nRow > vsfMotorList_->rowCount()) return;
    listClearing_ = true;
    for (int c = 0; c < vsfMotorList_->columnCount(); ++c) {
        QTableWidgetItem* item = vsfMotorList_->item(nRow - 1, c);
        if (!item) {
            item = textItem("");
            vsfMotorList_->setItem(nRow - 1, c, item);
        }
        item->setBackground(colour);
    }
    listClearing_ = false;
}

void frmSelect::mSubHighlightMotorRows() {
    const int optimum = recordIndexValid(mnOptimumMotor)
                            ? recordPosition(maFoundMotors, mnSortView, mnOptimumMotor)
                            : -1;
    const int selected = recordIndexValid(mnSelectedMotor)
                             ? recordPosition(maFoundMotors, mnSortView, mnSelectedMotor)
                             : -1;
    if (selected != -1 && selected != optimum) colourRow(selected + 1, kSelectedColour);
    if (optimum != -1) colourRow(optimum + 1, kOptimumColour);
}

void frmSelect::jumpToMotor(int nIndex) {
    if (!recordIndexValid(nIndex)) return;
    const int position = recordPosition(maFoundMotors, mnSortView, nIndex);
    if (position < 0) return;
    vsfMotorList_->scrollToItem(vsfMotorList_->item(position, 0), QAbstractItemView::PositionAtTop);
    vsfMotorList_->setCurrentCell(position, 0);
}

void frmSelect::sortList(int nView) {
    if (!recordIndexValid(mnSelectedMotor)) return;
    platform::setMousePointer(platform::kPointerHourglass);
    if (nView == kSortByRating) mSubOrderByRating(maFoundMotors);
    if (nView == kSortByTorque) mSubOrderByTorque(maFoundMotors);
    if (nView == kSortByManufacturer) mSubOrderByManufacturer(maFoundMotors);
    mnSortView = nView;
    // A sort only reorders the list: the axis motor, the optimum and the selected motor stay.
    if (mnFctFillMotorList(true) != -1) {
        vsfMotorList_->scrollToTop();
        vsfMotorList_->setCurrentCell(0, 0);
    }
    mSubHighlightMotorRows();
    platform::setMousePointer(platform::kPointerDefault);
}

void frmSelect::showListMenu() {
    const char* views[3] = {"SortManufacturer", "SortRating", "SortTorque"};
    for (int v = 0; v < 3; ++v)
        MnuBand1_->findChild<QAction*>(views[v])->setChecked(v == mnSortView);
    MnuBand1_->popup(QCursor::pos());
}

int frmSelect::currentListRow() const { return vsfMotorList_->currentRow() + 1; }

void frmSelect::setCurrentListRow(int nRow) {
    listClearing_ = true;
    if (nRow >= 1 && nRow <= vsfMotorList_->rowCount()) {
        vsfMotorList_->setCurrentCell(nRow - 1, 0);
        vsfMotorList_->scrollToTop();
    } else {
        vsfMotorList_->setCurrentCell(-1, -1);
    }
    listClearing_ = false;
}

// ---- access methods ---------------------------------------------------------------------

void frmSelect::mSubFillMotorTypeGrid() {
    gridFilling_ = true;
    vsfMotorTypes_->clearContents();
    for (const MotorTypeCell& cell : accessMotorTypeCells()) {
        const bool checked =
            std::find(access_.motorTypes.begin(), access_.motorTypes.end(),
                      std::to_string(cell.motorTypeID)) != access_.motorTypes.end();
        QTableWidgetItem* item = checkItem(msFctResText(cell.textNumber), checked);
        item->setData(Qt::UserRole, cell.motorTypeID);
        vsfMotorTypes_->setItem(cell.row, cell.column, item);
    }
    vsfMotorTypes_->setItem(4, 1, textItem(""));
    vsfMotorTypes_->setCurrentCell(-1, -1);
    // The two columns share the grid's width equally: it is made wide enough for the longest
    // motor type name with its tick box in either.
    const QAbstractItemView& view = *vsfMotorTypes_;
    const int widest = std::max(view.sizeHintForColumn(0), view.sizeHintForColumn(1));
    vsfMotorTypes_->setMinimumWidth(
        std::max(px(4620), 2 * widest + 2 * vsfMotorTypes_->frameWidth()));
    gridFilling_ = false;
}

void frmSelect::mSubFillManufacturerGrid() {
    gridFilling_ = true;
    accessRows_ = accessRows(access_);
    vsfManufacturers_->clearContents();
    vsfManufacturers_->setHorizontalHeaderLabels(headerCaptions(352));
    const int rows = static_cast<int>(accessRows_.size());
    vsfManufacturers_->setRowCount(std::max(rows, kMinimumListRows - 1));
    for (int r = 0; r < rows; ++r) {
        const AccessRow& row = accessRows_[static_cast<std::size_t>(r)];
        vsfManufacturers_->setItem(r, 0,
                                   row.hasManufacturerBox
                                       ? checkItem(row.manufacturer, row.manufacturerChecked)
                                       : textItem(""));
        const bool family = !row.family.empty();
        vsfManufacturers_->setItem(
            r, 1, family ? checkItem(row.family, row.familyChecked) : textItem(""));
        vsfManufacturers_->setItem(
            r, 2, textItem(family ? " " + msFctGetMotorTypeText(row.motorTypeID) : ""));
        if (row.shaded)
            for (int c = 0; c < 3; ++c) vsfManufacturers_->item(r, c)->setBackground(kShadedRow);
    }
    vsfManufacturers_->resizeColumnToContents(0);
    vsfManufacturers_->resizeColumnToContents(1);
    vsfManufacturers_->setCurrentCell(-1, -1);
    gridFilling_ = false;
}

void frmSelect::mSubReadAccessMethodGrids() {
    access_.motorTypes.clear();
    for (int column = 0; column < 2; ++column)
        for (int row = 0; row < vsfMotorTypes_->rowCount(); ++row) {
            const QTableWidgetItem* item = vsfMotorTypes_->item(row, column);
            if (isChecked(item))
                access_.motorTypes.push_back(std::to_string(item->data(Qt::UserRole).toInt()));
        }
    access_.manufacturers.clear();
    for (int row = 0; row < vsfManufacturers_->rowCount(); ++row) {
        const QTableWidgetItem* item = vsfManufacturers_->item(row, 0);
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
    cboVoltage_->clear();
    cboVoltage_->addItem(text(436));
    for (double v : values) cboVoltage_->addItem(QString::fromStdString(msFctFormatValue(v)));
    cboVoltage_->setCurrentIndex(0);
}

std::vector<double> frmSelect::wantedVoltages() const {
    const int chosen = cboVoltage_->currentIndex();
    if (chosen > 0) return {mnFctLocaleVal(cboVoltage_->currentText().toStdString())};
    std::set<double> each;
    for (int i = 1; i < cboVoltage_->count(); ++i)
        each.insert(mnFctLocaleVal(cboVoltage_->itemText(i).toStdString()));
    if (each.empty()) return {0};
    return {each.begin(), each.end()};
}

// ---- brake boxes ------------------------------------------------------------------------

bool frmSelect::brakeWanted() const { return chkBrake_[0]->isChecked(); }

void frmSelect::onBrakeClicked(int nBox) {
    if (brakeGuard_ || mbFirstActivation) return;
    brakeGuard_ = true;
    chkBrake_[static_cast<std::size_t>(1 - nBox)]->setChecked(
        chkBrake_[static_cast<std::size_t>(nBox)]->isChecked());
    brakeGuard_ = false;
    // The profile window of the axis shows the same choice and keeps it in the axis.
    if (AxisWindow* profile = axisWindow(AxisWindowKind::Profile, slot()))
        profile->mSubSetBrakeOption(brakeWanted() ? 1 : 0);
}
