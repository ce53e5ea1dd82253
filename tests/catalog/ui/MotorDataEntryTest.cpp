// The motor data entry window, driven through its widgets over the sample catalog: the lists,
// every page, the writes when a motor is left, and what stays when a write fails.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>

#include "catalog/data/basCatalogFiles.h"
#include "catalog/ui/frmMotorDataEntry.h"
#include "common/basCatalogLists.h"
#include "common/basUnitChoices.h"
#include "common/ui/ChartGraph.h"
#include "sizing/catalog/basPerformanceCurves.h"
#include "tests/catalog/ui/CatalogWindowFixture.h"
#include "tests/support/ui/Screenshots.h"

using catalog_ui_testing::CatalogWindowTest;
using catalog_ui_testing::typeAndOkay;
using testing_support::child;

namespace {

constexpr const char* kSample = "SampleMotors.UDB";
constexpr int kRpm = 11;
constexpr int kNewtonMetre = 55;

void sendKey(QWidget* target, int key, const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
}

// Types into a cell of a grid as a user does: opens its editor, replaces the text key by key
// (the editor refuses what the column does not take) and commits with Enter.
void editCell(QTableWidget& grid, int row, int column, const QString& typed) {
    grid.setCurrentCell(row, column);
    QTableWidgetItem* item = grid.item(row, column);
    ASSERT_NE(item, nullptr);
    grid.editItem(item);
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.model()->index(row, column)));
    ASSERT_NE(editor, nullptr) << "no editor at " << row << "," << column;
    editor->clear();
    for (const QChar c : typed) sendKey(editor, Qt::Key_unknown, QString(c));
    sendKey(editor, Qt::Key_Return);
    QApplication::processEvents();
}

std::string cellText(QTableWidget& grid, int row, int column) {
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text().toStdString() : std::string();
}

class MotorDataEntry : public CatalogWindowTest {
  protected:
    void SetUp() override {
        mSubRegisterDatabaseFile(kSample);
        startMainWindow();
        ASSERT_TRUE(messages.shown().empty());
    }

    // Opens the window from Data, Database and lets the step work it.
    void openEditor(std::function<void(frmMotorDataEntry&)> step) {
        dialogs.queue([step](QDialog& dialog) { step(static_cast<frmMotorDataEntry&>(dialog)); });
        action("mnuDataFunction_0").trigger();
    }

    template <typename T>
    static T& get(QWidget& window, const char* name) {
        return *child<T>(window, name);
    }
    static void page(QWidget& w, int index) {
        get<QTabWidget>(w, "tabMotorData").setCurrentIndex(index);
    }
    static void choose(QWidget& w, const char* list, const QString& entry) {
        auto& combo = get<QComboBox>(w, list);
        const int at = combo.findText(entry);
        ASSERT_GE(at, 0) << entry.toStdString();
        combo.setCurrentIndex(at);
    }
    static void click(QWidget& w, const char* name) {
        auto& b = get<QPushButton>(w, name);
        ASSERT_TRUE(b.isEnabled()) << name;
        b.click();
    }
    // Gives a grid the focus as a click into it does.
    static void focusGrid(QWidget& w, const char* name) {
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(&get<QTableWidget>(w, name), &in);
    }

    std::string sample(const std::string& sql) const { return query(kSample, sql); }
    int sampleCount(const std::string& sql) const { return count(kSample, sql); }
    // Curve points that belong to no motor or to a drive the motor does not have.
    int orphanPoints() const {
        return sampleCount(
            "SELECT count(*) FROM MotorPerformance WHERE MotorID NOT IN (SELECT ID FROM "
            "MotorData) OR (DriveID > 0 AND DriveID NOT IN (SELECT ID FROM Drives WHERE "
            "Drives.MotorID = MotorPerformance.MotorID))");
    }
    std::string motorId(const std::string& key) const {
        return sample("SELECT ID FROM MotorData WHERE ProductKey = '" + key + "'");
    }
};

