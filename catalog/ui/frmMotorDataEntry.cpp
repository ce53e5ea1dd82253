#include "catalog/ui/frmMotorDataEntry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <utility>

#include "catalog/data/CatalogRows.h"
#include "catalog/data/basCatalogFiles.h"
#include "catalog/data/basCatalogTree.h"
#include "catalog/data/basMotorItemReaders.h"
#include "catalog/data/basMotorWriters.h"
#include "catalog/data/basNameEntries.h"
#include "catalog/data/basWindowSlots.h"
#include "catalog/ui/AdditionalDataPage.h"
#include "catalog/ui/DriveSetupPage.h"
#include "catalog/ui/MotorEntryGrid.h"
#include "catalog/ui/MotorPageParts.h"
#include "catalog/ui/PerformancePage.h"
#include "catalog/ui/StandardDataPage.h"
#include "catalog/ui/frmCopyPerformance.h"
#include "catalog/ui/frmMotorFamily.h"
#include "catalog/ui/frmNewDatabase.h"
#include "common/CatalogAccess.h"
#include "common/ClsMessageSystem.h"
#include "common/HelpPage.h"
#include "common/basCatalogLookups.h"
#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "common/basProgram.h"
#include "common/basResText.h"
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
    : QDialog(parent), lockLevel_(nLockLevel), newEntryMode_(bNewEntryMode) {
    setObjectName("frmMotorDataEntry");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(programIcon());
    deleteButtons_ = new RowDeleteButtons(this);
    buildWindow();
    setCaptions();
    connectControls();
    applyGreyScheme(*this, {vseNew[0], vseNew[1], vseNew[2], vseNew[3], vseUnitSetup, vseCommand_0},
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
    tabMotorData = catalog_ui::named<QTabWidget>("tabMotorData");
    // Every tab stays in sight: the window takes the width its five tabs need.
    tabMotorData->setUsesScrollButtons(false);
    const catalog_ui::MotorPageHooks hooks{.shownMotor = [this] { return shownNames(); },
                                           .storeMotor = [this] { mSubWriteCurrentMotor(); },
                                           .copyScope = [this] { return curveCopyScope(); }};
    standardData_ = new StandardDataPage(buildLists(), motor_, motorRead_, hooks);
    tabMotorData->addTab(standardData_, QString());
    additionalData_ = new AdditionalDataPage;
    tabMotorData->addTab(additionalData_, QString());
    tabMotorData->addTab(buildCommentPage(), QString());
    driveSetup_ = new DriveSetupPage(motor_, drives_, *deleteButtons_, hooks);
    tabMotorData->addTab(driveSetup_, QString());
    performance_ = new PerformancePage(drives_, *deleteButtons_, hooks);
    tabMotorData->addTab(performance_, QString());

    auto* side = new QVBoxLayout;
    side->addWidget(pictureLabel(programLogo(px(1200)), "imgLogo"), 0, Qt::AlignHCenter);
    side->addStretch(1);
    QLabel* help = catalog_ui::label("lblHelp", 19);
    help->setWordWrap(true);
    side->addWidget(help);
    vseUnitSetup = catalog_ui::named<QPushButton>("vseUnitSetup");
    vseCommand_0 = catalog_ui::named<QPushButton>("vseCommand_0");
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
        int text;
        const char* list;
        int button;
        QComboBox** target;
    };
    const ListSpec specs[] = {{"lblLabel_12", 130, "cboDatabase", 3, &cboDatabase},
                              {"lblLabel_0", 54, "cboManufacturer", 0, &cboManufacturer},
                              {"lblLabel_1", 57, "cboProductFamily", 1, &cboProductFamily},
                              {"lblLabel_2", 55, "cboProductKey", 2, &cboProductKey}};
    int row = 0;
    for (const ListSpec& spec : specs) {
        lists->addWidget(catalog_ui::label(spec.label, spec.text), row++, 0);
        *spec.target = catalog_ui::named<QComboBox>(spec.list);
        (*spec.target)->setMinimumWidth(px(4605));
        lists->addWidget(*spec.target, row, 0);
        vseNew[spec.button] =
            catalog_ui::named<QPushButton>(("vseNew_" + std::to_string(spec.button)).c_str());
        lists->addWidget(vseNew[spec.button], row++, 1);
    }
    return lists;
}

QWidget* frmMotorDataEntry::buildCommentPage() {
    auto* page = catalog_ui::named<QWidget>("vseMotorData_2");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(catalog_ui::pageHeading("lblHeading_2", 117));
    txtComment = catalog_ui::named<QPlainTextEdit>("txtComment");
    layout->addWidget(txtComment, 1);
    return page;
}

void frmMotorDataEntry::setCaptions() {
    setWindowTitle(uiText(100));
    const QStringList tabs = QString::fromStdString(msFctResText(97)).split('|');
    for (int i = 0; i < tabMotorData->count() && i < tabs.size(); ++i)
        tabMotorData->setTabText(i, tabs[i]);
    vseCommand_0->setText(uiText(105));
    for (QPushButton* b : vseNew) b->setText(uiText(20));
    vseUnitSetup->setText(uiText(109));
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
    connect(driveSetup_, &DriveSetupPage::driveEditing, performance_,
            &PerformancePage::keepHeldCurveBeforeDriveEdit);
    connect(driveSetup_, &DriveSetupPage::driveRemoved, performance_,
            &PerformancePage::forgetDrive);
    connect(performance_, &PerformancePage::curveStored, this,
            [this] { drivesOrCurveStored_ = true; });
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
    performance_->mSubInitPerformanceGrid();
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
    performance_->motorChanged();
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

CurveCopyScope frmMotorDataEntry::curveCopyScope() const {
    CurveCopyScope scope;
    scope.database = msFctGetCurrentDatabaseFilename();
    scope.manufacturerID = mnFctGetCurrentManufacturerInfo(scope.manufacturer);
    mnFctGetProductFamilies(scope.familyNames, scope.familyIDs, scope.familyIndex);
    return scope;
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
    if (!keepShown) performance_->orderHeldCurve();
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
    performance_->addEditsTo(edits, keepShown);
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
    performance_->editsStored(edits);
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
    if (page != kPagePerformance) performance_->orderHeldCurve();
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
    if (page == kPagePerformance) performance_->pageShown();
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
    performance_->unitsChanged();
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

#include "moc_frmMotorDataEntry.cpp"
