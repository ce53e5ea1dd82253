// The catalog program's main window driven as a user would: start-up with the sample catalog,
// the tree and the enabling of the commands by the selected level, and the whole road of a new
// catalog through the name dialogs, with the tree and the catalog file agreeing at every step.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>

#include "catalog/data/basCatalogFiles.h"
#include "catalog/data/basCatalogTree.h"
#include "catalog/data/basIniFile.h"
#include "common/basCatalogLists.h"
#include "common/basEnvironment.h"
#include "common/basUnitChoices.h"
#include "common/ui/frmMessageDisplay.h"
#include "platform/Files.h"
#include "platform/Seams.h"
#include "tests/catalog/ui/CatalogWindowFixture.h"
#include "tests/catalog/ui/PersonTyping.h"
#include "tests/support/ui/Screenshots.h"

namespace main_window_test {

using catalog_ui_testing::CatalogWindowTest;
using catalog_ui_testing::typeAndOkay;
using testing_support::child;

namespace {

constexpr const char* kSample = "SampleMotors.UDB";

class SampleStart : public CatalogWindowTest {
  protected:
    void SetUp() override {
        mSubRegisterDatabaseFile(kSample);
        startMainWindow();
        ASSERT_TRUE(messages.shown().empty());
    }

    // New Entry on a tree item, the name typed key by key as a German keyboard gives them (an
    // umlaut among them) and Okay clicked.
    void newEntryNamed(int item, const QString& name) {
        select(item);
        dialogs.queue([name](QDialog& dialog) {
            catalog_ui_testing::activate(dialog);
            QTest::mouseClick(child<QLineEdit>(dialog, "txtDatabase"), Qt::LeftButton);
            catalog_ui_testing::typeKeys(name);
            QTest::mouseClick(child<QPushButton>(dialog, "vseCommand_0"), Qt::LeftButton);
        });
        clickTool("vseToolNewEntry");
    }
};

TEST_F(SampleStart, TreeShowsTheSampleCatalogWithItsCounts) {
    EXPECT_EQ(window->windowTitle(), "Quantello Catalog");
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(child<QLabel>(*window, "lblMessage")->text(), "");
    // 1 catalog + 3 manufacturers + 8 families + 49 motors below the root.
    ASSERT_EQ(tree().listCount(), 62);
    EXPECT_EQ(tree().label(0), " Quantello Catalog");
    EXPECT_EQ(tree().label(1), " SampleMotors (3)");
    EXPECT_EQ(labels()[1], "Sample Arcturus Motion (3)");
    EXPECT_EQ(labels()[2], "AD Torque (4)");
    EXPECT_GT(position("Sample Borealis Drives (2)"), 0);
    EXPECT_GT(position("BL Servo (10)"), 0);
    EXPECT_GT(position("Sample Corvid Electric (3)"), 0);
    EXPECT_TRUE(tree().expanded(0));
    EXPECT_TRUE(tree().expanded(1));
    EXPECT_FALSE(tree().expanded(2));

    action("mnuViewFunction_0").trigger();
    for (int p = 0; p < tree().listCount(); ++p) EXPECT_TRUE(tree().expanded(p)) << p;
    select(position("BL Servo (10)") + 1);
    testing_support::saveScreenshot(*window, "Motalog-MDIMain-tree-expanded");
}

// New Entry of a product key that begins like others of its family: the tree selects the new
// motor, and the motor data entry window opens on it (before, on AX-075, the last key beginning
// alike, which would then have taken what the user typed for the new motor).
TEST_F(SampleStart, ANewProductKeyOpensTheMotorDataEntryOnItself) {
    clickTreeItem(position("AX Servo (8)"));
    std::string opened;
    dialogs.queue([](QDialog& dialog) { typeAndOkay(dialog, "AX-0"); });
    dialogs.queue([&opened](QDialog& editor) {
        opened = child<QComboBox>(editor, "cboProductKey")->currentText().toStdString();
        editor.close();
    });
    action("mnuDataFunction_1").trigger();
    EXPECT_EQ(opened, "AX-0");
    EXPECT_EQ(tree().listIndex(), position("AX-0"));
}

TEST_F(SampleStart, CommandsFollowTheSelectedLevel) {
    struct Case {
        std::string label;  // "" for the root
        bool newEntry, del, modify, view;
    };
    const Case cases[] = {
        {"", true, false, false, false},
        {"SampleMotors (3)", true, true, false, false},
        {"Sample Corvid Electric (3)", true, true, true, false},
        {"CS Compact Servo (5)", true, true, true, true},
    };
    for (const Case& c : cases) {
        select(c.label.empty() ? 0 : position(c.label));
        EXPECT_EQ(action("vseToolNewEntry").isEnabled(), c.newEntry) << c.label;
        EXPECT_EQ(action("mnuDataFunction_1").isEnabled(), c.newEntry) << c.label;
        EXPECT_EQ(action("vseToolDelete").isEnabled(), c.del) << c.label;
        EXPECT_EQ(action("mnuDataFunction_2").isEnabled(), c.del) << c.label;
        EXPECT_EQ(action("vseToolModifyData").isEnabled(), c.modify) << c.label;
        EXPECT_EQ(action("mnuDataFunction_3").isEnabled(), c.modify) << c.label;
        EXPECT_EQ(action("vseToolViewData").isEnabled(), c.view) << c.label;
        EXPECT_EQ(action("mnuDataFunction_4").isEnabled(), c.view) << c.label;
        // The motor data entry is always there.
        EXPECT_TRUE(action("vseToolDatabase").isEnabled());
        EXPECT_TRUE(action("vseToolExpandTree").isEnabled());
        EXPECT_TRUE(action("vseToolHelp").isEnabled());
    }
    select(position("CS Compact Servo (5)") + 1);  // a product key
    EXPECT_FALSE(action("vseToolNewEntry").isEnabled());
    EXPECT_TRUE(action("vseToolViewData").isEnabled());
    EXPECT_TRUE(action("vseToolDelete").isEnabled());
    EXPECT_TRUE(action("vseToolModifyData").isEnabled());
}

// Without a browser on the desktop, Help from the menu and from the tool each say once that the
// page could not be shown, and where it is.
TEST_F(SampleStart, HelpWithoutABrowserSaysOnceWhereThePageIs) {
    std::vector<std::string> opened;
    const platform::UrlOpener previous = platform::setUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return false;
    });
    action("mnuHelpFunction_0").trigger();
    action("vseToolHelp").trigger();
    platform::setUrlOpener(previous);
    const std::string page = gsAppPath + "help/Welcome.html";
    EXPECT_EQ(opened, (std::vector<std::string>(2, "file://" + page)));
    ASSERT_EQ(messages.shown().size(), 2u);
    for (const platform::MessageRequest& shown : messages.shown()) {
        EXPECT_EQ(shown.level, platform::kLevelWarning);
        EXPECT_EQ(shown.textNumber, 129);
        EXPECT_EQ(shown.additionalText, page);
    }
}

