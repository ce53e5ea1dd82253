// The program's single-line boxes typed into as a person does: a click, the keys at once, Enter.
// A key a box refuses, for its kind or for standing beyond the characters the box holds, stands in
// the box where it was typed, so the box shows exactly the text its refusal quotes, and the box
// shows again the value its window kept. A refused key deleted again is no part of the entry. A
// box that selects its whole text as it takes the focus does so for the click too, so the keys
// typed after it replace the value.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <string>
#include <tuple>

#include "common/basGlobalFunctions.h"
#include "platform/Seams.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/foundation/basOptions.h"
#include "sizing/ui/design/frmAxisDesign.h"
#include "sizing/ui/frame/basScreenControl.h"
#include "sizing/ui/options/frmOptions.h"
#include "tests/sizing/ui/NumberEntry.h"
#include "tests/sizing/ui/main/MainWindowFixture.h"
#include "tests/support/SqlFixture.h"
#include "tests/support/ui/Screenshots.h"

namespace refused_key_boxes_test {

namespace {

using testing_support::child;
using testing_support::TypingLocale;

class BoxWindows;

// What the test does with a box while its window is open.
using BoxUse = std::function<void(QWidget& window, QLineEdit& box)>;
// Opens the window of the box with that object name as the user does, lets the test use the
// box, and leaves the window as the user does who is done with it.
using BoxOpener = void (*)(BoxWindows&, const char* box, const BoxUse&);

struct Box {
    const char* name;
    const char* box;  // its object name
    int length;       // the characters it holds
    bool whole;       // it takes whole numbers only
    BoxOpener open;
    // The value the program keeps from the box once its window was left; none where leaving the
    // window hands nothing on.
    std::function<double()> kept;
};

void PrintTo(const Box& c, std::ostream* os) { *os << c.name; }

// The running program with the S-curve and the vendor configurators offered, whose windows hold
// the boxes.
class BoxWindows : public testing_support::MainWindowTest {
  public:
    using MainWindowTest::axis;
    // Runs the command that opens a dialog, and uses the box while the dialog is open.
    void inDialog(const char* box, const std::function<void()>& command,
                  const std::function<void(QDialog&)>& prepare, const BoxUse& use) {
        dialogs.queue([box, &prepare, &use](QDialog& dialog) {
            // Active, as a dialog opens on the desktop, so a click gives the focus.
            dialog.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            prepare(dialog);
            use(dialog, *child<QLineEdit>(dialog, box));
        });
        command();
    }
    using MainWindowTest::trigger;

  protected:
    ~BoxWindows() override {
        if (scripted_) platform::setMessagePresenter(scripted_);
    }
    // Starts the program on the demo application; called once the test is in its locale.
    void startProgram() {
        testing_support::createDatabase(
            folder.file("Quantello.Mdb"),
            "UPDATE FunctionalitySettings SET JerkLimitation = -1, ComponentDB = -1");
        queueOpenFirstRecentFile();
        start();
        messages.clear();
        // A message comes in a window of its own, which takes the focus while it is shown and
        // gives it back as it closes.
        scripted_ = platform::setMessagePresenter([this](const platform::MessageRequest& request) {
            QWidget* focused = QApplication::focusWidget();
            if (focused) focused->clearFocus();
            const int answer = scripted_(request);
            if (focused) focused->setFocus(Qt::ActiveWindowFocusReason);
            return answer;
        });
    }

