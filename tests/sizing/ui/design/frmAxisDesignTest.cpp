/*
 * Opens the axis design window with chosen mechanism chains and checks what the user meets there:
 * tools and their texts, the first selection, the size limit, colours, help pages, data entry
 * marks and picture files. The fixture's openWindow takes an axis slot and a chain of mechanism
 * codes; clicks on a chain position or a tool then drive the window. Display colours, the
 * component database flag and the URL opener are global, so a test that changes one puts the old
 * value back.
 */
#include <QAction>
#include <QGraphicsView>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QSvgRenderer>
#include <QToolBar>

#include "common/basEnvironment.h"
#include "common/basResText.h"
#include "common/basSystemDatabase.h"
#include "platform/Seams.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basMechanismInertia.h"
#include "sizing/engine/basMechanismKinds.h"
#include "sizing/ui/design/ChainIconItem.h"
#include "sizing/ui/design/frmAxisDesign.h"
#include "tests/sizing/ui/AxisWindowChecks.h"
#include "tests/sizing/ui/design/DesignWindowFixture.h"
#include "tests/support/ui/Screenshots.h"

namespace {

using testing_support::DesignWindowTest;

TEST(frmAxisDesign, CaptionTreeEntryCloseBoxAndUnload) {
    testing_support::checkAxisWindow<frmAxisDesign>(AxisWindowKind::Design, 35, 2);
}

using FrameTest = DesignWindowTest;

TEST_F(FrameTest, ToolsCarryTheirKeysCaptionsAndTips) {
    frmAxisDesign& window = openWindow(1);
    struct Expected {
        const char* key;
        int caption;
    };
    for (const Expected& top : {Expected{"vseToolAnalyze", 40},
                                {"ClearMotor", 462},
                                {"Database", 463},
                                {"vseToolAppend", 467},
                                {"vseToolReplace", 468},
                                {"vseToolInsert", 469},
                                {"vseToolCut", 470},
                                {"vseToolCopy", 471},
                                {"vseToolHelp", 453},
                                {"Loads", 615},
                                {"Reduction", 616},
                                {"Misc", 113},
                                {"BeltPulley", 6},
                                {"Brake", 626},
                                {"Winder1", 491},
                                {"RightAngleGearbox", 553},
                                {"LinearActuator", 603},
                                {"Buffer", 13}}) {
        // The keys are the object names of the actions. A missing one ends the test here, because
        // the next check reads through the pointer.
        QAction* action = window.findChild<QAction*>(top.key);
        ASSERT_NE(action, nullptr) << top.key;
        // Two-line captions keep one line break.
        EXPECT_EQ(
            action->text().toStdString(),
            QString::fromStdString(msFctResText(top.caption)).replace("\n\r", "\n").toStdString())
            << top.key;
    }
    EXPECT_EQ(window.tool("Inertia")->toolTip().toStdString(), msFctResText(487));
    EXPECT_EQ(window.tool("True")->toolTip().toStdString(), msFctResText(488));
    EXPECT_EQ(window.tool("False")->toolTip().toStdString(), msFctResText(489));
    EXPECT_EQ(window.tool("Help")->toolTip().toStdString(), msFctResText(490));
    EXPECT_EQ(window.tool("Gearbox")->toolTip().toStdString(), "Gearbox");
    ASSERT_NE(window.parameterArea(), nullptr);
    EXPECT_EQ(window.parameterArea()->objectName(), "parameterArea");
    EXPECT_NE(window.findChild<QToolBar*>("ActiveBar1"), nullptr);
    EXPECT_NE(window.findChild<QToolBar*>("ActiveBar3"), nullptr);
    EXPECT_NE(window.findChild<QGraphicsView*>("picAxisDesign"), nullptr);
}

TEST_F(FrameTest, FirstActivationShowsLoadsAndSelectsTheMotor) {
    // The checks below hold straight after opening, with no click in between: the Loads category
    // is checked, so Leadscrew and Buffer show while Gearbox stays hidden, although a gearbox is
    // in the chain.
    frmAxisDesign& window = openWindow(1, {kGearbox, kLeadscrew});
    EXPECT_FALSE(window.isFirstActivation());
    EXPECT_TRUE(window.tool("Loads")->isChecked());
    EXPECT_TRUE(window.tool("Leadscrew")->isVisible());
    EXPECT_TRUE(window.tool("Buffer")->isVisible());
    EXPECT_FALSE(window.tool("Gearbox")->isVisible());
    EXPECT_EQ(window.armedMechanism(), -1);
    EXPECT_TRUE(window.isMotorSelected());
    EXPECT_EQ(window.chainTypes(), (std::vector<int>{kGearbox, kLeadscrew}));
    EXPECT_EQ(window.chainPictureFiles(), (std::vector<QString>{"Gearbox1.svg", "Leadscrew1.svg"}));
    // While the motor is selected there is no selected mechanism to work on, so these four tools
    // are off.
    for (const char* key : {"vseToolInsert", "vseToolCut", "vseToolReplace", "vseToolCopy"})
        EXPECT_FALSE(window.tool(key)->isEnabled()) << key;
}

TEST_F(FrameTest, NeverSmallerThanItsMinimumSize) {
    frmAxisDesign& window = openWindow(1);
    auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    frame->resize(50, 50);
    // 3000 x 5500 twips at 15 twips a pixel.
    EXPECT_GE(window.width(), 200);
    // 5500 / 15 is 366.67, cut to whole pixels; 3000 / 15 gives the 200 above.
    EXPECT_GE(window.height(), 366);
}

TEST_F(FrameTest, Screenshots) {
    // As on any current display: the grey scheme.
    const long previousColors = gnDisplayColors;
    // Set before the windows open, so that both open under it; 16777216 is 2 to the power of 24,
    // far above the 256 up to which the design colours apply.
    gnDisplayColors = 16777216;
    frmAxisDesign& leadscrew = openWindow(1, {kGearbox, kLeadscrew});
    auto* frame = qobject_cast<QMdiSubWindow*>(leadscrew.parentWidget());
    frame->resize(1100, 760);
    EXPECT_TRUE(testing_support::saveScreenshot(leadscrew, "frmAxisDesign-gearbox-leadscrew"));
    // An invalid size hint is -1 by -1 in Qt, so expandedTo keeps the request at 1 x 1 or more.
    // The plain 1 x 1 request after it leaves the size to the window's own minimum.
    frame->resize(frame->minimumSizeHint().expandedTo(QSize(1, 1)));
    frame->resize(1, 1);
    EXPECT_TRUE(
        testing_support::saveScreenshot(leadscrew, "frmAxisDesign-gearbox-leadscrew-minimum"));

    frmAxisDesign& conveyor = openWindow(2, {kBeltPulley, kConveyor});
    auto* second = qobject_cast<QMdiSubWindow*>(conveyor.parentWidget());
    second->resize(1100, 760);
    EXPECT_TRUE(testing_support::saveScreenshot(conveyor, "frmAxisDesign-beltpulley-conveyor"));
    second->resize(1, 1);
    EXPECT_TRUE(
        testing_support::saveScreenshot(conveyor, "frmAxisDesign-beltpulley-conveyor-minimum"));

    // The gearbox selected and an append behind the leadscrew refused: the mark blinks.
    clickPosition(leadscrew, 0);
    arm(leadscrew, "Reduction", "Gears");
    clickTool(leadscrew, "vseToolAppend");
    frame->resize(1100, 760);
    EXPECT_TRUE(testing_support::saveScreenshot(leadscrew, "frmAxisDesign-append-refused"));
    gnDisplayColors = previousColors;
}

}  // namespace