TEST_F(SampleStart, DoubleClickOpensAFamilyWithTheOpenPicture) {
    const int first = position("AD Torque (4)");
    const int second = position("AS Step (6)");
    tree().setExpanded(2, true);
    emit tree().itemDoubleClicked(tree().itemAt(first), 0);
    EXPECT_TRUE(tree().expanded(first));
    EXPECT_EQ(tree().picture(first), kPictureOpen);
    EXPECT_EQ(tree().picture(first + 1), kPictureLeaf);
    emit tree().itemDoubleClicked(tree().itemAt(second), 0);
    EXPECT_EQ(tree().picture(first), kPictureClosed);
    EXPECT_EQ(tree().picture(second), kPictureOpen);
    emit tree().itemDoubleClicked(tree().itemAt(second), 0);
    EXPECT_FALSE(tree().expanded(second));
    EXPECT_EQ(tree().picture(second), kPictureClosed);
    emit tree().itemDoubleClicked(tree().itemAt(0), 0);
    EXPECT_TRUE(tree().expanded(0));
}

TEST_F(SampleStart, RenamingAProductKeyToAnExistingKeyIsRefused) {
    const int family = position("AD Torque (4)");
    const std::string first = tree().label(family + 1).substr(1);
    const std::string second = tree().label(family + 2).substr(1);
    select(family + 2);
    dialogs.queue([&](QDialog& dialog) { typeAndOkay(dialog, first); });
    action("mnuDataFunction_3").trigger();
    EXPECT_EQ(messages.codes(), std::vector<int>{2011});
    EXPECT_EQ(tree().label(family + 2), " " + second);
    EXPECT_EQ(count(kSample, "SELECT count(*) FROM MotorData WHERE ProductKey = '" + second + "'"),
              1);
}

