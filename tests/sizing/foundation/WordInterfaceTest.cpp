#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "common/basEnvironment.h"
#include "common/basResText.h"
#include "platform/Seams.h"
#include "sizing/foundation/CommonDialog.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/foundation/basVBHTML.h"
#include "sizing/foundation/basWordInterface.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TempProgramFolder.h"

using testing_support::readTextFile;
using testing_support::ScriptedMessages;
using testing_support::TempFolder;
using testing_support::TempProgramFolder;
using testing_support::writeTextFile;

namespace {

// Plays the user in the Save As dialog: each showing takes the next queued file name (empty:
// the user cancels) and is recorded.
class ScriptedSaveAs {
  public:
    ScriptedSaveAs() {
        previous_ = setFileDialogRunner([this](CommonDialog& dialog, int action) {
            shown.push_back(dialog);
            actions.push_back(action);
            if (answers_.empty() || answers_.front().empty()) {
                if (!answers_.empty()) answers_.pop_front();
                return false;
            }
            dialog.FileName = answers_.front();
            answers_.pop_front();
            return true;
        });
    }
    ~ScriptedSaveAs() { setFileDialogRunner(std::move(previous_)); }
    void choose(const std::string& file) { answers_.push_back(file); }

    std::vector<CommonDialog> shown;
    std::vector<int> actions;

  private:
    std::deque<std::string> answers_;
    FileDialogRunner previous_;
};

class ReportDocumentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gsAppFile.clear();
        gsLastDocPath.clear();
        gsLastUsedPath.clear();
    }
    void TearDown() override {
        gsAppFile.clear();
        gsLastDocPath.clear();
    }
    std::string templateText() const { return readTextFile(program.file("Template.Doc")); }

    TempProgramFolder program;
    TempFolder documents;
    ScriptedMessages messages;
    ScriptedSaveAs saveAs;
    // The document the calls name, "unchanged" until one names it.
    std::string created = "unchanged";
};

TEST_F(ReportDocumentTest, CopiesTheTemplateToTheChosenDocument) {
    ASSERT_FALSE(templateText().empty());
    const std::string document = documents.file("Line 4.Doc");
    saveAs.choose(document);
    EXPECT_TRUE(mbFctCreateReportDocument(created));
    EXPECT_EQ(readTextFile(document), templateText());
    EXPECT_EQ(created, document);
    EXPECT_EQ(gsLastDocPath, documents.path());
    EXPECT_TRUE(messages.shown().empty());

    ASSERT_EQ(saveAs.shown.size(), 1u);
    const CommonDialog& dialog = saveAs.shown[0];
    EXPECT_EQ(saveAs.actions[0], kDialogActionSaveAs);
    EXPECT_EQ(dialog.Flags, 2623502);  // 2 + 4 + 8 + 2048 + 524288 + 2097152
    EXPECT_FALSE(dialog.CancelError);
    EXPECT_EQ(dialog.DefaultExt, "Doc");
    EXPECT_EQ(dialog.FileName, "QuantelloReport.Doc");
    EXPECT_EQ(dialog.Filter, "MS-Word (*.doc)|*.doc");
    EXPECT_EQ(dialog.DialogTitle, "Save Document As...");
    EXPECT_EQ(dialog.InitDir, program.path());  // no folder stored yet: the program folder
}

TEST_F(ReportDocumentTest, ReplacesAnEarlierDocument) {
    const std::string document = documents.file("Report.Doc");
    writeTextFile(document, "old report");
    saveAs.choose(document);
    EXPECT_TRUE(mbFctCreateReportDocument(created));
    EXPECT_EQ(readTextFile(document), templateText());
}

TEST_F(ReportDocumentTest, ProposesTheApplicationsName) {
    gsAppFile = "/jobs/plant/Demo.Dat";
    EXPECT_FALSE(mbFctCreateReportDocument(created));  // cancelled
    ASSERT_EQ(saveAs.shown.size(), 1u);
    EXPECT_EQ(saveAs.shown[0].FileName, "Demo.Doc");
    EXPECT_EQ(created, "unchanged");
}

