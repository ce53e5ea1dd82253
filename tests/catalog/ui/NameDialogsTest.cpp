// The name entry and motor family dialogs: captions by what they ask for, the names and types
// they hand back, and Okay, Cancel, Enter and Escape.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "catalog/data/basCatalogFiles.h"
#include "catalog/data/basNameEntries.h"
#include "catalog/ui/frmMotorFamily.h"
#include "catalog/ui/frmNewDatabase.h"
#include "common/ClsMessageSystem.h"
#include "common/basEnvironment.h"
#include "common/basProgram.h"
#include "common/ui/frmAbout.h"
#include "common/ui/frmMessageDisplay.h"
#include "common/ui/frmStartup.h"
#include "tests/catalog/ui/PersonTyping.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/ui/DialogScript.h"
#include "tests/support/ui/Screenshots.h"

using testing_support::child;

namespace {

// Checks the dialogs in two ways. Where the static ask call is under test, a step is queued first,
// plays the user while the dialog is open and must end by closing it, and the returned entry is
// then checked. Elsewhere a dialog object is built directly, its child widgets are found by object
// name and clicked, and its entry is read without running it. The fixture makes the catalog the
// current program for the length of a test and collects the messages raised, so that a test can
// also prove that nothing was said.
class NameDialogs : public ::testing::Test {
  protected:
    // The program is chosen here, before a test body builds its first window, because the windows
    // take their texts from the current program.
    NameDialogs() {
        selectProgram(Program::Catalog);
        gnDisplayColors = 1L << 24;
    }
    // The choice of program is global and outlives the fixture, so it is set to the sizing program
    // for the tests that follow in the same process.
    ~NameDialogs() override { selectProgram(Program::Sizing); }
    testing_support::DialogScript dialogs;
    testing_support::ScriptedMessages messages;
};

// Sends the key press straight to the widget, so neither focus nor an active window is needed. The
// call returns after the key has been handled, and its effect can be checked on the next line. A
// key that the widget ignores goes on to its parent, which is how Return pressed in the name box
// can reach the dialog.
void press(QWidget& widget, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &down);
}

TEST_F(NameDialogs, CaptionsByKindAndMode) {
    struct Case {
        int kind;
        bool newEntry;
        const char* caption;
        const char* prompt;
    };
    // Kind 2 is tried for a new entry only; kinds 3 and 5 change their caption with the mode but
    // keep their prompt. Kind 7 has neither caption nor prompt, yet its dialog still has the
    // length limit, the buttons and the help line.
    const Case cases[] = {
        {2, true, "New Database", "Enter Database Name :"},
        {3, true, "New Manufacturer", "Enter Manufacturer :"},
        {3, false, "Add/Modify Manufacturer", "Enter Manufacturer :"},
        {5, true, "New Product Key", "Enter Product Key :"},
        {5, false, "Add/Modify Product Key", "Enter Product Key :"},
        {7, true, "", ""},
    };
    for (const Case& c : cases) {
        frmNewDatabase dialog(c.kind, "", c.newEntry);
        EXPECT_EQ(dialog.windowTitle(), c.caption) << c.kind;
        EXPECT_EQ(child<QLabel>(dialog, "lblDatabase")->text(), c.prompt) << c.kind;
        EXPECT_EQ(child<QLineEdit>(dialog, "txtDatabase")->maxLength(), 35);
        EXPECT_EQ(child<QPushButton>(dialog, "vseCommand_0")->text(), "Okay");
        EXPECT_EQ(child<QPushButton>(dialog, "vseCommand_1")->text(), "Cancel");
        EXPECT_EQ(child<QLabel>(dialog, "lblHelp")->text(), "Press F1 for Help");
    }
}

TEST_F(NameDialogs, OkayHandsBackTheNameWithoutOuterBlanks) {
    dialogs.queue([](QDialog& dialog) {
        child<QLineEdit>(dialog, "txtDatabase")->setText("  Acme  Motion ");
        child<QPushButton>(dialog, "vseCommand_0")->click();
    });
    // The two leading blanks and the trailing one are cut, while the double blank between the
    // words is kept.
    const NameEntry entry = frmNewDatabase::ask(kNameOfManufacturer, "", false);
    EXPECT_TRUE(entry.okay);
    EXPECT_EQ(entry.name, "Acme  Motion");  // inner blanks stay
    EXPECT_TRUE(messages.shown().empty());
}