namespace {

using HelpAndIndicators = testing_support::DesignWindowTest;

// Records the pages the help opens instead of starting a browser.
class HelpPages {
  public:
    // The lambda holds this object's address, so the object must outlive every opening of a page;
    // the destructor puts the former opener back before that address dies.
    HelpPages() {
        previous_ = platform::setUrlOpener([this](const std::string& url) {
            // Keeps what follows the last slash: "a/b/AxisDesign.html" gives "AxisDesign.html".
            // Without a slash find_last_of returns npos, npos + 1 wraps to 0 and the whole text is
            // kept.
            pages.push_back(url.substr(url.find_last_of('/') + 1));
            return true;
        });
    }
    ~HelpPages() { platform::setUrlOpener(previous_); }
    std::vector<std::string> pages;

  private:
    platform::UrlOpener previous_;
};

TEST_F(HelpAndIndicators, HelpByToolKeyAndSelectedKind) {
    HelpPages help;
    frmAxisDesign& window = openWindow(1, {kRotaryTableWithGear, kServoReducer});
    // Nothing selected (the motor is): the header bar's help shows nothing.
    window.tool("Help")->trigger();
    EXPECT_TRUE(help.pages.empty());
    clickPosition(window, 0);
    window.tool("Help")->trigger();
    clickPosition(window, 1);
    window.tool("Help")->trigger();
    // The servo reducer is still selected here, yet this tool opens the window's own topic and not
    // the mechanism's.
    clickTool(window, "vseToolHelp");
    // F1 anywhere in the window shows the window's topic.
    auto* f1 = window.findChild<QShortcut*>();
    ASSERT_NE(f1, nullptr);
    EXPECT_EQ(f1->key(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(f1->context(), Qt::WidgetWithChildrenShortcut);
    // Raised by hand, so the test needs neither keyboard focus nor an active window.
    emit f1->activated();
    EXPECT_EQ(help.pages,
              (std::vector<std::string>{"MechanismsParameters.html", "Servo_Reducer.html",
                                        "AxisDesign.html", "AxisDesign.html"}));
}

TEST_F(HelpAndIndicators, DataEntryIndicatorFollowsTheEngine) {
    frmAxisDesign& window = openWindow(1, {kGearbox});
    // A fresh gearbox lacks its required values.
    ASSERT_FALSE(mbFctMechanismDataComplete(1, 0));
    // The click selects the gearbox, whose missing values the assertion above has established, so
    // the False mark must show.
    clickPosition(window, 0);
    EXPECT_TRUE(window.tool("False")->isVisible());
    EXPECT_FALSE(window.tool("True")->isVisible());
    // An axis slot that holds no axis shows the incomplete mark.
    window.mSubShowDataEntryState(4, 0);
    EXPECT_TRUE(window.tool("False")->isVisible());
}

TEST_F(HelpAndIndicators, VendorToolsShowInTheSpecialCategory) {
    // The flag is set before the window opens and put back afterwards, since tests in one process
    // share the global.
    const bool previous = gbComponentDB;
    gbComponentDB = true;
    frmAxisDesign& window = openWindow(1);
    clickTool(window, "Special");
    EXPECT_TRUE(window.tool("Special")->isVisible());
    EXPECT_EQ(window.tool("Special")->text().toStdString(), msFctResText(621));
    EXPECT_TRUE(window.tool("Shimpo")->isVisible());
    EXPECT_TRUE(window.tool("FESTO")->isVisible());
    EXPECT_TRUE(window.tool("FESTO")->isEnabled());
    EXPECT_TRUE(window.tool("Buffer")->isVisible());
    EXPECT_FALSE(window.tool("Gearbox")->isVisible());
    gbComponentDB = previous;
}

TEST_F(HelpAndIndicators, GreySchemeOnDisplaysWithMoreThan256Colours) {
    const long previous = gnDisplayColors;
    // 256 is the limit itself and still gives the design colours, here 192 for each channel; 65536
    // lies above it and gives the grey of 225, with 205 for the bar.
    gnDisplayColors = 256;
    frmAxisDesign& designColours = openWindow(1);
    EXPECT_EQ(designColours.palette().color(QPalette::Window), QColor(192, 192, 192));
    gnDisplayColors = 65536;
    frmAxisDesign& grey = openWindow(2);
    EXPECT_EQ(grey.palette().color(QPalette::Window), QColor(225, 225, 225));
    EXPECT_EQ(grey.findChild<QWidget*>("picActiveBar2")->palette().color(QPalette::Window),
              QColor(205, 205, 205));
    gnDisplayColors = previous;
}

}  // namespace

namespace {

// Every picture the window can ask for is in the program folder's images folder and readable.
TEST(ChainPictures, EveryKindAndDirectionIsShipped) {
    const std::string images = testing_support::builtProgramFolder() + "/Images/";
    std::vector<std::string> files{msFctMotorPictureFile(true), msFctMotorPictureFile(false),
                                   "Cancel.svg", "Clipboard.svg", "Load.svg"};
    // Each offered kind adds two names, one for each direction, so a kind added to the list later
    // is covered without a change here.
    for (const MechanismKind& kind : offeredMechanismKinds())
        for (bool direction : {true, false})
            files.push_back(msFctMechanismPictureFile(kind.code, direction));
    for (const char* tool : {"Analyze", "ClearMotor", "Database", "Append", "Replace", "Insert",
                             "Cut", "Copy", "Help", "DataComplete", "DataIncomplete"})
        files.push_back(std::string(tool) + ".svg");
    for (const std::string& file : files) {
        // The constructor throws nothing for a file that is missing or cannot be parsed; isValid
        // is false in both cases, so one check covers them. The loop runs on after a failure and
        // so names each bad file.
        QSvgRenderer picture(QString::fromStdString(images + file));
        EXPECT_TRUE(picture.isValid()) << file;
    }
}

}  // namespace
