// The sample catalog rewritten in place by another program (a backup restored over it, a second
// catalog program writing it) while the catalog program has it open. A write by the rows read
// before is refused once, saying so, and every window then reads the catalog again: the tree
// shows what the file holds with its selection on the same entry, a deletion asks its question
// again, and the motor data entry window shows the motor anew or, where the file no longer holds
// it, says so and closes. A window opened after the change takes its edits; one that closes
// without them says so. Nothing reaches the file that was not reported stored.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTableWidget>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>

#include "catalog/data/CatalogReading.h"
#include "catalog/data/basCatalogFiles.h"
#include "common/basCatalogLists.h"
#include "common/basResText.h"
#include "common/basUnitChoices.h"
#include "common/ui/frmMessageDisplay.h"
#include "platform/Db.h"
#include "tests/catalog/ui/CatalogWindowFixture.h"
#include "tests/catalog/ui/PersonTyping.h"
#include "tests/support/SqlFixture.h"
#include "tests/support/ui/Screenshots.h"

namespace changed_catalog_test {

using catalog_ui_testing::cellText;
using catalog_ui_testing::clickOn;
using catalog_ui_testing::clickTab;
using catalog_ui_testing::SampleCatalogWindowTest;
using catalog_ui_testing::typeAndOkay;
using catalog_ui_testing::typed;
using catalog_ui_testing::typeIntoCell;
using testing_support::child;

namespace {

// A number as the window shows it in the locale the test runs in.
std::string shown(const char* number) { return typed(number).toStdString(); }

class ChangedCatalog : public SampleCatalogWindowTest {
  protected:
    void SetUp() override {
        SampleCatalogWindowTest::SetUp();
        path = folder.file(kSample);
    }

    // Another program writes the catalog file in place; what it wrote is what must stay there.
    void changeElsewhere(const std::string& sql) {
        testing_support::rewriteInPlace(path, sql);
        rewritten = testing_support::readTextFile(path);
    }
    void expectFileAsRewritten() const {
        EXPECT_EQ(testing_support::readTextFile(path), rewritten);
    }
    // The message that the file was changed by another program and is read again, with the
    // notes after the file's path.
    void expectChangedElsewhere(size_t index, const std::vector<int>& notes) const {
        ASSERT_GT(messages.shown().size(), index);
        const platform::MessageRequest& said = messages.shown()[index];
        EXPECT_EQ(said.textNumber, 193);
        EXPECT_EQ(said.code, 2041);
        EXPECT_EQ(said.level, platform::kLevelWarning);
        std::string extra = path;
        for (int note : notes) extra += "\r\n\r\n" + msFctResText(note);
        EXPECT_EQ(said.additionalText, extra);
    }
    // Deletes the tree's selection with the tool, the question answered as given.
    void deleteSelection(int answer) {
        messages.queueAnswer(answer);
        clickTool("vseToolDelete");
    }

