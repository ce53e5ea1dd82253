#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ClsMessageSystem.h"
#include "common/basEnvironment.h"
#include "common/basProgram.h"
#include "common/basResText.h"
#include "common/ui/frmAbout.h"
#include "common/ui/frmMessageDisplay.h"
#include "common/ui/frmStartup.h"
#include "tests/support/ui/DialogScript.h"
#include "tests/support/ui/WindowLayout.h"

using testing_support::child;
using testing_support::layoutFaults;
using testing_support::layoutFaultsOpenedAndSmallest;
using testing_support::saveSizedScreenshots;

namespace {

platform::MessageRequest message(int level, int buttons, int textNumber, std::string extra) {
    goMessageSystem.nMessageLevel = level;
    goMessageSystem.nButtonCode = buttons;
    goMessageSystem.nMsgTextResource = textNumber;
    goMessageSystem.sAdditionalMessage = std::move(extra);
    goMessageSystem.nErrorCode = 1001;
    platform::MessageRequest request = goMessageSystem.buildRequest();
    goMessageSystem.nMessageLevel = 64;
    goMessageSystem.nButtonCode = 0;
    goMessageSystem.nMsgTextResource = 0;
    goMessageSystem.sAdditionalMessage.clear();
    goMessageSystem.nErrorCode = 0;
    return request;
}

std::string longText() {
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += "The catalog file could not be read at the place the settings name. ";
    return text;
}

// Three caller-placed buttons with captions longer than the designed button width.
platform::MessageRequest threeLongButtons() {
    platform::MessageRequest request = message(32, 0, 140, "");
    request.placed = {{0, "Replace every motor", 256},
                      {1, "Keep the old motors", 257},
                      {2, "Cancel the import", 2}};
    request.defaultPlacedAnswer = 257;
    return request;
}

struct WindowCase {
    std::string picture;  // window class and state, the name of its screenshots
    Program program;
    std::function<std::unique_ptr<QWidget>()> make;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.picture; }

class WindowLayout : public ::testing::TestWithParam<WindowCase> {
  protected:
    void SetUp() override { selectProgram(GetParam().program); }
    void TearDown() override {
        selectProgram(Program::Sizing);
        gnDisplayColors = 0;
    }
};

// At its smallest size every control of the window has its own room and shows its whole text;
// at its smallest size and at 1600 x 1000 pixels the window is saved as a picture to look at.
TEST_P(WindowLayout, ControlsFitWithoutOverlapAtEverySize) {
    std::unique_ptr<QWidget> window = GetParam().make();
    const QSize least = window->size();
    EXPECT_EQ(least, window->minimumSize()) << "a window opens at its smallest size";
    EXPECT_EQ(layoutFaults(*window), std::vector<std::string>{});
    ASSERT_TRUE(saveSizedScreenshots(*window, GetParam().picture));
    window->resize(1600, 1000);
    EXPECT_EQ(layoutFaults(*window), std::vector<std::string>{});
}

const WindowCase kWindows[] = {
    {"frmStartup", Program::Sizing, [] { return std::make_unique<frmStartup>(); }},
    {"Motalog-frmStartup", Program::Catalog, [] { return std::make_unique<frmStartup>(); }},
    {"frmAbout", Program::Sizing, [] { return std::make_unique<frmAbout>(); }},
    {"Motalog-frmAbout", Program::Catalog, [] { return std::make_unique<frmAbout>(); }},
    {"frmMessageDisplay", Program::Sizing,
     [] { return std::make_unique<frmMessageDisplay>(message(48, 0, 140, "x")); }},
    {"frmMessageDisplay-three-buttons", Program::Sizing,
     [] { return std::make_unique<frmMessageDisplay>(message(16, 2, 227, "")); }},
    {"frmMessageDisplay-long-text", Program::Sizing,
     [] { return std::make_unique<frmMessageDisplay>(message(64, 3, 140, longText())); }},
    {"frmMessageDisplay-long-captions", Program::Sizing,
     [] { return std::make_unique<frmMessageDisplay>(threeLongButtons()); }},
    // The catalog program's message carries its own logo.
    {"Motalog-frmMessageDisplay", Program::Catalog,
     [] { return std::make_unique<frmMessageDisplay>(message(48, 0, 140, "x")); }},
};

INSTANTIATE_TEST_SUITE_P(Windows, WindowLayout, ::testing::ValuesIn(kWindows),
                         [](const auto& info) {
                             std::string name = info.param.picture;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

// A message too long for the designed frame makes the window taller, never cuts the text.
TEST(MessageWindowSize, GrowsForALongMessage) {
    frmMessageDisplay shortMessage(message(48, 0, 140, "x"));
    frmMessageDisplay longMessage(message(64, 3, 140, longText()));
    EXPECT_EQ(longMessage.width(), shortMessage.width());
    EXPECT_GT(longMessage.height(), shortMessage.height());
    QLabel* text = child<QLabel>(longMessage, "lblMessage");
    longMessage.show();
    EXPECT_GE(text->height(), text->heightForWidth(text->width()));
}

// A window of tabs whose faults lie only on pages it does not open on: two buttons over each
// other on its second tab, a cut text on the second page of a page stack on its third tab.
struct PagedWindow {
    PagedWindow() {
        auto* crowded = new QWidget;
        crowded->setMinimumSize(320, 160);
        auto* first = new QPushButton("First", crowded);
        first->setObjectName("cmdFirst");
        first->setGeometry(10, 10, 120, 40);
        auto* second = new QPushButton("Second", crowded);
        second->setObjectName("cmdSecond");
        second->setGeometry(70, 30, 120, 40);
        auto* narrow = new QLabel("A text far longer than its label lets it be");
        narrow->setObjectName("lblNarrow");
        narrow->setMaximumWidth(40);
        stack->addWidget(new QLabel("Shown"));
        stack->addWidget(narrow);
        tabs->addTab(new QLabel("Nothing wrong here"), "&General");
        tabs->addTab(crowded, "Add. Data");
        tabs->addTab(stack, "Drives");
        (new QVBoxLayout(&window))->addWidget(tabs);
    }
    QWidget window;
    QTabWidget* tabs = new QTabWidget(&window);
    QStackedWidget* stack = new QStackedWidget;
};

bool hasPicture(const std::string& name) {
    return QFileInfo::exists(QString(QUANTELLO_SCREENSHOT_DIR) + "/" +
                             QString::fromStdString(name) + ".png");
}

// Every page is shown and checked at both sizes, its faults and pictures named by the page, and
// the window ends on the pages it opened on.
TEST(PagedWindowLayout, ChecksEveryPageAtBothSizes) {
    PagedWindow paged;
    paged.window.show();
    const std::vector<std::string> faults =
        layoutFaultsOpenedAndSmallest(paged.window, "PagedWindow");
    std::vector<std::string> where;
    for (const std::string& fault : faults) where.push_back(fault.substr(0, fault.find(": ")));
    EXPECT_EQ(where, (std::vector<std::string>{"opened, Add_Data", "opened, Drives-lblNarrow",
                                               "smallest, Add_Data", "smallest, Drives-lblNarrow"}))
        << ::testing::PrintToString(faults);
    ASSERT_EQ(faults.size(), 4U);
    EXPECT_NE(faults[0].find("cmdFirst (10,10 120x40) overlaps cmdSecond (70,30 120x40)"),
              std::string::npos)
        << faults[0];
    EXPECT_NE(faults[1].find("lblNarrow"), std::string::npos) << faults[1];
    EXPECT_NE(faults[1].find("cuts its text"), std::string::npos) << faults[1];
    EXPECT_EQ(paged.tabs->currentIndex(), 0);
    EXPECT_EQ(paged.stack->currentIndex(), 0);
    for (const char* picture :
         {"PagedWindow-opened", "PagedWindow-min", "PagedWindow-Add_Data-opened",
          "PagedWindow-Add_Data-min", "PagedWindow-Drives-opened", "PagedWindow-Drives-min",
          "PagedWindow-Drives-lblNarrow-opened", "PagedWindow-Drives-lblNarrow-min"})
        EXPECT_TRUE(hasPicture(picture)) << picture;
}

}  // namespace