TEST_F(SampleStart, UnloadWritesTheSettingsWithThePanelWidth) {
    auto* splitter = child<QSplitter>(*window, "splitter");
    splitter->setSizes({200, 400});
    const std::string ini = folder.file("Motalog.Ini");
    closeMainWindow();
    const std::string text = testing_support::readTextFile(ini);
    EXPECT_NE(text.find("ControlBar Width=3000"), std::string::npos);  // 200 px x 15 twips
    EXPECT_NE(text.find("Database1=SampleMotors.UDB"), std::string::npos);
}

// The splitter follows the pointer only while the button is down: a release anywhere, not only
// over the grip strip, ends the drag.
TEST_F(SampleStart, SplitterDragEndsOnAnyMouseUp) {
    auto* splitter = child<QSplitter>(*window, "splitter");
    QWidget* panel = child<QWidget>(*window, "picControlBar");
    splitter->setSizes({200, 600});
    QApplication::processEvents();
    QSplitterHandle* handle = splitter->handle(1);
    auto send = [handle](QEvent::Type type, QPoint at, Qt::MouseButton button,
                         Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), handle->mapToGlobal(QPointF(at)), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(handle, &event);
    };
    send(QEvent::MouseButtonPress, {1, 5}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {41, 5}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(panel->width(), 240);
    send(QEvent::MouseButtonRelease, {-150, 5}, Qt::LeftButton, Qt::NoButton);
    const int released = panel->width();
    send(QEvent::MouseMove, {61, 5}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(panel->width(), released);
    // The panel stays between 2000 and 5000 twips (133 and 333 pixels).
    send(QEvent::MouseButtonPress, {1, 5}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {400, 5}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {400, 5}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(panel->width(), 333);
}

// A new catalog's name typed with a folder separator is refused with the character named; no
// file is made.
TEST_F(SampleStart, ANewCatalogNameSaysWhichCharacterNoFileNameHolds) {
    select(0);
    dialogs.queue([](QDialog& dialog) {
        auto* box = child<QLineEdit>(dialog, "txtDatabase");
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, "Motors/2024");
        QTest::mouseClick(child<QPushButton>(dialog, "vseCommand_0"), Qt::LeftButton);
    });
    clickTool("vseToolNewEntry");
    ASSERT_EQ(messages.shown().size(), 1u);
    const platform::MessageRequest& shown = messages.shown()[0];
    EXPECT_EQ(shown.level, platform::kLevelWarning);
    EXPECT_EQ(shown.textNumber, 178);
    EXPECT_EQ(shown.code, 2001);
    EXPECT_EQ(shown.additionalText, "\"/\"");
    EXPECT_EQ(shown.text.rfind("A file name cannot contain the character below.", 0), 0u);
    EXPECT_EQ(shown.text.substr(shown.text.size() - 3), "\"/\"");
    EXPECT_EQ(labels().front(), "SampleMotors (3)");
    EXPECT_EQ(platform::listFiles(folder.path(), "Motors*").size(), 0u);
}

// A manufacturer typed in capitals beside one of the same name in small letters is refused as
// the same name, an umlaut as much as the letters A to Z; nothing is added.
TEST_F(SampleStart, AManufacturerDifferingOnlyInLetterCaseIsRefusedForEveryLetter) {
    auto addMaker = [this](const QString& name) { newEntryNamed(1, name); };  // on the catalog
    addMaker(QStringLiteral("Walkers GmbH"));
    addMaker(QStringLiteral("Müller Antriebe GmbH"));
    ASSERT_TRUE(messages.shown().empty());
    addMaker(QStringLiteral("WALKERS GMBH"));
    addMaker(QStringLiteral("MÜLLER ANTRIEBE GMBH"));
    EXPECT_EQ(messages.codes(), (std::vector<int>{2004, 2004}));
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[1].textNumber, 91);
    EXPECT_EQ(messages.shown()[1].additionalText, "MÜLLER ANTRIEBE GMBH");
    EXPECT_EQ(tree().label(1), " SampleMotors (5)");
    EXPECT_EQ(count(kSample, "SELECT count(*) FROM ManufacturerInfo WHERE Name LIKE 'M%LLER%'"), 1);
    EXPECT_EQ(position("MÜLLER ANTRIEBE GMBH (0)"), -1);
}

