#include "catalog/ui/frmMotorDataEntry.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextCursor>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <utility>

#include "catalog/data/CatalogRows.h"
#include "catalog/data/basCatalogFiles.h"
#include "catalog/data/basCatalogTree.h"
#include "catalog/data/basDriveWriters.h"
#include "catalog/data/basMotorItemReaders.h"
#include "catalog/data/basMotorWriters.h"
#include "catalog/data/basNameEntries.h"
#include "catalog/data/basWindowSlots.h"
#include "catalog/ui/AdditionalDataPage.h"
#include "catalog/ui/DriveSetupPage.h"
#include "catalog/ui/MotorEntryGrid.h"
#include "catalog/ui/MotorPageParts.h"
#include "catalog/ui/NameDialogParts.h"
#include "catalog/ui/StandardDataPage.h"
#include "catalog/ui/frmCopyPerformance.h"
#include "catalog/ui/frmMotorFamily.h"
#include "catalog/ui/frmNewDatabase.h"
#include "common/CatalogAccess.h"
#include "common/ClsMessageSystem.h"
#include "common/EntryCheck.h"
#include "common/HelpPage.h"
#include "common/UnitCodes.h"
#include "common/basCatalogLookups.h"
#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "common/basProgram.h"
#include "common/basResText.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "common/ui/CellEntry.h"
#include "common/ui/ChartGraph.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/ProgramPictures.h"
#include "common/ui/frmUnits.h"
#include "platform/Seams.h"
#include "platform/TextCase.h"
#include "platform/ui/QtPlatform.h"

namespace {

constexpr int kPageStandardData = 0;
constexpr int kPageAddData = 1;
constexpr int kPageComment = 2;
constexpr int kPageDrives = 3;
constexpr int kPagePerformance = 4;
constexpr int kDriveRows = 10;
constexpr int kPointRows = 20;
// Said when the window closes over edits its catalog can no longer take.
constexpr int kClosesWithoutChangesText = 180;
// Said when a Close is kept back by a store that failed for another cause.
constexpr int kCloseAgainText = 188;
// Said when the window shows a catalog that takes no change.
constexpr int kNotStorableText = 182;
// Said when the catalog read again no longer holds the motor shown.
constexpr int kMotorGoneText = 194;

std::string ss(const QString& s) { return s.toStdString(); }

// Whether the names lead to the same motor, letter case aside as the catalog compares names.
bool sameMotor(const tMotorNames& a, const tMotorNames& b) {
    return platform::sameTextIgnoringCase(a.Database, b.Database) &&
           platform::sameTextIgnoringCase(a.Manufacturer, b.Manufacturer) &&
           platform::sameTextIgnoringCase(a.Family, b.Family) &&
           platform::sameTextIgnoringCase(a.ProductKey, b.ProductKey);
}

}  // namespace

frmMotorDataEntry::frmMotorDataEntry(int nLockLevel, bool bNewEntryMode, QWidget* parent)
    : QDialog(parent),
      lockLevel_(nLockLevel),
      newEntryMode_(bNewEntryMode),
      pointRowAfterTake_(kPointRows) {
    setObjectName("frmMotorDataEntry");
    std::iota(pointRowAfterTake_.begin(), pointRowAfterTake_.end(), 0);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(programIcon());
    deleteButtons_ = new RowDeleteButtons(this);
    buildWindow();
    setCaptions();
    connectControls();
    applyGreyScheme(*this,
                    {vseNew[0], vseNew[1], vseNew[2], vseNew[3], vseCopyPerformance,
                     vseClearPerformance, vseDeletePerformance, vseUnitSetup, vseCommand_0},
                    {});
    openAtMinimumSize(*this, 8100, 6585);
}

frmMotorDataEntry::~frmMotorDataEntry() {
    // The program's end stopped the window's loop before Close: what it holds is stored as
    // Close stores it, also where the session manager ended the program without a commit.
    if (!closed_) storeHeldEdits();
}

void frmMotorDataEntry::done(int result) {
    closed_ = true;
    QDialog::done(result);
}

void frmMotorDataEntry::buildWindow() {
    tabMotorData = new QTabWidget;
    tabMotorData->setObjectName("tabMotorData");
    // Every tab stays in sight: the window takes the width its five tabs need.
    tabMotorData->setUsesScrollButtons(false);
    standardData_ =
        new StandardDataPage(buildLists(), motor_, motorRead_, [this] { mSubWriteCurrentMotor(); });
    tabMotorData->addTab(standardData_, QString());
    additionalData_ = new AdditionalDataPage;
    tabMotorData->addTab(additionalData_, QString());
    tabMotorData->addTab(buildCommentPage(), QString());
    driveSetup_ = new DriveSetupPage(motor_, drives_, *deleteButtons_,
                                     {.shownNames = [this] { return shownNames(); },
                                      .store = [this] { mSubWriteCurrentMotor(); }});
    tabMotorData->addTab(driveSetup_, QString());
    tabMotorData->addTab(buildPerformancePage(), QString());

    auto* side = new QVBoxLayout;
    side->addWidget(pictureLabel(programLogo(px(1200)), "imgLogo"), 0, Qt::AlignHCenter);
    side->addStretch(1);
    labels_.push_back(catalog_ui::label("lblHelp"));
    labels_.back()->setWordWrap(true);
    side->addWidget(labels_.back());
    vseUnitSetup = catalog_ui::button("vseUnitSetup");
    vseCommand_0 = catalog_ui::button("vseCommand_0");
    side->addWidget(vseUnitSetup);
    side->addWidget(vseCommand_0);

    auto* main = new QHBoxLayout(this);
    main->addWidget(tabMotorData, 1);
    main->addLayout(side);
}

QLayout* frmMotorDataEntry::buildLists() {
    auto* lists = new QGridLayout;
    struct ListSpec {
        const char* label;
        const char* list;
        int button;
        QComboBox** target;
    };
    const ListSpec specs[] = {{"lblLabel_12", "cboDatabase", 3, &cboDatabase},
                              {"lblLabel_0", "cboManufacturer", 0, &cboManufacturer},
                              {"lblLabel_1", "cboProductFamily", 1, &cboProductFamily},
                              {"lblLabel_2", "cboProductKey", 2, &cboProductKey}};
    int row = 0;
    for (const ListSpec& spec : specs) {
        labels_.push_back(catalog_ui::label(spec.label));
        lists->addWidget(labels_.back(), row++, 0);
        *spec.target = catalog_ui::combo(spec.list);
        (*spec.target)->setMinimumWidth(px(4605));
        lists->addWidget(*spec.target, row, 0);
        vseNew[spec.button] = catalog_ui::button(("vseNew_" + std::to_string(spec.button)).c_str());
        lists->addWidget(vseNew[spec.button], row++, 1);
    }
    return lists;
}