TEST_F(ReportDocumentTest, RefusesToOverwriteTheTemplate) {
    const std::string before = templateText();
    std::filesystem::create_symlink(program.file("Template.Doc"), documents.file("Linked.Doc"));
    saveAs.choose(program.file("Template.Doc"));    // the template itself
    saveAs.choose(documents.file("TEMPLATE.doc"));  // its name in another folder and case
    saveAs.choose(documents.file("Linked.Doc"));    // another name that leads to it
    saveAs.choose(program.file("./Template.Doc"));  // another spelling of its path
    saveAs.choose("");                              // then the user gives up
    EXPECT_FALSE(mbFctCreateReportDocument(created));
    EXPECT_EQ(messages.codes(), (std::vector<int>{2012, 2012, 2012, 2012}));
    EXPECT_EQ(messages.shown()[0].level, 48);
    EXPECT_EQ(messages.shown()[0].textNumber, 246);
    ASSERT_EQ(saveAs.shown.size(), 5u);
    EXPECT_EQ(saveAs.shown[4].FileName, "QuantelloReport.Doc");  // reopened with the proposal
    EXPECT_EQ(templateText(), before);
    EXPECT_EQ(created, "unchanged");
}

TEST_F(ReportDocumentTest, MissingTemplate) {
    std::filesystem::remove(program.file("Template.Doc"));
    EXPECT_FALSE(mbFctCreateReportDocument(created));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].level, 16);
    EXPECT_EQ(messages.shown()[0].code, 1007);
    EXPECT_EQ(messages.shown()[0].textNumber, 226);
    EXPECT_EQ(messages.shown()[0].additionalText, program.path() + "Template.Doc");
    EXPECT_TRUE(saveAs.shown.empty());
}

TEST_F(ReportDocumentTest, StartFolderGoneFallsBackToTheProgramFolder) {
    gsLastDocPath = documents.path() + "gone/";
    mbFctCreateReportDocument(created);
    ASSERT_EQ(saveAs.shown.size(), 1u);
    EXPECT_EQ(saveAs.shown[0].InitDir, program.path());
    EXPECT_EQ(gsLastDocPath, program.path());

    gsLastDocPath.clear();
    writeTextFile(documents.file("Axis.dat"), "x");
    gsLastUsedPath = documents.path();
    mbFctCreateReportDocument(created);
    EXPECT_EQ(saveAs.shown[1].InitDir, documents.path());
    gsLastUsedPath.clear();
}

TEST_F(ReportDocumentTest, TargetInUseIsReported) {
    // A folder where the document should go cannot be replaced, like a document held open.
    std::filesystem::create_directory(documents.file("Open.Doc"));
    saveAs.choose(documents.file("Open.Doc"));
    EXPECT_FALSE(mbFctCreateReportDocument(created));
    EXPECT_EQ(messages.codes(), (std::vector<int>{2011}));
    EXPECT_EQ(messages.shown()[0].level, 48);
    EXPECT_EQ(messages.shown()[0].textNumber, 239);
    EXPECT_EQ(created, documents.file("Open.Doc"));
}

TEST_F(ReportDocumentTest, OtherCopyFailureShowsTheError) {
    saveAs.choose(documents.file("missing/Report.Doc"));
    EXPECT_FALSE(mbFctCreateReportDocument(created));
    EXPECT_EQ(messages.codes(), (std::vector<int>{1008}));
    EXPECT_EQ(messages.shown()[0].level, 16);
    EXPECT_EQ(messages.shown()[0].text.rfind("76 - ", 0), 0u);
    EXPECT_NE(messages.shown()[0].text.find(msFctResText(227)), std::string::npos);
}