TEST_F(MotorDataEntry, OpensOnTheFirstMotorOfTheFirstCatalogWithEveryPage) {
    const std::string row =
        "SELECT StandardDrive || '|' || MaxSpeed || '|' || NominalTorque || '|' || Inertia || "
        "'|' || Weight || '|' || Comment FROM MotorData WHERE ProductKey = 'AD-130'";
    const std::string before = sample(row);
    openEditor([](frmMotorDataEntry& w) {
        EXPECT_EQ(get<QComboBox>(w, "cboDatabase").currentText(), kSample);
        EXPECT_EQ(get<QComboBox>(w, "cboManufacturer").currentText(), "Sample Arcturus Motion");
        EXPECT_EQ(get<QComboBox>(w, "cboProductFamily").currentText(), "AD Torque");
        EXPECT_EQ(get<QComboBox>(w, "cboProductKey").currentText(), "AD-130");
        EXPECT_EQ(w.windowTitle(), "AD-130 - Motor Data Entry");
        auto& grid = get<QTableWidget>(w, "vsfMotor");
        EXPECT_EQ(cellText(grid, 0, 0), "Rated Speed");
        EXPECT_EQ(cellText(grid, 0, 1), "600");  // 10 rev/s stored: 600 rpm
        EXPECT_EQ(cellText(grid, 0, 2), "rpm");
        EXPECT_EQ(cellText(grid, 9, 0), "Gear Inertia");
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(get<QPushButton>(w, ("vseNew_" + std::to_string(i)).c_str()).isEnabled());
        EXPECT_TRUE(testing_support::saveScreenshot(w, "Motalog-frmMotorDataEntry-standard-data"));

        page(w, 1);
        auto& lines = get<QListWidget>(w, "lstData");
        ASSERT_EQ(lines.count(), 2);
        EXPECT_EQ(lines.item(0)->text().left(20).trimmed(), "Protection class");
        EXPECT_EQ(lines.item(0)->text().mid(28).trimmed(), "IP54");
        EXPECT_EQ(get<QComboBox>(w, "cboUnitSetup_0").count(), 16);
        EXPECT_TRUE(testing_support::saveScreenshot(w, "Motalog-frmMotorDataEntry-add-data"));

        page(w, 2);
        EXPECT_EQ(get<QPlainTextEdit>(w, "txtComment").toPlainText().toStdString(),
                  "Sample data, invented for demonstration: not a real product.");
        EXPECT_TRUE(testing_support::saveScreenshot(w, "Motalog-frmMotorDataEntry-comment"));

        page(w, 3);
        auto& drives = get<QTableWidget>(w, "vsfDrives");
        EXPECT_FALSE(cellText(drives, 0, 0).empty());
        EXPECT_NE(get<QLabel>(w, "lblLabel_8").text(), "-");
        EXPECT_TRUE(testing_support::saveScreenshot(w, "Motalog-frmMotorDataEntry-drive-setup"));

        page(w, 4);
        EXPECT_GT(get<QComboBox>(w, "cboDrives").count(), 0);
        EXPECT_NE(cellText(get<QTableWidget>(w, "vsfPerformance"), 1, 1), "0");
        const auto& sets = get<ChartGraph>(w, "grpGraph").sets();
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(sets[0].points.front(), QPointF(0, 0));  // the graph starts at the origin
        // The graph's scene drops the items of its replaced axes, as the event loop would.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        EXPECT_TRUE(testing_support::saveScreenshot(w, "Motalog-frmMotorDataEntry-performance"));
        w.reject();
    });
    EXPECT_EQ(dialogs.seen(), std::vector<std::string>{"frmMotorDataEntry"});
    EXPECT_TRUE(messages.shown().empty());
    // Viewing changes nothing, and the close box writes nothing.
    EXPECT_EQ(sample(row), before);
}

}  // namespace