// Okay (or Enter) with an empty box or blanks only names nothing: both dialogs say that a name is
// needed, once, and stay open for a name or Cancel; the name shown then comes back unchanged.
TEST_F(NameDialogs, OkayWithBlanksOnlySaysANameIsNeededAndStaysOpen) {
    struct Case {
        std::string preset, typed;
        bool enter;
    };
    const Case cases[] = {
        {"", "   ", false}, {"", "", true}, {"Kept", "", false}, {"Kept", "  ", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.typed + "'" + (c.enter ? " Enter" : " Okay"));
        // One step serves both dialogs, since their name box and buttons have the same object
        // names. It holds the case by reference, so it has to run within the same turn of the
        // loop.
        const auto okay = [&c](QDialog& dialog) {
            auto* box = child<QLineEdit>(dialog, "txtDatabase");
            box->setText(QString::fromStdString(c.typed));
            if (c.enter)
                press(*box, Qt::Key_Return);
            else
                child<QPushButton>(dialog, "vseCommand_0")->click();
            // The refusal must leave the dialog open; Cancel then ends it so that ask can return.
            EXPECT_TRUE(dialog.isVisible());
            child<QPushButton>(dialog, "vseCommand_1")->click();
        };
        // Emptied for each case, so that the two codes expected below are one from the name dialog
        // and one from the family dialog.
        messages.clear();
        dialogs.queue(okay);
        const NameEntry entry = frmNewDatabase::ask(kNameOfManufacturer, c.preset, false);
        EXPECT_FALSE(entry.okay);
        EXPECT_EQ(entry.name, c.preset);
        dialogs.queue(okay);
        // Type 12 goes in with the preset name, to show that a refused Okay followed by Cancel
        // alters neither of them.
        const FamilyEntry family = frmMotorFamily::ask({c.preset, 12}, false, nullptr);
        EXPECT_EQ(family.name, c.preset);
        EXPECT_EQ(family.motorType, 12);
        ASSERT_EQ(messages.codes(), (std::vector<int>{2019, 2019}));
        EXPECT_EQ(messages.shown()[0].level, platform::kLevelWarning);
        EXPECT_EQ(messages.shown()[0].textNumber, 40);
    }
}

TEST_F(NameDialogs, EnterIsOkayEscapeIsCancelAndTheCloseBoxChangesNothing) {
    dialogs.queue([](QDialog& dialog) {
        auto* box = child<QLineEdit>(dialog, "txtDatabase");
        box->setText("K1");
        testing_support::saveScreenshot(dialog, "Motalog-frmNewDatabase-new-product-key");
        press(*box, Qt::Key_Return);
        // Okay hides the dialog but does not destroy it while the step runs, so its box can still
        // be read.
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(box->text(), "K1");
    });
    NameEntry entry = frmNewDatabase::ask(kNameOfProductKey, "", true);
    EXPECT_EQ(entry.name, "K1");
    EXPECT_TRUE(entry.okay);

    // Shown K1, typed K2, left with Escape: Cancel, and the name shown comes back.
    dialogs.queue([](QDialog& dialog) {
        child<QLineEdit>(dialog, "txtDatabase")->setText("K2");
        press(dialog, Qt::Key_Escape);
    });
    // The name passed in is K1 and the one typed is K2; getting K1 back shows that the typed text
    // was dropped.
    entry = frmNewDatabase::ask(kNameOfProductKey, "K1", true);
    EXPECT_FALSE(entry.okay);
    EXPECT_EQ(entry.name, "K1");

    dialogs.queue([](QDialog& dialog) {
        child<QLineEdit>(dialog, "txtDatabase")->setText("K3");
        dialog.close();
    });
    entry = frmNewDatabase::ask(kNameOfProductKey, "K1", true);
    // Closing the window differs from Escape: okay is true here, but the name is still the K1
    // passed in, not the K3 typed. A caller that looks at okay alone sees a confirmed, unchanged
    // name.
    EXPECT_TRUE(entry.okay);
    EXPECT_EQ(entry.name, "K1");
}

TEST_F(NameDialogs, MotorFamilyShowsAndReturnsTheType) {
    struct Case {
        int typeIn;
        int option;  // -1: none checked but option 0
        int typeOut;
    };
    // Types 10, 18 and 12 check their own option and come back as they went in. Type 200 checks
    // option 8 and comes back as 17. Type 99 falls to option 0 yet comes back as 99, not as the 10
    // that also belongs to that option, so an untouched option 0 must not overwrite the type.
    const Case cases[] = {
        {10, 0, 10}, {18, 2, 18}, {12, 4, 12}, {200, 8, 17}, {99, 0, 99},
    };
    for (const Case& c : cases) {
        frmMotorFamily dialog({"Family", c.typeIn}, false);
        EXPECT_TRUE(
            child<QRadioButton>(dialog, ("optMotorType_" + std::to_string(c.option)).c_str())
                ->isChecked())
            << c.typeIn;
        EXPECT_EQ(child<QLineEdit>(dialog, "txtDatabase")->text(), "Family");
        child<QPushButton>(dialog, "vseCommand_0")->click();
        EXPECT_EQ(dialog.entry().motorType, c.typeOut) << c.typeIn;
    }
}