QWidget* frmMotorDataEntry::buildCommentPage() {
    auto* page = new QWidget;
    page->setObjectName("vseMotorData_2");
    auto* layout = new QVBoxLayout(page);
    labels_.push_back(catalog_ui::label("lblHeading_2"));
    layout->addWidget(labels_.back());
    txtComment = new QPlainTextEdit;
    txtComment->setObjectName("txtComment");
    layout->addWidget(txtComment, 1);
    return page;
}

QWidget* frmMotorDataEntry::buildPerformancePage() {
    auto* page = new QWidget;
    page->setObjectName("vseMotorData_4");
    auto* layout = new QGridLayout(page);
    labels_.push_back(catalog_ui::label("lblHeading_4"));
    layout->addWidget(labels_.back(), 0, 0, 1, 2);
    auto* driveRow = new QHBoxLayout;
    labels_.push_back(catalog_ui::label("lblDrives"));
    driveRow->addWidget(labels_.back());
    cboDrives = catalog_ui::combo("cboDrives");
    cboDrives->setMinimumWidth(px(3390));
    driveRow->addWidget(cboDrives, 1);
    layout->addLayout(driveRow, 1, 0);

    auto* vsePerformance = new QWidget;
    vsePerformance->setObjectName("vsePerformance");
    auto* points = new QVBoxLayout(vsePerformance);
    points->setContentsMargins(0, 0, 0, 0);
    // The unit lists head the speed and torque columns.
    auto* unitRow = new QHBoxLayout;
    unitRow->addSpacing(px(450));
    cboSpeed = catalog_ui::combo("cboSpeed");
    cboTorque = catalog_ui::combo("cboTorque");
    unitRow->addWidget(cboSpeed, 1);
    unitRow->addWidget(cboTorque, 1);
    points->addLayout(unitRow);
    vsfPerformance =
        new MotorEntryGrid("vsfPerformance", kPointRows, MotorEntryGrid::gridTitles(126), {1, 2});
    auto* pointCells = new CellEditDelegate(
        vsfPerformance,
        [this](int, int c) -> std::optional<double> {
            if (c == 1)
                return mnFctGetBasicUnitFactor(-1,
                                               catalog_ui::selectedUnit(*cboSpeed, speedUnits_));
            if (c == 2)
                return mnFctGetBasicUnitFactor(
                    -1, catalog_ui::selectedUnit(*cboTorque, curveTorqueUnits_));
            return std::nullopt;
        },
        [this](int r, int c, const QString& t) {
            if (c >= 1) pointCellEdited(r, c, t);
        });
    // Enter moves on from where the edited point stands once its edit was taken.
    pointCells->setEnterMove([this](int row, int column) {
        const int at = row >= 0 && row < kPointRows ? pointRowAfterTake_[row] : row;
        const auto [nextRow, nextColumn] = vsfPerformance->cellAfterEnter(at, column);
        vsfPerformance->setCurrentCell(nextRow, nextColumn);
    });
    vsfPerformance->setItemDelegate(pointCells);
    vsfPerformance->setMinimumHeight(px(2265));
    points->addWidget(vsfPerformance);
    layout->addWidget(vsePerformance, 2, 0);

    auto* side = new QVBoxLayout;
    for (int i = 0; i < 2; ++i) {
        optPeak[i] = new QRadioButton;
        optPeak[i]->setObjectName(("optPeak_" + std::to_string(i)).c_str());
        side->addWidget(optPeak[i]);
    }
    optPeak[0]->setChecked(true);
    vseCopyPerformance = catalog_ui::button("vseCopyPerformance");
    vseClearPerformance = catalog_ui::button("vseClearPerformance");
    vseDeletePerformance = catalog_ui::button("vseDeletePerformance");
    vseDeletePerformance->setEnabled(false);
    deleteButtons_->follow(*vsfPerformance, *vseDeletePerformance);
    for (QPushButton* b : {vseCopyPerformance, vseClearPerformance, vseDeletePerformance})
        side->addWidget(b);
    side->addStretch(1);
    layout->addLayout(side, 2, 1);

    auto* vseGraph = new QGroupBox;
    vseGraph->setObjectName("vseGraph");
    auto* graphLayout = new QVBoxLayout(vseGraph);
    grpGraph = new ChartGraph;
    grpGraph->setObjectName("grpGraph");
    grpGraph->setLegendVisible(false);
    grpGraph->setMinimumSize(px(6000), px(3075));
    graphLayout->addWidget(grpGraph);
    layout->addWidget(vseGraph, 3, 0, 1, 2);
    layout->setRowStretch(3, 1);
    return page;
}

void frmMotorDataEntry::setCaptions() {
    setWindowTitle(uiText(100));
    const QStringList tabs = QString::fromStdString(msFctResText(97)).split('|');
    for (int i = 0; i < tabMotorData->count() && i < tabs.size(); ++i)
        tabMotorData->setTabText(i, tabs[i]);
    const std::pair<const char*, int> labelTexts[] = {
        {"lblHeading_2", 117}, {"lblHeading_4", 119}, {"lblHelp", 19},      {"lblLabel_0", 54},
        {"lblLabel_1", 57},    {"lblLabel_2", 55},    {"lblLabel_12", 130}, {"lblDrives", 123}};
    for (const auto& [name, number] : labelTexts)
        for (QLabel* l : labels_)
            if (l->objectName() == name) l->setText(uiText(number));
    for (QLabel* l : labels_)
        if (l->objectName().startsWith("lblHeading")) {
            QFont bold = l->font();
            bold.setBold(true);
            l->setFont(bold);
        }
    vseCommand_0->setText(uiText(105));
    for (QPushButton* b : vseNew) b->setText(uiText(20));
    vseUnitSetup->setText(uiText(109));
    vseDeletePerformance->setText(uiText(116));
    vseClearPerformance->setText(uiText(152));
    vseCopyPerformance->setText(uiText(177));
    optPeak[0]->setText(uiText(172));
    optPeak[1]->setText(uiText(171));
}

