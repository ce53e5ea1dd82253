#include "tests/catalog/ui/CatalogWindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include "catalog/data/basCatalogFiles.h"
#include "catalog/data/basIniFile.h"
#include "catalog/data/basNameEntries.h"
#include "catalog/data/basWindowSlots.h"
#include "common/basCatalogLists.h"
#include "common/basProgram.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "platform/Db.h"
#include "tests/catalog/ui/PersonTyping.h"
#include "tests/support/SqlFixture.h"

namespace catalog_ui_testing {

CatalogWindowTest::CatalogWindowTest() {
    selectProgram(Program::Catalog);
    mbFctReadIniFile(folder.file("Missing.Ini"));
    gbIniFileRead = true;
    gsSystemDatabase = gsAppPath + "Quantello.Mdb";
    gnDisplayColors = 1L << 24;
    installCatalogWindows();
    previousTimer_ = setSystemTimer({[](int) { gbTimerElapsed = true; }, [] {}});
}

CatalogWindowTest::~CatalogWindowTest() {
    closeMainWindow();
    mSubResetWindowSlots();
    mSubCloseCatalogDatabases(true);
    setNameEntryDialog(nullptr);
    setSystemTimer(previousTimer_);
    mbFctReadIniFile(folder.file("Missing.Ini"));
    selectProgram(Program::Sizing);
}

MDIMain& CatalogWindowTest::startMainWindow() {
    window = std::make_unique<MDIMain>();
    window->Form_Load();
    EXPECT_TRUE(window->Form_Activate());
    QApplication::processEvents();
    return *window;
}

void CatalogWindowTest::closeMainWindow() {
    if (!window) return;
    window->close();
    window.reset();
}

OutlineTree& CatalogWindowTest::tree() const {
    return *testing_support::child<OutlineTree>(*window, "outTree");
}

QAction& CatalogWindowTest::action(const char* name) const {
    return *testing_support::child<QAction>(*window, name);
}

int CatalogWindowTest::position(const std::string& label) const {
    for (int p = 0; p < tree().listCount(); ++p)
        if (tree().label(p) == " " + label) return p;
    return -1;
}

void CatalogWindowTest::select(int position) {
    QTreeWidgetItem* item = tree().itemAt(position);
    tree().setCurrentItem(item);
    emit tree().itemClicked(item, 0);
}

std::vector<std::string> CatalogWindowTest::labels() const {
    std::vector<std::string> result;
    for (int p = 1; p < tree().listCount(); ++p) result.push_back(tree().label(p).substr(1));
    return result;
}

void CatalogWindowTest::clickTool(const char* name) {
    auto* band = testing_support::child<QToolBar>(*window, "vseTopToolbar");
    QWidget* button = band->widgetForAction(&action(name));
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isEnabled()) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

namespace {

// The middle of a tree item's row, scrolled into view; the item's text stands there.
QPoint treeItemCentre(OutlineTree& tree, int position) {
    QTreeWidgetItem* item = tree.itemAt(position);
    if (!item) return {-1, -1};
    tree.scrollToItem(item);
    return tree.visualItemRect(item).center();
}

}  // namespace

void CatalogWindowTest::clickTreeItem(int position) {
    const QPoint at = treeItemCentre(tree(), position);
    ASSERT_GE(at.y(), 0) << position;
    QTest::mouseClick(tree().viewport(), Qt::LeftButton, {}, at);
}

void CatalogWindowTest::doubleClickTreeItem(int position) {
    const QPoint at = treeItemCentre(tree(), position);
    ASSERT_GE(at.y(), 0) << position;
    // A double click as the mouse gives it: a click, then the second press and its release.
    QTest::mouseClick(tree().viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree().viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(tree().viewport(), Qt::LeftButton, {}, at);
}

void CatalogWindowTest::inMotorEditor(const std::string& productKey,
                                      std::function<void(QDialog&)> step) {
    clickTreeItem(position(productKey));
    dialogs.queue([step](QDialog& dialog) {
        activate(dialog);
        step(dialog);
    });
    clickTool("vseToolModifyData");
    ASSERT_FALSE(dialogs.seen().empty());
    EXPECT_EQ(dialogs.seen().back(), "frmMotorDataEntry");
}

QMenu& CatalogWindowTest::openMenu(const char* menu) {
    auto* found = testing_support::child<QMenu>(*window, menu);
    QMenuBar* bar = window->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(found->menuAction()).center());
    QApplication::processEvents();
    return *found;
}

void CatalogWindowTest::clickMenuItem(QMenu& menu, const char* item) {
    QAction& chosen = action(item);
    ASSERT_TRUE(menu.isVisible()) << item;
    ASSERT_TRUE(chosen.isEnabled()) << item;
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(&chosen).center());
    QApplication::processEvents();
}