    std::string path;
    std::string rewritten;
};

// What the other program changes: it renames a family and removes the motor above AX-010 with
// its rows.
constexpr const char* kRenameAndRemove =
    "UPDATE MotorFamilies SET Name = 'AS Stepper' WHERE Name = 'AS Step';"
    "DELETE FROM Drives WHERE MotorID = (SELECT ID FROM MotorData WHERE ProductKey = 'AX-005');"
    "DELETE FROM MotorAddData WHERE ID = (SELECT ID FROM MotorData WHERE ProductKey = 'AX-005');"
    "DELETE FROM MotorPerformance WHERE MotorID = "
    "(SELECT ID FROM MotorData WHERE ProductKey = 'AX-005');"
    "DELETE FROM MotorData WHERE ProductKey = 'AX-005';";

struct Deletion {
    const char* name;
    const char* entry;       // as the tree shows it before
    const char* entryAfter;  // and once the catalog is read again
    const char* item;        // as the question names it
    const char* left;        // counts what is left of it in the file
};

void PrintTo(const Deletion& d, std::ostream* os) { *os << d.name; }

class ChangedCatalogDeletion : public ChangedCatalog,
                               public ::testing::WithParamInterface<Deletion> {};

// Delete on an entry after the file was rewritten in place: refused once with the file named,
// nothing deleted; the tree then shows what the file holds, its selection still on the entry, and
// Delete asked again asks its question and deletes (before, every retry was refused the same way,
// and the tree kept the names the file no longer held).
TEST_P(ChangedCatalogDeletion, IsRefusedOnceAndAskedAgainOnTheCatalogReadAgain) {
    const Deletion& d = GetParam();
    clickTreeItem(position(d.entry));
    changeElsewhere(kRenameAndRemove);
    deleteSelection(platform::kAnswerYes);
    ASSERT_EQ(messages.codes(), std::vector<int>{2041});
    expectChangedElsewhere(0, {181});
    expectFileAsRewritten();
    // Once the command has ended, the catalog is read again.
    QApplication::processEvents();
    EXPECT_GT(position("AS Stepper (6)"), 0);
    EXPECT_EQ(position("AS Step (6)"), -1);
    EXPECT_EQ(position("AX-005"), -1);
    EXPECT_EQ(tree().listIndex(), position(d.entryAfter));
    if (std::string(d.name) == "Motor") {
        EXPECT_TRUE(testing_support::saveScreenshot(*window, "Motalog-MDIMain-tree-read-again"));
    }
    messages.clear();
    deleteSelection(platform::kAnswerYes);
    ASSERT_EQ(messages.codes(), std::vector<int>{4000});
    EXPECT_EQ(messages.shown()[0].additionalText.rfind(std::string(d.item) + "\r\n", 0), 0u);
    EXPECT_EQ(count(kSample, d.left), 0);
    EXPECT_EQ(count(kSample, "SELECT count(*) FROM MotorFamilies WHERE Name = 'AS Stepper'"), 1);
    EXPECT_EQ(orphanRows(kSample), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ChangedCatalogDeletion,
    ::testing::Values(Deletion{"Motor", "AX-010", "AX-010", "AX-010",
                               "SELECT count(*) FROM MotorData WHERE ProductKey = 'AX-010'"},
                      Deletion{"Family", "AX Servo (8)", "AX Servo (7)", "AX Servo",
                               "SELECT count(*) FROM MotorFamilies WHERE Name = 'AX Servo'"}),
    [](const ::testing::TestParamInfo<Deletion>& info) { return info.param.name; });

// The command whose refusal has the catalog read again.
enum class Refused { Delete, Rename };

struct Selection {
    const char* name;
    const char* selected;
    const char* change;
    Refused command;
    const char* selectedAfter;
    const char* item;  // as the deletion's question names the entry selected after
};

void PrintTo(const Selection& s, std::ostream* os) { *os << s.name; }

class SelectionOverReading : public ChangedCatalog,
                             public ::testing::WithParamInterface<Selection> {};

// Read again, the tree keeps its selection on the entry it was on, found by its names; where the
// file no longer holds it, the nearest entry above it is selected. Delete then asks for that
// entry (before, the same row was selected, which now held another entry: AX-020 in place of
// AX-010).
TEST_P(SelectionOverReading, StaysOnTheSameEntry) {
    const Selection& s = GetParam();
    clickTreeItem(position(s.selected));
    changeElsewhere(s.change);
    if (s.command == Refused::Delete) {
        deleteSelection(platform::kAnswerYes);
    } else {
        dialogs.queue([](QDialog& dialog) { typeAndOkay(dialog, "AX Prime"); });
        action("mnuDataFunction_3").trigger();
    }
    ASSERT_EQ(messages.codes(), std::vector<int>{2041});
    QApplication::processEvents();
    EXPECT_EQ(tree().listIndex(), position(s.selectedAfter));
    EXPECT_TRUE(action("mnuDataFunction_2").isEnabled());
    messages.clear();
    deleteSelection(platform::kAnswerNo);
    ASSERT_EQ(messages.codes(), std::vector<int>{4000});
    EXPECT_EQ(messages.shown()[0].additionalText.rfind(std::string(s.item) + "\r\n", 0), 0u);
    expectFileAsRewritten();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SelectionOverReading,
    ::testing::Values(
        Selection{"MotorAboveRemoved", "AX-010",
                  "DELETE FROM MotorData WHERE ProductKey = 'AX-005'", Refused::Delete, "AX-010",
                  "AX-010"},
        Selection{"MotorRemoved", "AX-010", "DELETE FROM MotorData WHERE ProductKey = 'AX-010'",
                  Refused::Delete, "AX Servo (7)", "AX Servo"},
        Selection{"FamilyAboveRemoved", "AX Servo (8)",
                  "DELETE FROM MotorData WHERE MotorFamily = (SELECT ID FROM MotorFamilies WHERE "
                  "Name = 'AS Step'); DELETE FROM MotorFamilies WHERE Name = 'AS Step';",
                  Refused::Rename, "AX Servo (8)", "AX Servo"}),
    [](const ::testing::TestParamInfo<Selection>& info) { return info.param.name; });

// The user closed three families of the tree opened whole; another program then removes the
// manufacturer above them all. Read again after a refused Delete, the tree has the same entries
// open and closed, found by their names (before, each row got back the state of the row it had
// been, so the families that had moved up came back with the states of other entries).
TEST_F(ChangedCatalog, TheTreeKeepsTheEntriesOpenThatWereOpen) {
    for (const char* family : {"AS Step (6)", "BL Servo (10)", "CD Direct Drive (4)"})
        doubleClickTreeItem(position(family));
    clickTreeItem(position("CH-17-045"));
    changeElsewhere(
        "DELETE FROM MotorData WHERE Manufacturer = (SELECT ID FROM ManufacturerInfo WHERE Name = "
        "'Sample Arcturus Motion');"
        "DELETE FROM MotorFamilies WHERE Manufacturer = (SELECT ID FROM ManufacturerInfo WHERE "
        "Name = 'Sample Arcturus Motion');"
        "DELETE FROM ManufacturerInfo WHERE Name = 'Sample Arcturus Motion';");
    deleteSelection(platform::kAnswerYes);
    ASSERT_EQ(messages.codes(), std::vector<int>{2041});
    QApplication::processEvents();
    ASSERT_EQ(position("Sample Arcturus Motion (3)"), -1);
    const std::pair<const char*, bool> entries[] = {{"SampleMotors (2)", true},
                                                    {"Sample Borealis Drives (2)", true},
                                                    {"BL Servo (10)", false},
                                                    {"BR Ring Torque (5)", true},
                                                    {"Sample Corvid Electric (3)", true},
                                                    {"CD Direct Drive (4)", false},
                                                    {"CH Hybrid Step (7)", true},
                                                    {"CS Compact Servo (5)", true}};
    for (const auto& [label, open] : entries) {
        ASSERT_GT(position(label), 0) << label;
        EXPECT_EQ(tree().itemAt(position(label))->isExpanded(), open) << label;
    }
    EXPECT_EQ(tree().listIndex(), position("CH-17-045"));
    EXPECT_TRUE(testing_support::saveScreenshot(*window, "Motalog-MDIMain-tree-open-read-again"));
}

// How the other program takes the motor shown away from under its names.
struct Removal {
    const char* name;
    const char* change;
};

void PrintTo(const Removal& r, std::ostream* os) { *os << r.name; }

class MotorGoneFromEditor : public ChangedCatalog, public ::testing::WithParamInterface<Removal> {
  protected:
    // The message that the motor shown is gone, and that the window closes.
    void expectMotorGone(size_t index) const {
        ASSERT_GT(messages.shown().size(), index);
        const platform::MessageRequest& said = messages.shown()[index];
        EXPECT_EQ(said.textNumber, 194);
        EXPECT_EQ(said.code, 2042);
        EXPECT_EQ(said.level, platform::kLevelWarning);
        EXPECT_EQ(said.additionalText, "Sample Arcturus Motion, AX Servo, AX-040\r\n\r\n" + path);
    }
};

// The motor the editor shows is taken away by a backup restored over the catalog: the next entry
// is refused, the window says that the file no longer holds the motor and closes, instead of
// showing another motor under which the user would go on typing.
TEST_P(MotorGoneFromEditor, TheWindowSaysSoAndCloses) {
    inMotorEditor("AX-040", [this](QDialog& w) {
        changeElsewhere(GetParam().change);
        typeIntoCell(*child<QTableWidget>(w, "vsfMotor"), 1, 1, typed("2.5"));
        ASSERT_EQ(messages.codes(), std::vector<int>{2041});
        QApplication::processEvents();
        EXPECT_EQ(messages.codes(), (std::vector<int>{2041, 2042}));
        expectMotorGone(1);
        EXPECT_FALSE(w.isVisible());
        // No other motor was shown in its place, behind the message either.
        EXPECT_EQ(w.windowTitle().left(7), "AX-040 ");
        EXPECT_EQ(child<QComboBox>(w, "cboProductKey")->currentText(), "AX-040");
    });
    expectFileAsRewritten();
    if (std::string(GetParam().name) == "MotorDeleted") {
        frmMessageDisplay box(messages.shown().at(1));
        EXPECT_TRUE(testing_support::saveScreenshot(box, "Motalog-frmMessageDisplay-motor-gone"));
    }
}

// The tree still shows the motor the other program took away when the window is opened on it:
// the window reads the catalog again, says that the file no longer holds the motor and closes,
// instead of opening on another motor of the family.
TEST_P(MotorGoneFromEditor, TheWindowOpenedOnItSaysSoAndCloses) {
    changeElsewhere(GetParam().change);
    clickTreeItem(position("AX-040"));
    dialogs.queue([this](QDialog& w) {
        EXPECT_TRUE(messages.shown().empty());
        EXPECT_EQ(child<QComboBox>(w, "cboProductKey")->currentText(), "");
        QApplication::processEvents();
        EXPECT_EQ(messages.codes(), std::vector<int>{2042});
        expectMotorGone(0);
        EXPECT_FALSE(w.isVisible());
    });
    clickTool("vseToolModifyData");
    EXPECT_EQ(dialogs.seen(), std::vector<std::string>{"frmMotorDataEntry"});
    expectFileAsRewritten();
}

INSTANTIATE_TEST_SUITE_P(
    Removals, MotorGoneFromEditor,
    ::testing::Values(Removal{"MotorDeleted", "DELETE FROM MotorData WHERE ProductKey = 'AX-040'"},
                      Removal{"FamilyRenamed",
                              "UPDATE MotorFamilies SET Name = 'AX Prime' WHERE Name = 'AX Servo'"},
                      Removal{
                          "ManufacturerDeleted",
                          "DELETE FROM ManufacturerInfo WHERE Name = 'Sample Arcturus Motion'"}),
    [](const ::testing::TestParamInfo<Removal>& info) { return info.param.name; });

// The other program gives the family of the motor shown another letter case: to the catalog it is
// the same family, and the window read again keeps showing the motor and takes its entries.
TEST_F(ChangedCatalog, AMotorWhoseFamilyTookAnotherLetterCaseStaysShown) {
    inMotorEditor("AX-040", [this](QDialog& w) {
        auto& grid = *child<QTableWidget>(w, "vsfMotor");
        changeElsewhere("UPDATE MotorFamilies SET Name = 'AX SERVO' WHERE Name = 'AX Servo';");
        typeIntoCell(grid, 1, 1, typed("2.5"));
        ASSERT_EQ(messages.codes(), std::vector<int>{2041});
        QApplication::processEvents();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(child<QComboBox>(w, "cboProductFamily")->currentText(), "AX SERVO");
        EXPECT_EQ(child<QComboBox>(w, "cboProductKey")->currentText(), "AX-040");
        typeIntoCell(grid, 1, 1, typed("2.5"));
        clickOn(w, "vseCommand_0");
    });
    EXPECT_EQ(messages.codes(), std::vector<int>{2041});
    EXPECT_DOUBLE_EQ(
        number(kSample, "SELECT NominalTorque FROM MotorData WHERE ProductKey = 'AX-040'"), 2.5);
}

// What the other program changes of AX-040 before the window is opened on it: its rated torque
// (shown in N·m, as stored), and a family's name in the tree.
constexpr const char* kChangedBeforeOpening =
    "UPDATE MotorData SET NominalTorque = 1.5 WHERE ProductKey = 'AX-040';"
    "UPDATE MotorFamilies SET Name = 'AS Stepper' WHERE Name = 'AS Step';";
constexpr const char* kStoredTorque =
    "SELECT NominalTorque FROM MotorData WHERE ProductKey = 'AX-040'";

// The window opened after the other program changed the motor shows the new values and takes
// its first entry: it has read what the file holds, and the tree has read it with it. A change
// made after that is still refused, the window holding the rows read before it.
TEST_F(ChangedCatalog, AWindowOpenedAfterTheChangeTakesItsEdits) {
    changeElsewhere(kChangedBeforeOpening);
    inMotorEditor("AX-040", [this](QDialog& w) {
        auto& grid = *child<QTableWidget>(w, "vsfMotor");
        EXPECT_EQ(cellText(grid, 1, 1), shown("1.5"));
        typeIntoCell(grid, 1, 1, typed("2.5"));
        EXPECT_TRUE(messages.shown().empty());
        EXPECT_DOUBLE_EQ(number(kSample, kStoredTorque), 2.5);
        EXPECT_GT(position("AS Stepper (6)"), 0);
        EXPECT_EQ(tree().listIndex(), position("AX-040"));
        changeElsewhere("UPDATE MotorData SET NominalTorque = 1.75 WHERE ProductKey = 'AX-040';");
        typeIntoCell(grid, 1, 1, typed("3.5"));
        ASSERT_EQ(messages.codes(), std::vector<int>{2041});
        expectFileAsRewritten();
        QApplication::processEvents();
        EXPECT_EQ(cellText(grid, 1, 1), shown("1.75"));
        typeIntoCell(grid, 1, 1, typed("3.5"));
        EXPECT_EQ(messages.codes(), std::vector<int>{2041});
        clickOn(w, "vseCommand_0");
    });
    EXPECT_DOUBLE_EQ(number(kSample, kStoredTorque), 3.5);
    EXPECT_EQ(orphanRows(kSample), 0);
}

// How the user leaves the motor data entry window: its Close button or the window's close box.
enum class WayOut { CloseButton, CloseBox };

class ChangedUnderEditorEdits : public ChangedCatalog,
                                public ::testing::WithParamInterface<WayOut> {};

// A drive edit held in the window when the file is rewritten in place: leaving refuses to store
// it, says that the window closes without the changes, as for every other cause a catalog takes
// no change for, and leaves (before, the edits went without a word).
TEST_P(ChangedUnderEditorEdits, LeavingSaysTheWindowClosesWithoutThem) {
    inMotorEditor("AX-040", [this](QDialog& w) {
        clickTab(w, "tabMotorData", 3);
        typeIntoCell(*child<QTableWidget>(w, "vsfDrives"), 0, 2, typed("1.5"));
        EXPECT_TRUE(messages.shown().empty());
        changeElsewhere("UPDATE MotorData SET MaxSpeed = 80 WHERE ProductKey = 'AX-040';");
        if (GetParam() == WayOut::CloseButton)
            clickOn(w, "vseCommand_0");
        else
            w.close();
        EXPECT_FALSE(w.isVisible());
        ASSERT_EQ(messages.codes(), std::vector<int>{2041});
        expectChangedElsewhere(0, {181, 180});
    });
    expectFileAsRewritten();
    QApplication::processEvents();
    if (GetParam() == WayOut::CloseBox) {
        frmMessageDisplay box(messages.shown().at(0));
        EXPECT_TRUE(
            testing_support::saveScreenshot(box, "Motalog-frmMessageDisplay-changed-closes"));
    }
}

INSTANTIATE_TEST_SUITE_P(WaysOut, ChangedUnderEditorEdits,
                         ::testing::Values(WayOut::CloseButton, WayOut::CloseBox),
                         [](const ::testing::TestParamInfo<WayOut>& info) {
                             return std::string(info.param == WayOut::CloseButton ? "CloseButton"
                                                                                  : "CloseBox");
                         });

// Two catalogs, the second a copy of the sample.
constexpr const char* kFirst = "SampleMotors.UDB";
constexpr const char* kSecond = "Second.UDB";
// A table only the connection that made it sees.
constexpr const char* kReadingMark = "OpenedByTheReading";

class TwoCatalogs : public catalog_ui_testing::CatalogWindowTest {
  protected:
    void SetUp() override {
        std::filesystem::copy_file(folder.file(kFirst), folder.file(kSecond));
        mSubRegisterDatabaseFile(kFirst);
        mSubRegisterDatabaseFile(kSecond);
        startMainWindow();
        gnUnitSystem = 1;
    }
};

// The second catalog is changed by another program while the window shows a motor of the first:
// chosen in the window's catalog list, it is read with its lists, and the window takes its
// entries into it.
TEST_F(TwoCatalogs, ACatalogChosenInTheWindowAfterItsChangeTakesItsEdits) {
    const std::string first = testing_support::readTextFile(folder.file(kFirst));
    testing_support::rewriteInPlace(
        folder.file(kSecond),
        "UPDATE MotorData SET NominalTorque = 1.5 WHERE ProductKey = 'AX-040';");
    openMotorEditor("AX Servo", "AX-040", [](QDialog& w) {
        catalog_ui_testing::chooseEntry(w, "cboDatabase", kSecond);
        catalog_ui_testing::chooseEntry(w, "cboProductFamily", "AX Servo");
        catalog_ui_testing::chooseEntry(w, "cboProductKey", "AX-040");
        // The entries are chosen with the mouse: the window's events run before the next click.
        QApplication::processEvents();
        auto& grid = *child<QTableWidget>(w, "vsfMotor");
        EXPECT_EQ(cellText(grid, 1, 1), shown("1.5"));
        typeIntoCell(grid, 1, 1, typed("2.5"));
        clickOn(w, "vseCommand_0");
    });
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_DOUBLE_EQ(number(kSecond, kStoredTorque), 2.5);
    EXPECT_EQ(testing_support::readTextFile(folder.file(kFirst)), first);
}

// A reading opens each catalog once: the tree and the windows read the catalogs it opened (before,
// the tree's rebuild opened every catalog again). A follower told first marks each connection the
// reading opened; the marks are still there once every window has followed.
TEST_F(TwoCatalogs, AReadingOpensEachCatalogOnce) {
    closeMainWindow();
    const CatalogReadingFollower marking([] {
        for (const auto& db : gaUserDbs)
            db->execute(std::string("CREATE TEMP TABLE ") + kReadingMark + " (x)");
    });
    startMainWindow();
    ASSERT_EQ(gaUserDbs.size(), 2u);
    select(position("AX-010"));
    testing_support::rewriteInPlace(folder.file(kFirst),
                                    "DELETE FROM MotorData WHERE ProductKey = 'AX-005';");
    messages.queueAnswer(platform::kAnswerYes);
    clickTool("vseToolDelete");
    ASSERT_EQ(messages.codes(), std::vector<int>{2041});
    QApplication::processEvents();
    ASSERT_EQ(gaUserDbs.size(), 2u);
    for (const auto& db : gaUserDbs)
        EXPECT_EQ(
            db->openSnapshot(std::string("SELECT name FROM temp.sqlite_master WHERE name = '") +
                             kReadingMark + "'")
                ->recordCount(),
            1)
            << db->path();
    // The tree shows what the files hold: AX-005 is left in the second catalog alone.
    const std::vector<std::string> shown = labels();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "AX-005"), 1);
}

// Asked for twice while one command runs, the catalogs are read once, after it.
TEST_F(ChangedCatalog, AReadingAskedForTwiceInOneCommandHappensOnceAfterIt) {
    int readings = 0;
    const CatalogReadingFollower counting([&readings] { ++readings; });
    mSubReadCatalogsAgainLater();
    mSubReadCatalogsAgainLater();
    EXPECT_EQ(readings, 0);
    QApplication::processEvents();
    EXPECT_EQ(readings, 1);
}

}  // namespace

}  // namespace changed_catalog_test