// A new catalog whose name differs from an existing catalog's only in letter case is that
// catalog's file, an umlaut as much as the letters A to Z: refused as an existing file, as the
// names inside a catalog are; nothing is made or registered.
TEST_F(SampleStart, ANewCatalogDifferingOnlyInLetterCaseIsRefusedForEveryLetter) {
    auto newCatalog = [this](const QString& name) { newEntryNamed(0, name); };  // on the root
    newCatalog(QStringLiteral("Walk Motoren Süd"));
    ASSERT_TRUE(messages.shown().empty());
    newCatalog(QStringLiteral("WALK MOTOREN SÜD"));
    newCatalog(QStringLiteral("walk motoren süd"));
    EXPECT_EQ(messages.codes(), (std::vector<int>{2002, 2002}));
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].level, platform::kLevelWarning);
    EXPECT_EQ(messages.shown()[0].textNumber, 35);
    // The catalog the name clashes with is named, not the name typed.
    for (const platform::MessageRequest& shown : messages.shown())
        EXPECT_EQ(shown.additionalText, folder.file("Walk Motoren Süd.UDB"));
    frmMessageDisplay refusal(messages.shown()[0]);
    testing_support::saveScreenshot(refusal, "Motalog-frmMessageDisplay-catalog-name-exists");
    EXPECT_EQ(platform::listFiles(folder.path(), "Walk*").size(), 1u);
    EXPECT_EQ(gaUserDbNames, (std::vector<std::string>{kSample, "Walk Motoren Süd.UDB"}));
}

// A name dialog reached from a tree item with a menu command, and what is pasted into its box.
struct PastedName {
    const char* name;
    const char* node;
    const char* action;
    const char* pasted;
    const char* character;  // as the refusal names it
};

void PrintTo(const PastedName& c, std::ostream* os) { *os << c.name; }

class PastedNames : public SampleStart, public ::testing::WithParamInterface<PastedName> {};

// A name pasted with a line break or a tab into a name dialog is refused naming the character, and
// the dialog stays open for the name to be mended; Cancel then leaves the catalog and the tree as
// they were. Before, the name was stored: the tree showed a two-line item, and the sizing
// program's settings file registering it broke.
TEST_P(PastedNames, ANameWithALineBreakOrATabIsRefusedAndTheDialogStays) {
    const PastedName& c = GetParam();
    clickTool("vseToolExpandTree");
    const std::vector<std::string> tree = labels();
    const std::string before = testing_support::readTextFile(folder.file(kSample));
    clickTreeItem(position(c.node));
    bool stayed = false;
    dialogs.queue([&c, &stayed](QDialog& dialog) {
        catalog_ui_testing::activate(dialog);
        auto* box = child<QLineEdit>(dialog, "txtDatabase");
        QTest::mouseClick(box, Qt::LeftButton);
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_TRUE(box->text().contains(QString::fromUtf8(c.pasted))) << box->text().toStdString();
        QTest::mouseClick(child<QPushButton>(dialog, "vseCommand_0"), Qt::LeftButton);
        stayed = dialog.isVisible();
        if (stayed)
            testing_support::saveScreenshot(
                dialog,
                std::string("Motalog-") + dialog.objectName().toStdString() + "-pasted-line-break");
        QTest::mouseClick(child<QPushButton>(dialog, "vseCommand_1"), Qt::LeftButton);
    });
    action(c.action).trigger();
    EXPECT_TRUE(stayed);
    ASSERT_EQ(messages.codes(), std::vector<int>{2001});
    EXPECT_EQ(messages.shown()[0].level, platform::kLevelWarning);
    EXPECT_EQ(messages.shown()[0].textNumber, 203);
    EXPECT_EQ(messages.shown()[0].additionalText, c.character);
    EXPECT_EQ(labels(), tree);
    EXPECT_EQ(testing_support::readTextFile(folder.file(kSample)), before);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, PastedNames,
    ::testing::Values(
        PastedName{"NewManufacturer", "SampleMotors (3)", "mnuDataFunction_1", "Zeile1\nZeile2",
                   "U+000A"},
        PastedName{"NewFamily", "Sample Arcturus Motion (3)", "mnuDataFunction_1", "Servo\tLine",
                   "U+0009"},
        PastedName{"NewProductKey", "AS Step (6)", "mnuDataFunction_1", "AS-99\r\n", "U+000D"},
        PastedName{"RenameManufacturer", "Sample Arcturus Motion (3)", "mnuDataFunction_3",
                   "Zeile1\nZeile2", "U+000A"},
        PastedName{"ModifyFamily", "AS Step (6)", "mnuDataFunction_3", "\nStep", "U+000A"},
        PastedName{"RenameProductKey", "AS-17S", "mnuDataFunction_3", "\t", "U+0009"}),
    [](const ::testing::TestParamInfo<PastedName>& info) { return std::string(info.param.name); });

