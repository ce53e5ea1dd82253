/*
 * Checks how filter patterns are spelled out, then runs the real Qt file dialog to see which names
 * a report document may take and when an existing file is replaced. Steps queued before the call
 * act on the dialogs as they open, while messages are recorded and answered from a list. The
 * dialog runner and the last document folder are global: the tests that open a dialog set both
 * first, then restore the runner and clear the folder.
 */
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>

#include "common/basEnvironment.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/foundation/basWordInterface.h"
#include "sizing/ui/frame/QtCommonDialog.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/ui/DialogScript.h"

using testing_support::DialogScript;

namespace {

TEST(CommonDialog, FilterPatternsInEveryCase) {
    // Texts and patterns alternate between the bars. Each extension is written as given, in
    // capitals and with a capital first letter, since name matching may heed case; a lone * stays
    // as it is. A pattern already in the text's brackets is not repeated.
    EXPECT_EQ(nameFilters("MS-Word (*.doc)|*.doc"), (QStringList{"MS-Word (*.doc *.DOC *.Doc)"}));
    EXPECT_EQ(nameFilters("Applications|*.dat;*.bak|All|*"),
              (QStringList{"Applications (*.dat *.DAT *.Dat *.bak *.BAK *.Bak)", "All (*)"}));
}

// Types a name into the file dialog and accepts it, as the user would.
void typeName(DialogScript& script, const QString& name) {
    // The step runs when a dialog opens, after this function has returned, so the name is captured
    // by value. fileNameEdit is an object name inside Qt's own dialog; a native one has no such
    // widget.
    script.queue([name](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(name);
        dialog.accept();
    });
}

TEST(CommonDialog, ReportDocumentThroughTheRealDialog) {
    testing_support::TempProgramFolder program;
    testing_support::TempFolder documents;
    testing_support::writeTextFile(documents.file("Axis.dat"), "x");
    testing_support::ScriptedMessages messages;
    const FileDialogRunner previous = setFileDialogRunner(mbFctRunQtFileDialog);
    gsLastDocPath = documents.path();
    DialogScript script;
    // The case differs from Template.Doc and the test puts no such file in the documents folder,
    // so the name alone is refused, whatever its case.
    typeName(script, "Template.doc");  // refused, and the dialog opens again
    typeName(script, "Line 4");        // a name without extension gets ".Doc"

    std::string created;
    EXPECT_TRUE(mbFctCreateReportDocument(created));
    EXPECT_EQ(script.seen(), (std::vector<std::string>{"CMDialog", "CMDialog"}));
    EXPECT_EQ(messages.codes(), (std::vector<int>{2012}));
    EXPECT_EQ(created, documents.file("Line 4.Doc"));
    EXPECT_EQ(testing_support::readTextFile(created),
              testing_support::readTextFile(program.file("Template.Doc")));

    // Cancelling leaves everything as it was.
    EXPECT_FALSE(mbFctCreateReportDocument(created));
    EXPECT_EQ(created, documents.file("Line 4.Doc"));

    setFileDialogRunner(previous);
    gsLastDocPath.clear();
}

// Where a Template.Doc lies beside the chosen name, the reserved name is refused before the
// dialog asks whether to replace the file; another existing file is replaced only after Yes.
class ReportDocumentOverExistingFiles : public ::testing::Test {
  protected:
    ReportDocumentOverExistingFiles() : previous_(setFileDialogRunner(mbFctRunQtFileDialog)) {
        testing_support::writeTextFile(documents.file("Template.Doc"), "another template");
        testing_support::writeTextFile(documents.file("Line 4.Doc"), "an older report");
        gsLastDocPath = documents.path();
    }
    ~ReportDocumentOverExistingFiles() override {
        setFileDialogRunner(previous_);
        gsLastDocPath.clear();
    }
    // The index is checked first, so a message that never came gives false and not a read past the
    // end.
    bool askedToReplace(std::size_t message) const {
        return message < messages.shown().size() && messages.shown()[message].code == 0 &&
               messages.shown()[message].buttons == platform::kButtonsYesNo &&
               messages.shown()[message].text ==
                   "Line 4.Doc already exists.\nDo you want to replace it?";
    }

    testing_support::TempProgramFolder program;
    testing_support::TempFolder documents;
    testing_support::ScriptedMessages messages;
    DialogScript script;
    FileDialogRunner previous_;
};

TEST_F(ReportDocumentOverExistingFiles, ReservedNameIsRefusedFirstAndYesReplaces) {
    typeName(script, "Template.Doc");
    typeName(script, "Line 4.Doc");
    messages.queueAnswer(platform::kAnswerOk);   // the reserved name
    messages.queueAnswer(platform::kAnswerYes);  // replace Line 4.Doc

    std::string created;
    EXPECT_TRUE(mbFctCreateReportDocument(created));
    EXPECT_EQ(script.seen(), (std::vector<std::string>{"CMDialog", "CMDialog"}));
    ASSERT_EQ(messages.shown().size(), 2u);
    // Had the dialog asked about replacing first, a question about Template.Doc would stand here
    // in place of the refusal.
    EXPECT_EQ(messages.shown()[0].code, 2012);
    EXPECT_EQ(messages.shown()[0].level, platform::kLevelWarning);
    EXPECT_TRUE(askedToReplace(1));
    EXPECT_EQ(created, documents.file("Line 4.Doc"));
    EXPECT_EQ(testing_support::readTextFile(created),
              testing_support::readTextFile(program.file("Template.Doc")));
    EXPECT_EQ(testing_support::readTextFile(documents.file("Template.Doc")), "another template");
}

// No keeps the dialog open on the name; closing it then copies nothing.
TEST_F(ReportDocumentOverExistingFiles, NoKeepsTheExistingFile) {
    bool stayedOpen = false;
    script.queue([&stayedOpen](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText("Line 4.Doc");
        dialog.accept();
        // Read straight after accept, while the step still runs: the answer No makes accept return
        // without closing the dialog. Once the call below has returned, the dialog is closed in
        // either case.
        stayedOpen = dialog.isVisible();
    });
    messages.queueAnswer(platform::kAnswerNo);

    std::string created;
    EXPECT_FALSE(mbFctCreateReportDocument(created));
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(askedToReplace(0));
    EXPECT_EQ(testing_support::readTextFile(documents.file("Line 4.Doc")), "an older report");
}

}  // namespace
