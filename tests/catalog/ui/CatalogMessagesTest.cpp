// What the catalog program's main window says and how its keys work, driven with the mouse and
// the keyboard: a registered file that is no catalog is named whatever is done with it, a
// deletion says what goes with the item, Enter in the tree does what a double click does, and
// the answers of a question have access keys.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "catalog/data/basCatalogFiles.h"
#include "catalog/data/basWindowSlots.h"
#include "common/ClsMessageSystem.h"
#include "common/ui/frmMessageDisplay.h"
#include "platform/Files.h"
#include "tests/catalog/ui/CatalogWindowFixture.h"
#include "tests/support/ui/Screenshots.h"

using catalog_ui_testing::CatalogWindowTest;
using testing_support::child;

namespace {

constexpr const char* kSample = "SampleMotors.UDB";

TEST_F(CatalogWindowTest, AFileThatIsNoCatalogIsNamedWhateverIsDoneWithIt) {
    testing_support::writeTextFile(folder.file("Bogus.UDB"), "A text file, not a catalog.\n");
    mSubRegisterDatabaseFile("Bogus.UDB");
    mSubRegisterDatabaseFile(kSample);
    startMainWindow();
    // At the start: the engine's words, "Unable to open database." and the file's name.
    ASSERT_EQ(messages.codes(), std::vector<int>{1002});
    EXPECT_EQ(messages.shown()[0].additionalText, "Bogus.UDB");
    messages.clear();

    const int bogus = position("Bogus (0)");
    ASSERT_GT(bogus, 0);
    clickTreeItem(bogus);
    // New Entry asks for no manufacturer's name: it says the file cannot be opened.
    clickTool("vseToolNewEntry");
    ASSERT_EQ(messages.codes(), std::vector<int>{2013});
    EXPECT_EQ(messages.shown()[0].textNumber, 44);
    EXPECT_EQ(messages.shown()[0].additionalText, "Bogus.UDB");
    EXPECT_TRUE(dialogs.seen().empty());
    // Delete neither asks nor deletes the file, which is not the program's.
    clickTool("vseToolDelete");
    EXPECT_EQ(messages.codes(), (std::vector<int>{2013, 2013}));
    EXPECT_TRUE(platform::fileExists(folder.file("Bogus.UDB")));
    EXPECT_EQ(position("Bogus (0)"), bogus);

    // In the motor data entry window, a new manufacturer for it says the same.
    dialogs.queue([](QDialog& dialog) {
        auto* catalogs = child<QComboBox>(dialog, "cboDatabase");
        catalogs->setCurrentIndex(catalogs->findText("Bogus.UDB"));
        QTest::mouseClick(child<QPushButton>(dialog, "vseNew_0"), Qt::LeftButton);
        dialog.reject();
    });
    clickTool("vseToolDatabase");
    EXPECT_EQ(messages.codes(), (std::vector<int>{2013, 2013, 2013}));
    EXPECT_EQ(dialogs.seen(), std::vector<std::string>{"frmMotorDataEntry"});

    // A deletion in the sample reopens the catalogs: the failure told at the start is not told
    // again after the question, as if the deletion had failed.
    clickTool("vseToolExpandTree");
    clickTreeItem(position("AD-130"));
    messages.queueAnswer(platform::kAnswerYes);
    clickTool("vseToolDelete");
    EXPECT_EQ(messages.codes(), (std::vector<int>{2013, 2013, 2013, 4000}));
    EXPECT_EQ(position("AD-130"), -1);
}

class SampleCatalog : public CatalogWindowTest {
  protected:
    void SetUp() override {
        mSubRegisterDatabaseFile(kSample);
        startMainWindow();
        ASSERT_TRUE(messages.shown().empty());
        clickTool("vseToolExpandTree");
    }
    int sampleCount(const std::string& sql) const { return count(kSample, sql); }
    QMdiArea& area() const { return *child<QMdiArea>(*window, "mdiArea"); }
};

// The deletion question lists what goes with the item; the counts are the catalog's own.
TEST_F(SampleCatalog, TheDeletionQuestionSaysWhatGoesWithTheItem) {
    const std::string ofFamily =
        " IN (SELECT d.ID FROM MotorData d JOIN MotorFamilies f ON f.ID = d.MotorFamily WHERE "
        "f.Name = 'AS Step')";
    const int drives = sampleCount("SELECT count(*) FROM Drives WHERE MotorID" + ofFamily);
    const int dataRows = sampleCount("SELECT count(*) FROM MotorAddData WHERE ID" + ofFamily);
    const int curves = sampleCount(
        "SELECT count(*) FROM (SELECT DISTINCT MotorID, DriveID, PeakCurve FROM "
        "MotorPerformance WHERE MotorID" +
        ofFamily + ")");
    ASSERT_GT(drives, 0);
    ASSERT_GT(curves, 0);
    ASSERT_GT(dataRows, 0);
    clickTreeItem(position("AS Step (6)"));
    messages.queueAnswer(platform::kAnswerNo);
    clickTool("vseToolDelete");
    ASSERT_EQ(messages.codes(), std::vector<int>{4000});
    EXPECT_EQ(messages.shown()[0].additionalText,
              "AS Step\r\n\r\nDeleted with it:\r\nMotors: 6\r\nDrives: " + std::to_string(drives) +
                  "\r\nAdditional data rows: " + std::to_string(dataRows) +
                  "\r\nPerformance curves: " + std::to_string(curves));
    // A motor's question counts its own drives, additional data rows and curves.
    clickTreeItem(position("AS-17S"));
    messages.queueAnswer(platform::kAnswerNo);
    clickTool("vseToolDelete");
    const std::string motor = " = (SELECT ID FROM MotorData WHERE ProductKey = 'AS-17S')";
    const int motorRows = sampleCount("SELECT count(*) FROM MotorAddData WHERE ID" + motor);
    ASSERT_GT(motorRows, 0);
    EXPECT_EQ(messages.shown().back().additionalText,
              "AS-17S\r\n\r\nDeleted with it:\r\nDrives: " +
                  std::to_string(sampleCount("SELECT count(*) FROM Drives WHERE MotorID" + motor)) +
                  "\r\nAdditional data rows: " + std::to_string(motorRows) +
                  "\r\nPerformance curves: " +
                  std::to_string(sampleCount("SELECT count(*) FROM (SELECT DISTINCT DriveID, "
                                             "PeakCurve FROM MotorPerformance WHERE MotorID" +
                                             motor + ")")));
    {
        frmMessageDisplay box(messages.shown().back());
        EXPECT_TRUE(testing_support::saveScreenshot(
            box, "Motalog-frmMessageDisplay-delete-motor-question"));
    }
    // No keeps every row.
    EXPECT_EQ(sampleCount("SELECT count(*) FROM MotorData d JOIN MotorFamilies f ON f.ID = "
                          "d.MotorFamily WHERE f.Name = 'AS Step'"),
              6);

    // A manufacturer's question counts its families too.
    clickTreeItem(position("Sample Borealis Drives (2)"));
    messages.queueAnswer(platform::kAnswerNo);
    clickTool("vseToolDelete");
    const std::string text = messages.shown().back().additionalText;
    EXPECT_EQ(text.rfind("Sample Borealis Drives\r\n\r\nDeleted with it:\r\nMotor families: 2\r\n"
                         "Motors: 15\r\n",
                         0),
              0u)
        << text;
}

// Enter on a tree item does what a double click does: a product key's data sheet opens (and
// comes back when open), a family opens or closes.
TEST_F(SampleCatalog, EnterInTheTreeDoesWhatADoubleClickDoes) {
    const int key = position("AX-040");
    clickTreeItem(key);
    QTest::keyClick(&tree(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(mnFctCountDatasheets(), 1);
    ASSERT_NE(area().currentSubWindow(), nullptr);
    EXPECT_EQ(area().currentSubWindow()->windowTitle(), "AX-040");
    QTest::keyClick(&tree(), Qt::Key_Enter);
    EXPECT_EQ(mnFctCountDatasheets(), 1);

    const int family = position("AS Step (6)");
    clickTreeItem(family);
    ASSERT_TRUE(tree().expanded(family));
    QTest::keyClick(&tree(), Qt::Key_Return);
    EXPECT_FALSE(tree().expanded(family));
    QTest::keyClick(&tree(), Qt::Key_Return);
    EXPECT_TRUE(tree().expanded(family));
    EXPECT_EQ(tree().picture(family), kPictureOpen);
}

// The answers of a question carry access keys as the sizing program's do: Alt+N answers No.
TEST_F(SampleCatalog, QuestionAnswersHaveAccessKeys) {
    goMessageSystem.nMessageLevel = 32;
    goMessageSystem.nButtonCode = 3;
    goMessageSystem.nMsgTextResource = 165;
    goMessageSystem.sAdditionalMessage = "AS Step";
    goMessageSystem.nErrorCode = 4000;
    frmMessageDisplay question(goMessageSystem.buildRequest());
    goMessageSystem = ClsMessageSystem{};
    EXPECT_EQ(child<QPushButton>(question, "cmdCommand_0")->text(), "&Yes");
    EXPECT_EQ(child<QPushButton>(question, "cmdCommand_1")->text(), "&No");
    testing_support::saveScreenshot(question, "Motalog-frmMessageDisplay-yes-no-cancel");
    question.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&question));
    QTest::keyClick(&question, Qt::Key_N, Qt::AltModifier);
    // An access key presses its button the way a click shows: pressed, then released.
    EXPECT_TRUE(QTest::qWaitFor([&] { return question.result() == QDialog::Accepted; }));
    EXPECT_EQ(question.nReturnCode(), platform::kAnswerNo);
}

}  // namespace