// A panel narrowed by dragging its border below the names widens to them again for Expand Tree.
TEST_F(SampleStart, ExpandTreeWidensANarrowedPanelToTheNames) {
    child<QSplitter>(*window, "splitter")->setSizes({133, 600});
    QApplication::processEvents();
    ASSERT_GT(tree().horizontalScrollBar()->maximum(), 0);
    clickTool("vseToolExpandTree");
    QApplication::processEvents();
    EXPECT_EQ(tree().horizontalScrollBar()->maximum(), 0);
}

TEST_F(CatalogWindowTest, FirstRunWritesTheSettingsAndAsksForCatalogs) {
    gbIniFileRead = false;
    dialogs.queue([&](QDialog& dialog) {
        auto* available = child<QListWidget>(dialog, "lstDatabases_0");
        ASSERT_EQ(available->count(), 1);
        EXPECT_EQ(available->item(0)->text(), kSample);
        available->item(0)->setSelected(true);
        child<QPushButton>(dialog, "vseCommand_2")->click();
        EXPECT_EQ(available->count(), 0);
        EXPECT_EQ(child<QListWidget>(dialog, "lstDatabases_1")->item(0)->text(), kSample);
        testing_support::saveScreenshot(dialog, "Motalog-frmSelDatabases-added");
        child<QPushButton>(dialog, "vseCommand_0")->click();
    });
    startMainWindow();
    EXPECT_TRUE(platform::fileExists(folder.file("Motalog.Ini")));
    EXPECT_EQ(dialogs.seen(), std::vector<std::string>{"frmSelDatabases"});
    EXPECT_EQ(tree().label(1), " SampleMotors (3)");
    EXPECT_EQ(gaUserDbNames.size(), 1u);
}

// On a first run the catalog added in the registration dialog shows its names whole as soon as
// Done has filled the tree, without a restart; so does every item after Expand Tree.
TEST_F(CatalogWindowTest, FirstRunShowsTheNamesOfTheCatalogAddedWhole) {
    gbIniFileRead = false;
    dialogs.queue([&](QDialog& dialog) {
        auto* available = child<QListWidget>(dialog, "lstDatabases_0");
        ASSERT_EQ(available->count(), 1);
        const QPoint at = available->visualItemRect(available->item(0)).center();
        QTest::mouseClick(available->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(available->viewport(), Qt::LeftButton, {}, at);
        ASSERT_EQ(child<QListWidget>(dialog, "lstDatabases_1")->count(), 1);
        QTest::mouseClick(child<QPushButton>(dialog, "vseCommand_0"), Qt::LeftButton);
    });
    startMainWindow();
    ASSERT_EQ(tree().label(1), " SampleMotors (3)");
    QApplication::processEvents();
    EXPECT_EQ(tree().horizontalScrollBar()->maximum(), 0);
    clickTool("vseToolExpandTree");
    QApplication::processEvents();
    EXPECT_EQ(tree().horizontalScrollBar()->maximum(), 0);
    testing_support::saveScreenshot(*window, "Motalog-MDIMain-first-run-tree-expanded");
}

TEST_F(CatalogWindowTest, WithoutTheSystemDatabaseTheFirstActivationFails) {
    ASSERT_TRUE(platform::deleteFile(folder.file("Quantello.Mdb")));
    window = std::make_unique<MDIMain>();
    EXPECT_FALSE(window->Form_Activate());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].level, 16);
    window.reset();  // ends without its unload: nothing written
    EXPECT_FALSE(platform::fileExists(folder.file("Motalog.Ini")));
}