  private:
    platform::MessagePresenter scripted_;
};

// The boxes of one table, each typed into in the machine's locale and in German.
template <typename Case>
class BoxesTyped : public BoxWindows,
                   public ::testing::WithParamInterface<std::tuple<Case, TypingLocale>> {
  protected:
    BoxesTyped() { startProgram(); }

    testing_support::TypingInLocale locale_{std::get<1>(this->GetParam())};
};

// The Safety Factors tab of the Options; Okay takes what the boxes hold.
void openOptions(BoxWindows& t, const char* box, const BoxUse& use) {
    t.inDialog(
        box, [&t] { t.trigger("mnuFileFunction_9"); },
        [](QDialog& dialog) {
            child<QTabWidget>(dialog, "tabMain")->setCurrentIndex(frmOptions::kSafetyFactorsTab);
        },
        [&use](QWidget& dialog, QLineEdit& box) {
            use(dialog, box);
            child<QPushButton>(dialog, "cmdCommand_0")->click();
        });
}

// The linear actuator selector from the design window's special tools, on an actuator whose
// stroke is typed (a range up to 2000 mm).
void openLinearActuator(BoxWindows& t, const char* box, const BoxUse& use) {
    auto& design = static_cast<frmAxisDesign&>(t.axis(AxisWindowKind::Design));
    design.tool("Special")->trigger();
    t.inDialog(
        box, [&design] { design.tool("FESTO")->trigger(); },
        [](QDialog& dialog) {
            child<QRadioButton>(dialog, "optDrive_1")->click();
            auto* size = child<QComboBox>(dialog, "cboSize");
            size->setCurrentIndex(size->findText("25"));
            emit size->activated(size->currentIndex());
            child<QTableWidget>(dialog, "vsfChoices")->setCurrentCell(1, 0);
        },
        use);
}

// The S-curve percentage of the profile window, the S-curve switched on.
void openProfile(BoxWindows& t, const char* box, const BoxUse& use) {
    AxisWindow& window = t.axis(AxisWindowKind::Profile);
    auto* percentage = child<QLineEdit>(window, box);
    if (!percentage->isEnabled()) child<QAction>(window, "vseJerkLimitation")->trigger();
    ASSERT_TRUE(percentage->isEnabled());
    use(window, *percentage);
}

double jerkPercent() {
    bool active = false;
    return mnFctGetJerkLimitation(1, active);
}

template <typename Case>
std::string boxInLocaleName(const ::testing::TestParamInfo<std::tuple<Case, TypingLocale>>& info) {
    return std::string(std::get<0>(info.param).name) +
           (std::get<1>(info.param) == TypingLocale::German ? "German" : "MachineLocale");
}

using RefusingBoxes = BoxesTyped<Box>;

const Box kBoxes[] = {
    {"MaxTorqueFactor", "txtData_1", 4, false, openOptions, [] { return gdMaxTorqueFactor; }},
    {"TravelRangeWarning", "txtData_5", 4, false, openOptions, [] { return gdTravelRangeWarning; }},
    {"StrokeLength", "txtStrokeInput", 4, true, openLinearActuator, nullptr},
    {"AppliedLoad", "txtLoadInput", 4, false, openLinearActuator, nullptr},
    {"ThrustForce", "txtThrustForce", 4, false, openLinearActuator, nullptr},
    {"ApplicationAngle", "txtAngle", 4, false, openLinearActuator, nullptr},
    {"SCurvePercentage", "vseJerkInput", 3, true, openProfile, jerkPercent},
};

TEST_P(RefusingBoxes, ShowTheTextTheirRefusalQuotesAndKeepTheirValue) {
    const Box& c = std::get<0>(GetParam());
    const bool german = std::get<1>(GetParam()) == TypingLocale::German;
    const QString separator = locale_.separator();
    const QString other = separator == "," ? "." : ",";
    const auto startEntry = [](QLineEdit& box) {
        QTest::mouseClick(&box, Qt::LeftButton);
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    };
    bool used = false;
    c.open(*this, c.box, [&](QWidget& window, QLineEdit& box) {
        used = true;
        const QString held = box.text();
        const QColor unmarked = box.palette().color(QPalette::Base);
        // The other separator, refused by the boxes that take one decimal separator at most as
        // the fifth character; and one character more than the box holds.
        const QString refused[] = {"1" + other + "2" + other + "3",
                                   QString("123456789").left(c.length + 1)};
        for (const QString& keys : refused) {
            SCOPED_TRACE(keys.toStdString());
            messages.clear();
            startEntry(box);
            QTest::keyClicks(&box, keys);
            EXPECT_EQ(box.text(), keys);
            EXPECT_NE(box.palette().color(QPalette::Base), unmarked);
            if (&keys == &refused[0])
                testing_support::saveScreenshot(window, window.objectName().toStdString() +
                                                            "-refused-keys-shown-" + c.name +
                                                            (german ? "-German" : ""));
            QTest::keyClick(&box, Qt::Key_Return);
            testing_support::expectEntryVerdict(messages, keys);
            EXPECT_EQ(box.text(), held);
            EXPECT_EQ(box.palette().color(QPalette::Base), unmarked);
        }

        // The other separator typed and taken back, then the locale's: 4.5 is taken, or 45
        // where the box holds whole numbers.
        messages.clear();
        startEntry(box);
        QTest::keyClicks(&box, "4" + other);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, (c.whole ? "" : separator) + "5");
        EXPECT_EQ(box.palette().color(QPalette::Base), unmarked);
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_TRUE(messages.shown().empty());
        EXPECT_EQ(box.text().toStdString(), msFctFormatValue(c.whole ? 45 : 4.5));
    });
    ASSERT_TRUE(used) << "the window did not open";
    if (c.kept) {
        EXPECT_EQ(c.kept(), c.whole ? 45 : 4.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, RefusingBoxes,
                         ::testing::Combine(::testing::ValuesIn(kBoxes),
                                            ::testing::Values(TypingLocale::Machine,
                                                              TypingLocale::German)),
                         boxInLocaleName<Box>);

// The title of the first axis in the Set / Modify Title dialog, its edit begun by Modify; Done
// takes the title the box holds.
void openAxisTitle(BoxWindows& t, const char* box, const BoxUse& use) {
    t.inDialog(
        box, [&t] { t.trigger("mnuAxisSub_5"); },
        [](QDialog& dialog) {
            auto* list = child<QListWidget>(dialog, "lstAxes");
            list->setCurrentRow(0);
            emit list->itemClicked(list->item(0));
            child<QPushButton>(dialog, "cmdCommand_0")->click();
        },
        [&use](QWidget& dialog, QLineEdit& title) {
            use(dialog, title);
            child<QPushButton>(dialog, "cmdCommand_2")->click();
        });
}

// A box that selects its whole text as it takes the focus.
struct SelectingBox {
    const char* name;
    const char* box;  // its object name
    bool whole;       // it takes whole numbers only
    BoxOpener open;
    // What the program keeps from the box once its window was left, as the box shows it; none
    // where leaving the window hands nothing on.
    std::function<std::string()> kept;
};

void PrintTo(const SelectingBox& c, std::ostream* os) { *os << c.name; }

using ClickedBoxes = BoxesTyped<SelectingBox>;

std::string shownFactor(int nBox) { return msFctFormatValue(factorOption(nBox)); }

const SelectingBox kSelectingBoxes[] = {
    {"MinTorqueFactor", "txtData_0", false, openOptions, [] { return shownFactor(0); }},
    {"TerminalVelocityWarning", "txtData_6", false, openOptions, [] { return shownFactor(6); }},
    {"StrokeLength", "txtStrokeInput", true, openLinearActuator, nullptr},
    {"AppliedLoad", "txtLoadInput", false, openLinearActuator, nullptr},
    {"ThrustForce", "txtThrustForce", false, openLinearActuator, nullptr},
    {"ApplicationAngle", "txtAngle", false, openLinearActuator, nullptr},
    {"AxisTitle", "txtTitle", false, openAxisTitle, [] { return msFctGetAxisDescription(1); }},
};

TEST_P(ClickedBoxes, SelectTheirWholeTextSoTheKeysTypedAtOnceReplaceIt) {
    const SelectingBox& c = std::get<0>(GetParam());
    const bool german = std::get<1>(GetParam()) == TypingLocale::German;
    const QString typed = c.whole ? "45" : "4" + locale_.separator() + "5";
    bool used = false;
    c.open(*this, c.box, [&](QWidget& window, QLineEdit& box) {
        used = true;
        // The focus elsewhere, as the user left it, and the click into the box's text.
        box.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&box, Qt::Key_Tab);
        ASSERT_FALSE(box.hasFocus());
        ASSERT_FALSE(box.text().isEmpty());
        QTest::mouseClick(&box, Qt::LeftButton);
        QTest::keyClicks(&box, typed);
        EXPECT_EQ(box.text().toStdString(), typed.toStdString());
        testing_support::saveScreenshot(window, window.objectName().toStdString() +
                                                    "-typed-after-click-" + c.name +
                                                    (german ? "-German" : ""));
        // A click into the box that has the focus places the cursor where it lands.
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(1, box.height() / 2));
        EXPECT_FALSE(box.hasSelectedText());
        EXPECT_EQ(box.cursorPosition(), 0);
        QTest::keyClicks(&box, "1");
        EXPECT_EQ(box.text().toStdString(), ("1" + typed).toStdString());
    });
    ASSERT_TRUE(used) << "the window did not open";
    if (c.kept) {
        EXPECT_EQ(c.kept(), ("1" + typed).toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, ClickedBoxes,
                         ::testing::Combine(::testing::ValuesIn(kSelectingBoxes),
                                            ::testing::Values(TypingLocale::Machine,
                                                              TypingLocale::German)),
                         boxInLocaleName<SelectingBox>);

}  // namespace

}  // namespace refused_key_boxes_test
