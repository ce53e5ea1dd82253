#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>

#include "common/basEnvironment.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/foundation/basWordInterface.h"
#include "sizing/foundation/ui/QtCommonDialog.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/ui/DialogScript.h"

using testing_support::DialogScript;

namespace {

TEST(CommonDialog, FilterPatternsInEveryCase) {
    EXPECT_EQ(nameFilters("MS-Word (*.doc)|*.doc"), (QStringList{"MS-Word (*.doc *.DOC *.Doc)"}));
    EXPECT_EQ(nameFilters("Applications|*.dat;*.bak|All|*"),
              (QStringList{"Applications (*.dat *.DAT *.Dat *.bak *.BAK *.Bak)", "All (*)"}));
}

// Types a name into the file dialog and accepts it, as the user would.
void typeName(DialogScript& script, const QString& name) {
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
    typeName(script, "Template.doc");  // refused, and the dialog opens again
    typeName(script, "Line 4");        // a name without extension gets ".Doc"

    EXPECT_TRUE(mbFctCreateReportDocument());
    EXPECT_EQ(script.seen(), (std::vector<std::string>{"CMDialog", "CMDialog"}));
    EXPECT_EQ(messages.codes(), (std::vector<int>{2012}));
    EXPECT_EQ(gsReportDocument, documents.file("Line 4.Doc"));
    EXPECT_EQ(testing_support::readTextFile(gsReportDocument),
              testing_support::readTextFile(program.file("Template.Doc")));

    // Cancelling leaves everything as it was.
    EXPECT_FALSE(mbFctCreateReportDocument());
    EXPECT_EQ(gsReportDocument, documents.file("Line 4.Doc"));

    setFileDialogRunner(previous);
    gsLastDocPath.clear();
    gsReportDocument.clear();
}

}  // namespace