void frmMotorDataEntry::connectControls() {
    connect(cboDatabase, &QComboBox::currentIndexChanged, this, [this] { upperListChanged(0); });
    connect(cboManufacturer, &QComboBox::currentIndexChanged, this,
            [this] { upperListChanged(1); });
    connect(cboProductFamily, &QComboBox::currentIndexChanged, this,
            [this] { upperListChanged(2); });
    connect(cboProductKey, &QComboBox::currentIndexChanged, this,
            &frmMotorDataEntry::productKeyChanged);
    for (int i = 0; i < 4; ++i)
        connect(vseNew[i], &QPushButton::clicked, this, [this, i] { newEntry(i); });
    connect(tabMotorData, &QTabWidget::currentChanged, this, &frmMotorDataEntry::tabSwitched);
    connect(vseCommand_0, &QPushButton::clicked, this, &frmMotorDataEntry::closeWithWrite);
    connect(vseUnitSetup, &QPushButton::clicked, this, &frmMotorDataEntry::unitSetup);

    connect(driveSetup_, &DriveSetupPage::drivesStored, this,
            [this] { drivesOrCurveStored_ = true; });
    connect(driveSetup_, &DriveSetupPage::driveEditing, this,
            &frmMotorDataEntry::keepHeldCurveBeforeDriveEdit);
    connect(driveSetup_, &DriveSetupPage::driveRemoved, this, &frmMotorDataEntry::driveRemoved);

    connect(cboSpeed, &QComboBox::currentIndexChanged, this, &frmMotorDataEntry::speedUnitChosen);
    connect(cboTorque, &QComboBox::currentIndexChanged, this,
            &frmMotorDataEntry::curveTorqueUnitChosen);
    connect(cboDrives, &QComboBox::currentIndexChanged, this, &frmMotorDataEntry::driveChosen);
    connect(optPeak[1], &QRadioButton::toggled, this, &frmMotorDataEntry::curveChanged);
    connect(vseClearPerformance, &QPushButton::clicked, this, &frmMotorDataEntry::clearPerformance);
    connect(vseDeletePerformance, &QPushButton::clicked, this, &frmMotorDataEntry::deletePoint);
    connect(vsfPerformance, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int previousRow) {
                pointRowChanged(row, column, previousRow);
            });
    connect(vseCopyPerformance, &QPushButton::clicked, this, &frmMotorDataEntry::copyPerformance);
}

// ---- Frame ------------------------------------------------------------------------------------

void frmMotorDataEntry::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (firstActivation_) firstActivation();
}

void frmMotorDataEntry::firstActivation() {
    catalog_access::WaitCursor wait;
    platform::doEvents();
    driveSetup_->mSubInitDrivesGrid();
    mSubInitPerformanceGrid();
    standardData_->mSubInitializeStandardDataGrid();
    // The window opens on what the tree shows selected, as far as the selection goes.
    tMotorNames selected = treeSelection();
    mSubFillDatabases(selected.Database);
    bool motorGone = false;
    // Whether the catalog takes changes is learnt by reading all of it: asked once here.
    catalog_rows::tCatalogBlock block = chosenCatalogBlock();
    if (block.Cause == dao::WriteBlock::ChangedElsewhere) {
        // The window is about to read what the file holds now: the catalogs are read again first,
        // the tree with them, so that the window's edits are not refused for a change it shows.
        mSubReadCatalogsAgain();
        const tMotorNames reread = treeSelection();
        // A motor the file no longer holds is not replaced by another: the window shows none,
        // and once it stands it says so and closes.
        motorGone = selected.complete() && !sameMotor(reread, selected);
        if (motorGone)
            QTimer::singleShot(0, this, [this, selected] {
                if (!closed_) leaveGoneMotor(selected);
            });
        selected = reread;
        mSubFillDatabases(selected.Database);
        block = chosenCatalogBlock();
    }
    if (!motorGone) {
        mbFctFillManufacturers(selected.Manufacturer);
        mbFctFillFamilies(selected.Family);
        mbFctFillProductKeys(selected.ProductKey);
    }
    shownDatabase_ = std::max(0, cboDatabase->currentIndex());
    shownManufacturer_ = std::max(0, cboManufacturer->currentIndex());
    shownFamily_ = std::max(0, cboProductFamily->currentIndex());
    shownProductKey_ = std::max(0, cboProductKey->currentIndex());
    standardData_->mSubReadStandardData(chosenNames());
    mSubReadComment();
    QComboBox* lists[] = {cboDatabase, cboManufacturer, cboProductFamily, cboProductKey};
    const int newButtons[] = {3, 0, 1, 2};
    for (int level = 0; level < std::min(lockLevel_, 4); ++level) {
        lists[level]->setEnabled(false);
        vseNew[newButtons[level]]->setEnabled(false);
    }
    additionalData_->fillUnitTypes();
    setWindowCaption();
    mSubSetNewButtons();
    firstActivation_ = false;
    // Said over the window, once it stands on the screen.
    QTimer::singleShot(0, this, [this, block] { warnWhenCatalogTakesNoChange(block); });
}

tMotorNames frmMotorDataEntry::treeSelection() const {
    // The tree's selection level and the names mSubGetTreeSelection gives for it.
    const std::pair<int, int> kinds[] = {{2, 1}, {3, 2}, {4, 3}, {6, 0}};
    const int level = mnFctGetSelectionLevel();
    tMotorNames names;
    for (const auto& [selected, kind] : kinds) {
        if (selected != level) continue;
        std::string database;
        mSubGetTreeSelection(kind, database, names.Manufacturer, names.Family, names.ProductKey);
        // The catalog's listed file name, whatever the letter case of its extension.
        names.Database = msFctUserCatalogFile(database);
    }
    return names;
}