TEST_F(CatalogWindowTest, RegistrationRemoveNewAndRefusedNames) {
    mSubRegisterDatabaseFile(kSample);
    startMainWindow();
    dialogs.queue([&](QDialog& dialog) {
        auto* available = child<QListWidget>(dialog, "lstDatabases_0");
        auto* selected = child<QListWidget>(dialog, "lstDatabases_1");
        ASSERT_EQ(selected->count(), 1);
        selected->item(0)->setSelected(true);
        child<QPushButton>(dialog, "vseCommand_3")->click();
        EXPECT_EQ(selected->count(), 0);
        ASSERT_EQ(available->count(), 1);  // the file stays in the folder
        // A name with a folder part or ".." is refused; a plain name makes a new catalog.
        dialogs.queue([](QDialog& name) { typeAndOkay(name, "../Outside"); });
        child<QPushButton>(dialog, "vseCommand_4")->click();
        dialogs.queue([](QDialog& name) { typeAndOkay(name, "sub/Inside"); });
        child<QPushButton>(dialog, "vseCommand_4")->click();
        dialogs.queue([](QDialog& name) { typeAndOkay(name, "Fresh"); });
        child<QPushButton>(dialog, "vseCommand_4")->click();
        ASSERT_EQ(selected->count(), 1);
        EXPECT_EQ(selected->item(0)->text(), "Fresh.UDB");
        testing_support::saveScreenshot(dialog, "Motalog-frmSelDatabases-new");
        child<QPushButton>(dialog, "vseCommand_0")->click();
    });
    action("mnuFileFunction_0").trigger();
    EXPECT_EQ(messages.codes(), (std::vector<int>{2001, 2001}));
    // Each refusal names the separator that no file name may hold.
    for (const platform::MessageRequest& shown : messages.shown()) {
        EXPECT_EQ(shown.textNumber, 178);
        EXPECT_EQ(shown.additionalText, "\"/\"");
    }
    EXPECT_FALSE(platform::fileExists(folder.path() + "../Outside.UDB"));
    EXPECT_TRUE(platform::fileExists(folder.file(kSample)));
    EXPECT_TRUE(platform::fileExists(folder.file("Fresh.UDB")));
    EXPECT_EQ(labels(), std::vector<std::string>{"Fresh (0)"});
}