TEST_F(NameDialogs, MotorFamilyCancelAndEmptyNameChangeNothing) {
    // Declared outside the blocks because each dialog is destroyed at the end of its own block,
    // after its entry has been copied out.
    FamilyEntry entry;
    {
        frmMotorFamily dialog({"", 10}, false);
        EXPECT_EQ(dialog.windowTitle(), "Add/Modify Motor Family");
        // The frame is looked up as a plain widget and its caption read as a property, so the test
        // does not depend on the frame's class.
        EXPECT_EQ(child<QWidget>(dialog, "fraFrame")->property("title").toString(),
                  "Select Motor Type");
        child<QLineEdit>(dialog, "txtDatabase")->setText("Typed");
        child<QRadioButton>(dialog, "optMotorType_6")->click();
        testing_support::saveScreenshot(dialog, "Motalog-frmMotorFamily-modify");
        child<QPushButton>(dialog, "vseCommand_1")->click();
        entry = dialog.entry();
    }
    EXPECT_EQ(entry.name, "");
    EXPECT_EQ(entry.motorType, 10);
    {
        frmMotorFamily dialog({"", 10}, false);
        child<QRadioButton>(dialog, "optMotorType_6")->click();
        child<QPushButton>(dialog, "vseCommand_0")->click();
        entry = dialog.entry();
    }
    // Okay without a name is refused with a word, and takes no type either.
    EXPECT_EQ(messages.codes(), std::vector<int>{2019});
    // Option 6 was clicked before Okay, but the type is still the 10 passed in: name and type are
    // taken together or not at all.
    EXPECT_EQ(entry.motorType, 10);
}

}  // namespace

namespace {

// The catalog program's own windows shared with the sizing program show its texts.
TEST_F(NameDialogs, MessageStartupAndAboutWindowsShowTheCatalogProgramsTexts) {
    // The request is built from these global fields, so they are filled in before buildRequest is
    // called. With this level and button code the window is titled as a warning query, followed by
    // the error code 4000, and offers Yes and No.
    goMessageSystem.nMessageLevel = 32;
    goMessageSystem.nButtonCode = 4;
    goMessageSystem.nMsgTextResource = 165;
    goMessageSystem.sAdditionalMessage = "Sample Borealis Drives";
    goMessageSystem.nErrorCode = 4000;
    {
        frmMessageDisplay message(goMessageSystem.buildRequest());
        EXPECT_EQ(message.windowTitle(), "Warning Query - 4000");
        EXPECT_EQ(child<QPushButton>(message, "cmdCommand_1")->text(), "&Yes");
        EXPECT_EQ(child<QPushButton>(message, "cmdCommand_2")->text(), "&No");
        testing_support::saveScreenshot(message, "Motalog-frmMessageDisplay-delete-query");
    }
    // Puts the global message fields back to their defaults, so that the values above do not carry
    // over into later tests.
    goMessageSystem = ClsMessageSystem{};
    frmStartup startup;
    EXPECT_EQ(child<QLabel>(startup, "lblVersion")->text(), "Version 5.60.030");
    testing_support::saveScreenshot(startup, "Motalog-frmStartup");
    frmAbout about;
    EXPECT_EQ(child<QLabel>(about, "lblVersion")->text(), "Version 5.60.030");
    testing_support::saveScreenshot(about, "Motalog-frmAbout");
}

}  // namespace

// A name shown for modifying is replaced by the keys typed at once after a click into its box,
// in the name dialog and in the family dialog, when the focus was elsewhere: before, the click
// took back the selection the focus made, and the keys were added to the old name.
TEST_F(NameDialogs, AClickIntoTheNameSelectsItSoTheKeysTypedReplaceIt) {
    const auto retype = [](QDialog& dialog) {
        catalog_ui_testing::activate(dialog);
        // Focus is put on Cancel first so that the click really moves it into the box; with the
        // box focused already, the case under test would not arise.
        child<QPushButton>(dialog, "vseCommand_1")->setFocus();
        auto* box = child<QLineEdit>(dialog, "txtDatabase");
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        // The keys are typed without selecting the text here, so the old name disappears only if
        // the click left it selected.
        QTest::keyClicks(box, "Walkers");
        EXPECT_EQ(box->text(), "Walkers");
        press(*box, Qt::Key_Return);
    };
    dialogs.queue(retype);
    EXPECT_EQ(frmNewDatabase::ask(kNameOfManufacturer, "Acme Motion", false).name, "Walkers");
    // The step is queued again because a queued step serves one dialog.
    dialogs.queue(retype);
    EXPECT_EQ(frmMotorFamily::ask({"Servo Line", 12}, false, nullptr).name, "Walkers");
}