void frmMotorDataEntry::fillList(QComboBox& list, const std::vector<std::string>& names, int count,
                                 const std::string& sName) {
    {
        QSignalBlocker block(list);
        list.clear();
        for (int i = 0; i < count && i < static_cast<int>(names.size()); ++i)
            list.addItem(QString::fromStdString(names[i]));
        list.setCurrentIndex(-1);
    }
    if (list.count() == 0) return;
    int at = sName.empty() ? -1
                           : list.findText(QString::fromStdString(sName),
                                           Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A name another program gave another letter case is the same entry to the catalog.
    for (int i = 0; at < 0 && !sName.empty() && i < list.count(); ++i)
        if (platform::sameTextIgnoringCase(ss(list.itemText(i)), sName)) at = i;
    // Selecting from code runs the list's selection change, as a user's choice does.
    list.setCurrentIndex(at >= 0 ? at : 0);
}

void frmMotorDataEntry::mSubFillDatabases(const std::string& sName) {
    fillList(*cboDatabase, gaUserDbNames, static_cast<int>(gaUserDbNames.size()), sName);
}

bool frmMotorDataEntry::mbFctFillManufacturers(const std::string& sName) {
    int count = 0;
    manufacturerNames_.clear();
    manufacturerIDs_.clear();
    if (cboDatabase->currentIndex() >= 0) {
        count = mnFctReadManufacturers(msFctGetCurrentDatabaseFilename(), gaUserDbNames, gaUserDbs,
                                       manufacturerNames_, manufacturerIDs_);
    }
    fillList(*cboManufacturer, manufacturerNames_, count, sName);
    return count > 0;
}

bool frmMotorDataEntry::mbFctFillFamilies(const std::string& sName) {
    int count = 0;
    familyNames_.clear();
    familyIDs_.clear();
    const int manufacturer = cboManufacturer->currentIndex();
    if (manufacturer >= 0 && manufacturer < static_cast<int>(manufacturerIDs_.size())) {
        count = mnFctReadFamilies(msFctGetCurrentDatabaseFilename(), gaUserDbNames, gaUserDbs,
                                  manufacturerIDs_[manufacturer], familyNames_, familyIDs_);
    }
    fillList(*cboProductFamily, familyNames_, count, sName);
    return count > 0;
}

bool frmMotorDataEntry::mbFctFillProductKeys(const std::string& sName) {
    int count = 0;
    productKeyNames_.clear();
    productKeyIDs_.clear();
    const int manufacturer = cboManufacturer->currentIndex();
    const int family = cboProductFamily->currentIndex();
    if (manufacturer >= 0 && family >= 0 &&
        manufacturer < static_cast<int>(manufacturerIDs_.size()) &&
        family < static_cast<int>(familyIDs_.size())) {
        count = mnFctReadMotors(msFctGetCurrentDatabaseFilename(), gaUserDbNames, gaUserDbs,
                                manufacturerIDs_[manufacturer], familyIDs_[family],
                                productKeyNames_, productKeyIDs_);
    }
    fillList(*cboProductKey, productKeyNames_, count, sName);
    return count > 0;
}

void frmMotorDataEntry::keepShownMotorAfterFailure(QComboBox& list, int shownPosition) {
    // The motor could not be written: it stays shown with its edits, and the list goes back.
    QSignalBlocker block(list);
    list.setCurrentIndex(shownPosition);
}

void frmMotorDataEntry::upperListChanged(int level) {
    if (firstActivation_) return;
    QComboBox* lists[] = {cboDatabase, cboManufacturer, cboProductFamily};
    int* shown[] = {&shownDatabase_, &shownManufacturer_, &shownFamily_};
    if (!motorWritten_ && !newCommandRefill_) {
        if (!leaveMotor(catalog_ui::kEditsKeptText)) {
            keepShownMotorAfterFailure(*lists[level], *shown[level]);
            return;
        }
        motorWritten_ = true;
    }
    if (level == 0) {
        mbFctFillManufacturers("");
        if (cboManufacturer->count() == 0) upperListChanged(1);
    } else if (level == 1) {
        mbFctFillFamilies("");
        if (cboProductFamily->count() == 0) upperListChanged(2);
    } else {
        mbFctFillProductKeys("");
        if (cboProductKey->count() == 0) productKeyChanged();
    }
    clearPageFlags();
    motorWritten_ = false;
    *shown[level] = lists[level]->currentIndex();
    if (level == 0) warnWhenCatalogTakesNoChange(chosenCatalogBlock());
}

void frmMotorDataEntry::productKeyChanged() {
    if (firstActivation_) return;
    if (!motorWritten_ && !newCommandRefill_ && !leaveMotor(catalog_ui::kEditsKeptText)) {
        keepShownMotorAfterFailure(*cboProductKey, shownProductKey_);
        return;
    }
    shownDatabase_ = cboDatabase->currentIndex();
    shownManufacturer_ = cboManufacturer->currentIndex();
    shownFamily_ = cboProductFamily->currentIndex();
    shownProductKey_ = cboProductKey->currentIndex();
    // A standard drive chosen for the motor left never serves another motor.
    driveSetup_->forgetNewStandardDrive();
    standardData_->mSubReadStandardData(chosenNames());
    mSubReadComment();
    clearPageFlags();
    setWindowCaption();
}

void frmMotorDataEntry::clearPageFlags() {
    drivesOrCurveStored_ = false;
    addDataLoaded_ = false;
    commentLoaded_ = false;
    drivesLoaded_ = false;
    performanceLoaded_ = false;
}

void frmMotorDataEntry::setWindowCaption() {
    // Without a motor shown the caption is the window's name alone.
    const QString key = cboProductKey->currentText();
    setWindowTitle(key.isEmpty() ? uiText(100) : key + " - " + uiText(100));
}

void frmMotorDataEntry::mSubSetNewButtons() {
    vseNew[3]->setEnabled(true);
    vseNew[0]->setEnabled(cboDatabase->count() > 0);
    vseNew[1]->setEnabled(cboManufacturer->count() > 0);
    vseNew[2]->setEnabled(cboProductFamily->count() > 0);
    const std::pair<QComboBox*, int> beside[] = {
        {cboDatabase, 3}, {cboManufacturer, 0}, {cboProductFamily, 1}, {cboProductKey, 2}};
    for (const auto& [list, b] : beside)
        if (!list->isEnabled()) vseNew[b]->setEnabled(false);
}

tMotorNames frmMotorDataEntry::shownNames() const {
    return {ss(cboDatabase->itemText(shownDatabase_)),
            ss(cboManufacturer->itemText(shownManufacturer_)),
            ss(cboProductFamily->itemText(shownFamily_)),
            ss(cboProductKey->itemText(shownProductKey_))};
}

tMotorNames frmMotorDataEntry::chosenNames() const {
    return {ss(cboDatabase->currentText()), ss(cboManufacturer->currentText()),
            ss(cboProductFamily->currentText()), ss(cboProductKey->currentText())};
}

std::string frmMotorDataEntry::msFctGetCurrentDatabaseFilename() const {
    return ss(cboDatabase->currentText());
}

int frmMotorDataEntry::mnFctGetCurrentManufacturerInfo(std::string& sManufacturer) const {
    const int at = cboManufacturer->currentIndex();
    if (at < 0 || at >= static_cast<int>(manufacturerIDs_.size())) return 0;
    sManufacturer = manufacturerNames_[at];
    return manufacturerIDs_[at];
}

int frmMotorDataEntry::mnFctGetProductFamilies(std::vector<std::string>& aNames,
                                               std::vector<int>& aIDs, int& nCurrentIndex) const {
    const int count = cboProductFamily->count();
    aNames.assign(familyNames_.begin(),
                  familyNames_.begin() + std::min<size_t>(count, familyNames_.size()));
    aIDs.assign(familyIDs_.begin(),
                familyIDs_.begin() + std::min<size_t>(count, familyIDs_.size()));
    nCurrentIndex = cboProductFamily->currentIndex();
    return static_cast<int>(aNames.size());
}

bool frmMotorDataEntry::mSubWriteCurrentMotor() {
    return writeShownMotor(catalog_ui::kEditsKeptText);
}

bool frmMotorDataEntry::storeHeldEdits() {
    // A store asked for while a write waits for the user's answer to its message: that write
    // stores the same edits.
    if (writing_) return true;
    // Taking an entry shows the stored value in its box, and a store shows the comment as it is
    // stored: what the user is typing is put back as it was, with its cursor and selection.
    struct OpenEntry {
        QPointer<QLineEdit> box;
        QString typed;
        int cursor, start, length;
    };
    std::vector<OpenEntry> entries;
    const QString comment = txtComment->toPlainText();
    const QTextCursor typing = txtComment->textCursor();
    const int scrolled = txtComment->verticalScrollBar()->value();
    for (QTableWidget* grid : findChildren<MotorEntryGrid*>()) {
        auto* box = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
        if (!box) continue;
        entries.push_back({box, box->text(), box->cursorPosition(), box->selectionStart(),
                           box->selectionLength()});
        emit grid->itemDelegate()->commitData(box);
    }
    const bool stored = writeShownMotor(catalog_ui::kEditsKeptText, true);
    for (const OpenEntry& entry : entries) {
        if (!entry.box) continue;
        entry.box->setText(entry.typed);
        if (entry.length == 0)
            entry.box->setCursorPosition(entry.cursor);
        else if (entry.cursor == entry.start)
            entry.box->setSelection(entry.start + entry.length, -entry.length);
        else
            entry.box->setSelection(entry.start, entry.length);
    }
    if (txtComment->toPlainText() != comment) {
        txtComment->setPlainText(comment);
        QTextCursor cursor = txtComment->textCursor();
        cursor.setPosition(typing.anchor());
        cursor.setPosition(typing.position(), QTextCursor::KeepAnchor);
        txtComment->setTextCursor(cursor);
        txtComment->verticalScrollBar()->setValue(scrolled);
    }
    return stored;
}

bool frmMotorDataEntry::writeShownMotor(int failureNote, bool keepShown) {
    const QComboBox* lists[] = {cboDatabase, cboManufacturer, cboProductFamily, cboProductKey};
    for (const QComboBox* list : lists)
        if (list->currentText().isEmpty()) return true;
    // The curve is stored in order of speed, a point still being entered too; the grid shows it
    // so unless the window is to stay as the user sees it.
    if (performanceLoaded_ && !keepShown) orderPoints();
    tMotorEdits edits;
    edits.Names = shownNames();
    edits.Standard = motor_;
    edits.StandardRead = motorRead_;
    edits.StandardRead.Comment = commentRead_;
    // An edited comment is stored without blanks at its ends, and shown so.
    const std::string comment = msFctCommentToStore(ss(txtComment->toPlainText()), commentRead_);
    if (QString::fromStdString(comment) != txtComment->toPlainText())
        txtComment->setPlainText(QString::fromStdString(comment));
    edits.Standard.Comment = comment;
    edits.DrivesLoaded = drivesLoaded_;
    driveSetup_->addEditsTo(edits);
    edits.AddDataLoaded = addDataLoaded_;
    additionalData_->addEditsTo(edits);
    edits.PerformanceLoaded = performanceLoaded_;
    edits.Points = performance_;
    if (keepShown) maFctSortPointsBySpeed(edits.Points);
    edits.PointsRead = pointsRead_;
    edits.PeakCurve = peakCurve_;
    edits.PerformanceDriveID = performanceDriveID_;
    const bool storesDrivesOrCurve = mbFctStoresDrivesOrCurve(edits);
    // The window closes after that note whatever the failure.
    const catalog_rows::FailureNote note(failureNote, failureNote == kClosesWithoutChangesText);
    writing_ = true;
    const bool written = mbFctWriteMotorEdits(edits);
    writing_ = false;
    if (!written) return false;
    drivesOrCurveStored_ = drivesOrCurveStored_ || storesDrivesOrCurve;
    motor_.StandardDrive = edits.Standard.StandardDrive;
    motor_.Comment = comment;
    motorRead_ = motor_;
    commentRead_ = comment;
    additionalData_->editsStored(edits);
    pointsRead_ = edits.PointsRead;
    driveSetup_->editsStored(edits);
    // The drives just added now carry their stored IDs.
    if (drivesLoaded_) driveSetup_->mSubLoadDrives(true);
    return true;
}

bool frmMotorDataEntry::leaveMotor(int failureNote) {
    if (!writeShownMotor(failureNote)) return false;
    // Only what stored drives or curves can have left a drive without its peak curve; a look at
    // the motor stores nothing and says nothing.
    if (!std::exchange(drivesOrCurveStored_, false)) return true;
    const std::vector<std::string> passedOver = maFctDrivesWithoutPeakCurve(shownNames());
    if (passedOver.empty()) return true;
    std::string names;
    for (const std::string& name : passedOver) names += (names.empty() ? "" : "\r\n") + name;
    // The motor is stored all the same; the user learns why the search will not offer these.
    showMessage(
        {.level = platform::kLevelWarning, .textNumber = 39, .extraText = names, .code = 2015});
    return true;
}

catalog_rows::tCatalogBlock frmMotorDataEntry::chosenCatalogBlock() const {
    return catalog_rows::mtFctCatalogBlock(msFctGetCurrentDatabaseFilename(), gaUserDbNames,
                                           gaUserDbs);
}

void frmMotorDataEntry::warnWhenCatalogTakesNoChange(const catalog_rows::tCatalogBlock& block) {
    // A catalog changed by another program takes changes once it is read again: the window has
    // just read it, and nothing it holds is lost.
    if (block.Cause == dao::WriteBlock::ChangedElsewhere)
        mSubReadCatalogsAgainLater();
    else if (block.Cause != dao::WriteBlock::None)
        catalog_rows::showCatalogBlocked(block, kNotStorableText);
}

void frmMotorDataEntry::readShownAgain() {
    if (firstActivation_ || closed_) return;
    const tMotorNames names = shownNames();
    tMotorData motor;
    if (names.complete() &&
        !mbFctReadMotorData(names.Database, gaUserDbNames, gaUserDbs, names.Manufacturer,
                            names.Family, names.ProductKey, motor)) {
        leaveGoneMotor(names);
        return;
    }
    // The lists are filled as the New command fills them: choosing from code writes nothing.
    const bool refilling = std::exchange(newCommandRefill_, true);
    mSubFillDatabases(names.Database);
    mbFctFillManufacturers(names.Manufacturer);
    mbFctFillFamilies(names.Family);
    mbFctFillProductKeys(names.ProductKey);
    if (names.complete() && !sameMotor(chosenNames(), names)) {
        newCommandRefill_ = refilling;
        leaveGoneMotor(names);
        return;
    }
    productKeyChanged();
    newCommandRefill_ = refilling;
    mSubSetNewButtons();
    tabSwitched(tabMotorData->currentIndex());
}

void frmMotorDataEntry::leaveGoneMotor(const tMotorNames& names) {
    const std::string path = catalog_access::catalogFilePath(names.Database);
    showMessage({.level = platform::kLevelWarning,
                 .textNumber = kMotorGoneText,
                 .extraText = names.Manufacturer + ", " + names.Family + ", " + names.ProductKey +
                              "\r\n\r\n" + (path.empty() ? names.Database : path),
                 .code = 2042});
    reject();
}

void frmMotorDataEntry::tabSwitched(int page) {
    if (firstActivation_) return;
    // A point left half entered takes its place in the curve when its page is left.
    if (page != kPagePerformance && performanceLoaded_) orderPoints();
    if (page == kPageAddData && !addDataLoaded_) {
        additionalData_->mSubReadAdditionalData(shownNames());
        addDataLoaded_ = true;
    }
    if (page == kPageComment && !commentLoaded_) {
        mSubReadComment();
        commentLoaded_ = true;
    }
    if ((page == kPageDrives || page == kPagePerformance) && !drivesLoaded_) {
        driveSetup_->mSubLoadDrives(false);
        drivesLoaded_ = true;
    }
    if (page == kPagePerformance) {
        if (!performanceLoaded_) {
            mSubLoadPerformance(false);
            performanceLoaded_ = true;
        }
        if (performanceDriveID_ <= 0 && !drives_.empty()) performanceDriveID_ = selectedDriveID();
    }
}

void frmMotorDataEntry::newEntry(int buttonIndex) {
    // A motor that cannot be written stays shown with its edits; nothing new is made.
    if (!leaveMotor(catalog_ui::kEditsKeptText)) {
        mSubSetNewButtons();
        return;
    }
    newCommandRefill_ = true;
    const std::string database = msFctGetCurrentDatabaseFilename();
    const std::string manufacturer = ss(cboManufacturer->currentText());
    const std::string family = ss(cboProductFamily->currentText());
    if (buttonIndex == 3) {
        std::string file;
        if (mbFctCreateDatabase(file)) {
            mSubSaveTreeExpansion();
            mSubFillDatabases(file);
            mSubRefreshTree(file, 0);
        }
    } else if (buttonIndex == 1) {
        const FamilyEntry entry = frmMotorFamily::ask(FamilyEntry{}, newEntryMode_, this);
        const std::string& name = entry.name;
        if (!name.empty()) {
            mSubSaveTreeExpansion();
            if (mbFctAddMotorFamily(database, gaUserDbNames, gaUserDbs, manufacturer, name,
                                    entry.motorType)) {
                mSubRefreshTree(name, 0);
                mbFctFillFamilies(name);
            }
        }
    } else if (buttonIndex == 2 || mbFctCatalogOpened(database)) {
        const NameEntry entry = frmNewDatabase::ask(
            buttonIndex == 0 ? kNameOfManufacturer : kNameOfProductKey, "", newEntryMode_);
        const std::string& name = entry.name;
        if (entry.okay && !name.empty()) {
            mSubSaveTreeExpansion();
            const bool added = buttonIndex == 0
                                   ? mbFctAddManufacturer(database, gaUserDbNames, gaUserDbs, name)
                                   : mbFctAddProductKey(database, gaUserDbNames, gaUserDbs,
                                                        manufacturer, family, name);
            if (added) {
                mSubRefreshTree(name, 0);
                if (buttonIndex == 0)
                    mbFctFillManufacturers(name);
                else
                    mbFctFillProductKeys(name);
            }
        }
    }
    newCommandRefill_ = false;
    mSubSetNewButtons();
}

void frmMotorDataEntry::closeWithWrite() {
    // No edit that can never be stored holds the user in this modal window. A catalog that takes
    // no change (gone, write-protected, in a folder that takes no new file, damaged) lets the
    // window go at once, after the user has been told that the changes cannot be stored. A store
    // that fails for another cause, which may pass (a full disk, a lock), keeps the window once
    // with the edits, so that the user can make room and Close again; the next Close that fails
    // leaves without them as well.
    const bool blocked =
        catalog_rows::mtFctCatalogBlock(shownNames().Database, gaUserDbNames, gaUserDbs).Cause !=
        dao::WriteBlock::None;
    const bool lastTry = blocked || closeRefused_;
    if (leaveMotor(lastTry ? kClosesWithoutChangesText : kCloseAgainText) || lastTry) {
        accept();
        return;
    }
    closeRefused_ = true;
}

void frmMotorDataEntry::closeEvent(QCloseEvent* event) {
    // The close box leaves as Close does, storing the motor as one change: the standard data and
    // new drives are stored as they are typed, so leaving without the rest would leave the motor
    // half stored.
    event->ignore();
    closeWithWrite();
}

void frmMotorDataEntry::unitSetup() {
    // What the user changed is stored before the pages are read again in the new units.
    if (!mSubWriteCurrentMotor()) return;
    frmUnits units(Program::Catalog, {}, this);
    platform::runModalDialog(units);
    mSubRefreshAllWindows();
    standardData_->mSubReadStandardData(chosenNames());
    driveSetup_->mSubLoadDrives(drivesLoaded_);
    drivesLoaded_ = true;
    mSubLoadPerformance(performanceLoaded_);
    performanceLoaded_ = true;
}

void frmMotorDataEntry::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        const char* topics[] = {"EditingMotorStandardData", "EditingAdditionalMotorData",
                                "EditingMotorComments", "EditingDriveSetup",
                                "EditingMotorPerformance"};
        const int page = tabMotorData->currentIndex();
        if (page >= 0 && page < 5) showHelpPage(topics[page]);
        return;
    }
    // No other key closes or changes the window: Escape does not discard the edits.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