std::string CatalogWindowTest::query(const std::string& file, const std::string& sql) const {
    return testing_support::queryText(folder.file(file), sql);
}

int CatalogWindowTest::count(const std::string& file, const std::string& sql) const {
    return std::stoi("0" + query(file, sql));
}

double CatalogWindowTest::number(const std::string& file, const std::string& sql) const {
    // QString reads a point whatever the locale; std::stod follows the program's C locale.
    bool read = false;
    const double value = QString::fromStdString(query(file, sql)).toDouble(&read);
    EXPECT_TRUE(read) << sql;
    return value;
}

int CatalogWindowTest::orphanRows(const std::string& file) const {
    return count(file,
                 "SELECT "
                 "(SELECT count(*) FROM MotorFamilies WHERE Manufacturer NOT IN "
                 "  (SELECT ID FROM ManufacturerInfo)) + "
                 "(SELECT count(*) FROM MotorData WHERE Manufacturer NOT IN "
                 "  (SELECT ID FROM ManufacturerInfo) OR MotorFamily NOT IN "
                 "  (SELECT ID FROM MotorFamilies)) + "
                 "(SELECT count(*) FROM Drives WHERE MotorID NOT IN (SELECT ID FROM MotorData)) + "
                 "(SELECT count(*) FROM MotorAddData WHERE ID NOT IN (SELECT ID FROM MotorData))");
}

void CatalogWindowTest::openMotorEditor(const char* family, const char* key,
                                        std::function<void(QDialog&)> step) {
    const std::size_t before = dialogs.seen().size();
    dialogs.queue([family, key, step](QDialog& w) {
        activate(w);
        chooseEntry(w, "cboProductFamily", family);
        chooseEntry(w, "cboProductKey", key);
        step(w);
    });
    action("mnuDataFunction_0").trigger();
    ASSERT_GT(dialogs.seen().size(), before);
    ASSERT_EQ(dialogs.seen()[before], "frmMotorDataEntry");
}

void chooseEntry(QWidget& window, const char* list, const char* entry) {
    auto* combo = testing_support::child<QComboBox>(window, list);
    const int at = combo->findText(entry);
    ASSERT_GE(at, 0) << entry;
    combo->setCurrentIndex(at);
}

void SampleCatalogWindowTest::SetUp() {
    mSubRegisterDatabaseFile(kSample);
    startMainWindow();
    gnUnitSystem = 1;
    clickTool("vseToolExpandTree");
}

std::string SampleCatalogWindowTest::sample(const std::string& sql) const {
    return query(kSample, sql);
}

void SampleCatalogWindowTest::sampleSql(const std::string& sql) const {
    gaUserDbs[0]->execute(sql);
}

void typeAndOkay(QDialog& dialog, const std::string& name) {
    testing_support::child<QLineEdit>(dialog, "txtDatabase")->setText(QString::fromStdString(name));
    testing_support::child<QPushButton>(dialog, "vseCommand_0")->click();
}

}  // namespace catalog_ui_testing