TEST(TrimLineBreaks, OnlyTheEnds) {
    EXPECT_EQ(msFctTrimLineBreaks("\r\n\rFirst\r\nSecond\n"), "First\r\nSecond");
    EXPECT_EQ(msFctTrimLineBreaks("plain"), "plain");
    EXPECT_EQ(msFctTrimLineBreaks("\r\n"), "");
    EXPECT_EQ(msFctTrimLineBreaks(""), "");
}

class BrowserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previous = platform::setUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return handlerAnswers;
        });
    }
    void TearDown() override { platform::setUrlOpener(std::move(previous)); }

    TempProgramFolder program;
    ScriptedMessages messages;
    platform::UrlOpener previous;
    std::vector<std::string> opened;
    bool handlerAnswers = true;
};

TEST_F(BrowserTest, OpensWebAddresses) {
    EXPECT_TRUE(mbFctOpenWithBrowser("https://catalog.example.com/reducers", 0));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://catalog.example.com/reducers"}));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(BrowserTest, NoBrowserForTheAddress) {
    handlerAnswers = false;
    EXPECT_FALSE(mbFctOpenWithBrowser("https://catalog.example.com", 0));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "Browser Unavailable");
    EXPECT_EQ(messages.shown()[0].level, 48);
    EXPECT_EQ(messages.shown()[0].text,
              "Veltrane Quantello could not find a file association for https://catalog.example.com"
              " on your system. You should check that your browser is correctly installed and "
              "associated with this type of file.");
}

TEST_F(BrowserTest, RefusesProgramsAndOutsideFiles) {
    EXPECT_FALSE(mbFctOpenWithBrowser("/bin/sh", 0));
    EXPECT_FALSE(mbFctOpenWithBrowser("file:///etc/passwd", 0));
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].text,
              "Veltrane Quantello had a problem running your web browser.\r\n\r\nYou should check "
              "that your browser is correctly installed.\r\n\r\n(Error5)");
}

TEST_F(BrowserTest, HelpTopicsOpenTheirPages) {
    const char* topics[] = {"Welcome.htm",
                            "SetUpAnApplication.htm",
                            "OpenAxis.htm",
                            "CloseAxis.htm",
                            "DeleteAxis.htm",
                            "SetModifyTitle.htm",
                            "MiscellaneousOptions.htm",
                            "SafetyFactors.htm",
                            "ReportOptions.htm",
                            "FileOptions.htm",
                            "AddRemoveDatabases.htm",
                            "UnitsSetup.htm",
                            "AxisDesign.htm",
                            "BeltPulley.htm",
                            "Conveyor.htm",
                            "Coupling.htm",
                            "Disk.htm",
                            "Gearbox.htm",
                            "Leadscrew.htm",
                            "NipRoll.htm",
                            "RackPinion.htm",
                            "RotaryTable.htm",
                            "WinderCenter.htm",
                            "WinderSurface.htm",
                            "Servo_Reducer.htm",
                            "Brake.htm",
                            "LinearActuator.htm",
                            "MechanismsParameters.htm",
                            "VelocityProfile.htm",
                            "PerformanceGraphs.htm",
                            "Motor_Selection.htm",
                            "Selection Methods.htm",
                            "ReportGenerator.htm"};
    for (const char* topic : topics) {
        opened.clear();
        mSubShowHelpTopic(topic);
        ASSERT_EQ(opened.size(), 1u) << topic;
        const std::string page = std::string(topic).substr(0, std::string(topic).size() - 4);
        EXPECT_NE(opened[0].find("/help/"), std::string::npos) << topic;
        EXPECT_NE(opened[0].find(".html"), std::string::npos) << topic;
        const std::string file = program.path() + "help/" + page + ".html";
        EXPECT_NE(readTextFile(file).find("<h1>"), std::string::npos) << file;
    }
}

TEST_F(BrowserTest, HelpTopicOutsideTheHelpFolderIsNotOpened) {
    mSubShowHelpTopic("../Quantello.Ini");
    mSubShowHelpTopic("NoSuchTopic.htm");
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(messages.shown().empty());
}

}  // namespace