// ---- Comment ------------------------------------------------------------------

void frmMotorDataEntry::mSubReadComment() {
    tMotorData motor;
    const tMotorNames names = shownNames();
    const bool found =
        mbFctReadMotorData(names.Database, gaUserDbNames, gaUserDbs, names.Manufacturer,
                           names.Family, names.ProductKey, motor);
    commentRead_ = found ? motor.Comment : std::string();
    txtComment->setPlainText(QString::fromStdString(commentRead_));
}

// ---- Performance --------------------------------------------------------------------------------

void frmMotorDataEntry::keepHeldCurveBeforeDriveEdit() {
    // The curve page is set up again from the catalog after a drive edit: its edits go there
    // first. A curve that cannot be stored stays held, to be stored with the motor.
    if (performanceLoaded_ && !writeHeldCurve()) return;
    performanceLoaded_ = false;
}

void frmMotorDataEntry::driveRemoved(int driveID) {
    if (driveID >= 1 && driveID == performanceDriveID_) performanceLoaded_ = false;
    if (performanceLoaded_) fillDrivesList();
}

void frmMotorDataEntry::mSubInitPerformanceGrid() {
    vsfPerformance->clearContents();
    for (int r = 0; r < kPointRows; ++r) {
        vsfPerformance->setCell(r, 0, QString::number(r + 1), false);
        vsfPerformance->setCell(r, 1, "0", true);
        vsfPerformance->setCell(r, 2, "0", true);
    }
    vsfPerformance->setCurrentCell(0, 1);
}