// New catalog, manufacturer, family and product key through the dialogs, then renames and
// deletions; after every step the tree shows what the catalog file holds and no row is orphaned.
TEST_F(CatalogWindowTest, CatalogRoadThroughTheDialogs) {
    mSubRegisterDatabaseFile(kSample);
    startMainWindow();
    const std::string file = "Servo.UDB";
    auto agree = [&](const std::vector<std::string>& servoLabels) {
        const int at = position("Servo (" +
                                std::to_string(count(file,
                                                     "SELECT count(*) FROM "
                                                     "ManufacturerInfo")) +
                                ")");
        ASSERT_GT(at, 0);
        std::vector<std::string> shown;
        for (int p = at; p < tree().listCount(); ++p) shown.push_back(tree().label(p).substr(1));
        EXPECT_EQ(shown, servoLabels);
        EXPECT_EQ(orphanRows(file), 0);
    };

    select(0);
    dialogs.queue([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "New Database");
        testing_support::saveScreenshot(dialog, "Motalog-frmNewDatabase-new-database");
        typeAndOkay(dialog, "Servo");
    });
    action("vseToolNewEntry").trigger();
    ASSERT_TRUE(platform::fileExists(folder.file(file)));
    agree({"Servo (0)"});
    EXPECT_EQ(tree().listIndex(), position("Servo (0)"));

    dialogs.queue([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "New Manufacturer");
        typeAndOkay(dialog, "  Acme  ");
    });
    action("mnuDataFunction_1").trigger();
    agree({"Servo (1)", "Acme (0)"});
    EXPECT_EQ(tree().listIndex(), position("Acme (0)"));

    dialogs.queue([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "New Motor Family");
        child<QRadioButton>(dialog, "optMotorType_2")->click();  // AC Servo Brushless Motor
        testing_support::saveScreenshot(dialog, "Motalog-frmMotorFamily-new-family");
        typeAndOkay(dialog, "F1");
    });
    action("mnuDataFunction_1").trigger();
    agree({"Servo (1)", "Acme (1)", "F1 (0)"});
    EXPECT_EQ(query(file, "SELECT MotorTypeID FROM MotorFamilies"), "18");

    dialogs.queue([](QDialog& dialog) { typeAndOkay(dialog, "K1"); });
    action("mnuDataFunction_1").trigger();
    agree({"Servo (1)", "Acme (1)", "F1 (1)", "K1"});
    EXPECT_EQ(tree().listIndex(), position("K1"));

    // Renames change the selected label in place.
    select(position("F1 (1)"));
    dialogs.queue([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Add/Modify Motor Family");
        EXPECT_TRUE(child<QRadioButton>(dialog, "optMotorType_2")->isChecked());
        typeAndOkay(dialog, "F2");
    });
    action("vseToolModifyData").trigger();
    agree({"Servo (1)", "Acme (1)", "F2 (1)", "K1"});
    select(position("Acme (1)"));
    dialogs.queue([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Add/Modify Manufacturer");
        testing_support::saveScreenshot(dialog, "Motalog-frmNewDatabase-modify-manufacturer");
        typeAndOkay(dialog, "Acme Corp");
    });
    action("vseToolModifyData").trigger();
    agree({"Servo (1)", "Acme Corp (1)", "F2 (1)", "K1"});
    // A product key is renamed through Data, Modify...; its box comes before the motor's data.
    select(position("K1"));
    dialogs.queue([](QDialog& dialog) { typeAndOkay(dialog, "K2"); });
    action("mnuDataFunction_3").trigger();
    agree({"Servo (1)", "Acme Corp (1)", "F2 (1)", "K2"});
    EXPECT_TRUE(messages.shown().empty());

    // Deletions ask first; No keeps the item.
    select(position("K2"));
    messages.queueAnswer(platform::kAnswerNo);
    action("vseToolDelete").trigger();
    agree({"Servo (1)", "Acme Corp (1)", "F2 (1)", "K2"});
    messages.queueAnswer(platform::kAnswerYes);
    action("vseToolDelete").trigger();
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[1].code, 4000);
    // The question names the key and what goes with it: a new key holds no drive, additional
    // data row or curve.
    EXPECT_EQ(messages.shown()[1].additionalText,
              "K2\r\n\r\nDeleted with it:\r\nDrives: 0\r\nAdditional data rows: "
              "0\r\nPerformance curves: 0");
    agree({"Servo (1)", "Acme Corp (1)", "F2 (0)"});
    select(position("F2 (0)"));
    messages.queueAnswer(platform::kAnswerYes);
    action("vseToolDelete").trigger();
    agree({"Servo (1)", "Acme Corp (0)"});
    select(position("Acme Corp (0)"));
    messages.queueAnswer(platform::kAnswerYes);
    action("vseToolDelete").trigger();
    agree({"Servo (0)"});
    select(position("Servo (0)"));
    messages.queueAnswer(platform::kAnswerYes);
    action("vseToolDelete").trigger();
    EXPECT_FALSE(platform::fileExists(folder.file(file)));
    EXPECT_EQ(gaUserDbNames.size(), 1u);
    EXPECT_EQ(position("Servo (0)"), -1);
    EXPECT_EQ(tree().label(1), " SampleMotors (3)");
}

}  // namespace

namespace {

TEST_F(SampleStart, UnitsMenuSwitchesTheSystemAndOffersTheOther) {
    auto* units = child<QMenu>(*window, "mnuUnits");
    action("mnuUnitsFunction_1").trigger();
    EXPECT_EQ(gnUnitSystem, 1);
    emit units->aboutToShow();
    EXPECT_TRUE(action("mnuUnitsFunction_0").isEnabled());
    EXPECT_FALSE(action("mnuUnitsFunction_1").isEnabled());
    action("mnuUnitsFunction_0").trigger();
    EXPECT_EQ(gnUnitSystem, 0);
    emit units->aboutToShow();
    EXPECT_FALSE(action("mnuUnitsFunction_0").isEnabled());
    EXPECT_TRUE(action("mnuUnitsFunction_1").isEnabled());
    // Setup is offered whatever the system.
    EXPECT_TRUE(action("mnuUnitsFunction_3").isEnabled());
}

}  // namespace

}  // namespace main_window_test