void frmMotorDataEntry::fillDrivesList() {
    const int keep = selectedDriveID();
    QSignalBlocker block(cboDrives);
    cboDrives->clear();
    driveListIDs_.clear();
    for (const tDrive& d : drives_) {
        cboDrives->addItem(
            QString::fromStdString(d.Name + " - " + msFctFormatValue(d.SupplyVoltage) + " V"));
        driveListIDs_.push_back(d.ID);
    }
    const auto at = std::find(driveListIDs_.begin(), driveListIDs_.end(), keep);
    cboDrives->setCurrentIndex(driveListIDs_.empty()       ? -1
                               : at == driveListIDs_.end() ? 0
                                                           : int(at - driveListIDs_.begin()));
}

void frmMotorDataEntry::mSubLoadPerformance(bool bLoaded) {
    const tMotorNames names = shownNames();
    if (!bLoaded) {
        {
            QSignalBlocker block(optPeak[1]);
            optPeak[0]->setChecked(true);
        }
        peakCurve_ = false;
        catalog_ui::fillUnitList(*cboTorque, kUnitTypeTorque, curveTorqueUnits_);
        catalog_ui::fillUnitList(*cboSpeed, kUnitTypeRotaryVelocity, speedUnits_);
        mSubInitPerformanceGrid();
        if (drives_.empty()) {
            mnFctReadMotorDrives(names.Database, gaUserDbNames, gaUserDbs, names.Manufacturer,
                                 names.Family, names.ProductKey, drives_);
        }
        performanceDriveID_ = drives_.empty() ? 0 : drives_[0].ID;
        {
            QSignalBlocker block(cboDrives);
            cboDrives->clear();
            driveListIDs_.clear();
        }
        fillDrivesList();
        {
            QSignalBlocker block(cboDrives);
            if (cboDrives->count() > 0) cboDrives->setCurrentIndex(0);
        }
    }
    mnFctReadMotorPerformance(names.Database, gaUserDbNames, gaUserDbs, names.Manufacturer,
                              names.Family, names.ProductKey, performance_, optPeak[1]->isChecked(),
                              selectedDriveID());
    pointsRead_ = performance_;
    const std::pair<QComboBox*, int> defaults[] = {
        {cboTorque, mnFctFindUnit(kUnitTypeTorque, mnFctSelectedUnit(kUnitTypeTorque),
                                  catalog_ui::systemClass())},
        {cboSpeed,
         mnFctFindUnit(kUnitTypeRotaryVelocity, mnFctSelectedUnit(kUnitTypeRotaryVelocity), "NA")}};
    for (const auto& [list, unit] : defaults) {
        QSignalBlocker block(list);
        const int at = list->findText(QString::fromStdString(msFctGetUnitText(unit)),
                                      Qt::MatchExactly | Qt::MatchCaseSensitive);
        list->setCurrentIndex(at >= 0 ? at : (list->count() > 0 ? 0 : -1));
    }
    mSubFillPerformanceGrid();
}

int frmMotorDataEntry::selectedDriveID() const {
    const int at = cboDrives->currentIndex();
    if (at < 0 || at >= static_cast<int>(driveListIDs_.size())) return 0;
    return driveListIDs_[at];
}

double frmMotorDataEntry::selectedDriveVoltage() const {
    const int id = selectedDriveID();
    for (const tDrive& d : drives_)
        if (d.ID == id) return d.SupplyVoltage;
    return 0;
}

std::vector<tMotorPerformance> frmMotorDataEntry::shownPoints() const {
    std::vector<tMotorPerformance> shown = performance_;
    mSubConvertPointUnits(shown, catalog_ui::selectedUnit(*cboSpeed, speedUnits_),
                          catalog_ui::selectedUnit(*cboTorque, curveTorqueUnits_));
    return shown;
}

void frmMotorDataEntry::mSubFillPerformanceGrid() {
    const std::vector<tMotorPerformance> shown = shownPoints();
    for (int r = 0; r < kPointRows; ++r) {
        const bool held = r < static_cast<int>(shown.size());
        vsfPerformance->setCell(
            r, 1, held ? QString::fromStdString(msFctFormatValue(shown[r].Speed)) : "0", true);
        vsfPerformance->setCell(
            r, 2, held ? QString::fromStdString(msFctFormatValue(shown[r].Torque)) : "0", true);
    }
    mSubDrawPerformanceGraph();
}

void frmMotorDataEntry::mSubDrawPerformanceGraph() {
    const tCurveGraph graph = mtFctCurveGraph(shownPoints());
    const QStringList titles = MotorEntryGrid::gridTitles(126);
    grpGraph->setAxisTitles(titles.value(1) + " [" + cboSpeed->currentText() + "]",
                            titles.value(2) + " [" + cboTorque->currentText() + "]");
    if (!graph.Drawn) {
        grpGraph->setXRange(std::nullopt);
        grpGraph->setYRange(std::nullopt);
        grpGraph->setSets({});
        return;
    }
    // The speed axis starts at 0 although the line starts at the first point.
    grpGraph->setXRange(GraphRange{0, graph.SpeedMax});
    grpGraph->setYRange(GraphRange{graph.TorqueMin, graph.TorqueMax});
    GraphSet set;
    set.legend = uiText(peakCurve_ ? 171 : 172);
    set.colour = graphPaletteColour(1);
    set.markers = true;
    for (size_t i = 0; i < graph.Speeds.size(); ++i)
        set.points.emplace_back(graph.Speeds[i], graph.Torques[i]);
    grpGraph->setSets({set});
}

void frmMotorDataEntry::pointCellEdited(int row, int column, const QString& typed) {
    std::iota(pointRowAfterTake_.begin(), pointRowAfterTake_.end(), 0);
    double value = mnFctLocaleVal(ss(typed));
    bool refused = false;
    if (column == 1) {
        std::vector<std::pair<std::string, std::string>> rows;
        for (int k = 0; k < kPointRows; ++k)
            rows.emplace_back(ss(vsfPerformance->cell(k, 1)), ss(vsfPerformance->cell(k, 2)));
        refused = mbFctSpeedTaken(rows, row, ss(typed));
    }
    if (refused) {
        showMessage({.level = platform::kLevelWarning, .textNumber = 174, .code = 2012});
        value = 0;
    }
    vsfPerformance->setCell(row, column, QString::fromStdString(msFctFormatValue(value)), true);
    if (refused) return;
    if (vsfPerformance->cell(row, 1) == "0" && vsfPerformance->cell(row, 2) == "0") return;
    mSubGetPointsFromGrid();
}

void frmMotorDataEntry::mSubGetPointsFromGrid() {
    const int held = static_cast<int>(performance_.size());
    const bool peak = optPeak[1]->isChecked();
    const double voltage = selectedDriveVoltage();
    const int speedUnit = catalog_ui::selectedUnit(*cboSpeed, speedUnits_);
    const int torqueUnit = catalog_ui::selectedUnit(*cboTorque, curveTorqueUnits_);
    const std::vector<tMotorPerformance> shown = shownPoints();
    bool movedUp = false;
    // The list place of the point each grid row holds, for the cursor to follow it below.
    std::vector<int> rowPoint(kPointRows, -1);
    for (int r = 0; r < held && r < kPointRows; ++r) rowPoint[r] = r;
    for (int r = 0; r < kPointRows; ++r) {
        const bool listed = r < held;
        if (!listed && vsfPerformance->cell(r, 1) == "0" && vsfPerformance->cell(r, 2) == "0")
            continue;
        tMotorPerformance p =
            listed ? performance_[r] : mtFctNewCurvePoint(performance_, speedUnit, torqueUnit);
        const tMotorPerformance seen = listed ? shown[r] : tMotorPerformance{};
        const bool speedChanged = mbFctTakeCellValue(p.Speed, p.SpeedUnitID, seen.Speed, speedUnit,
                                                     ss(vsfPerformance->cell(r, 1)));
        const bool torqueChanged = mbFctTakeCellValue(p.Torque, p.TorqueUnitID, seen.Torque,
                                                      torqueUnit, ss(vsfPerformance->cell(r, 2)));
        // A point the user did not change keeps all it was stored with.
        if (listed && !speedChanged && !torqueChanged) continue;
        p.PeakCurve = peak;
        p.BusVoltage = voltage;
        if (listed) {
            performance_[r] = p;
            continue;
        }
        rowPoint[r] = static_cast<int>(performance_.size());
        movedUp = movedUp || rowPoint[r] != r;
        performance_.push_back(p);
    }
    // A point keeps its place in the list while it is entered; only one typed below the first
    // empty row moves up into it, the cursor with it.
    for (int r = 0; r < kPointRows; ++r) pointRowAfterTake_[r] = rowPoint[r] >= 0 ? rowPoint[r] : r;
    mSubFillPerformanceGrid();
    if (movedUp) vsfPerformance->moveToRowLater(static_cast<int>(performance_.size()) - 1);
}

std::vector<int> frmMotorDataEntry::orderPoints() {
    const std::vector<int> place = maFctSortPointsBySpeed(performance_);
    // The grid is filled again only when a point moved, so that the cells keep their state.
    for (int i = 0; i < static_cast<int>(place.size()); ++i) {
        if (place[i] == i) continue;
        mSubFillPerformanceGrid();
        break;
    }
    return place;
}

void frmMotorDataEntry::pointRowChanged(int row, int column, int previousRow) {
    // A point keeps its row while it is being entered. Leaving the row of a point entered puts
    // the curve in order of speed, and the cursor goes with the point it was put on, so that a
    // click into another row edits the point it showed.
    const int points = static_cast<int>(performance_.size());
    if (previousRow < 0 || previousRow == row || previousRow >= points ||
        !mbFctPointEntered(performance_[previousRow]))
        return;
    const std::vector<int> place = orderPoints();
    if (row >= 0 && row < points && place[row] != row)
        vsfPerformance->setCurrentCell(place[row], column);
}

// The points are shown in the units chosen; each keeps the units it is stored in.
void frmMotorDataEntry::speedUnitChosen() { mSubFillPerformanceGrid(); }

void frmMotorDataEntry::curveTorqueUnitChosen() { mSubFillPerformanceGrid(); }

bool frmMotorDataEntry::writeHeldCurve() {
    orderPoints();
    tMotorEdits curve;
    curve.Names = shownNames();
    curve.PerformanceLoaded = true;
    curve.Points = performance_;
    curve.PointsRead = pointsRead_;
    curve.PeakCurve = peakCurve_;
    curve.PerformanceDriveID = performanceDriveID_;
    const bool stores = mbFctStoresDrivesOrCurve(curve);
    const catalog_rows::FailureNote editsKept(catalog_ui::kEditsKeptText);
    if (!mbFctWriteHeldCurve(curve)) return false;
    drivesOrCurveStored_ = drivesOrCurveStored_ || stores;
    pointsRead_ = curve.PointsRead;
    return true;
}

void frmMotorDataEntry::curveChanged() {
    if (!performanceLoaded_) return;
    // A curve that cannot be stored stays shown: the choice of curve and drive goes back.
    if (!writeHeldCurve()) {
        QSignalBlocker peak(optPeak[1]);
        QSignalBlocker drives(cboDrives);
        optPeak[peakCurve_ ? 1 : 0]->setChecked(true);
        const auto at = std::find(driveListIDs_.begin(), driveListIDs_.end(), performanceDriveID_);
        if (at != driveListIDs_.end()) cboDrives->setCurrentIndex(int(at - driveListIDs_.begin()));
        return;
    }
    peakCurve_ = optPeak[1]->isChecked();
    performanceDriveID_ = selectedDriveID();
    const tMotorNames names = shownNames();
    mnFctReadMotorPerformance(names.Database, gaUserDbNames, gaUserDbs, names.Manufacturer,
                              names.Family, names.ProductKey, performance_, peakCurve_,
                              performanceDriveID_);
    pointsRead_ = performance_;
    mSubFillPerformanceGrid();
}

void frmMotorDataEntry::driveChosen() {
    if (optPeak[1]->isChecked()) {
        // Choosing the continuous curve runs the change of curve.
        QSignalBlocker block(optPeak[1]);
        optPeak[0]->setChecked(true);
    }
    curveChanged();
}

void frmMotorDataEntry::clearPerformance() {
    performance_.clear();
    mSubFillPerformanceGrid();
}

void frmMotorDataEntry::deletePoint() {
    const int row = vsfPerformance->currentRow();
    if (row < 0 || row >= static_cast<int>(performance_.size())) return;
    performance_.erase(performance_.begin() + row);
    mSubFillPerformanceGrid();
}

void frmMotorDataEntry::copyPerformance() {
    frmCopyPerformance dialog(*this, this);
    platform::runModalDialog(dialog);
}

bool frmMotorDataEntry::mbGetPeakPerformanceFlag() const { return optPeak[1]->isChecked(); }

void frmMotorDataEntry::mSubCopyPerformanceProfile(const std::vector<tMotorPerformance>& aPoints) {
    // Nothing is copied to a motor the window does not show.
    if (!shownNames().complete() || !performanceLoaded_) return;
    performance_ = aPoints;
    const double voltage = selectedDriveVoltage();
    for (tMotorPerformance& p : performance_) p.BusVoltage = voltage;
    // Copied points keep the units they were stored in; the page shows them in its own.
    mSubFillPerformanceGrid();
}

#include "moc_frmMotorDataEntry.cpp"
