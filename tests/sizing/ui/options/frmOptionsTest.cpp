#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <cmath>

#include "common/basEnvironment.h"
#include "common/ui/ColorScheme.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/ui/frame/basScreenControl.h"
#include "sizing/ui/options/frmOptions.h"
#include "sizing/ui/select/frmSelect.h"
#include "tests/sizing/ui/NumberEntry.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/ui/DialogScript.h"
#include "tests/support/ui/Screenshots.h"

using testing_support::child;

namespace {

class OptionsDialogTest : public ::testing::Test {
  protected:
    OptionsDialogTest() { gsDecimalSeparator = "."; }
    ~OptionsDialogTest() override {
        // Every option back to its default.
        mbFctReadIniFile(folder.file("none.ini"));
    }

    // Opens the dialog as the main window does: loaded, first tab, shown.
    frmOptions& open() {
        dialog = std::make_unique<frmOptions>([this] { ++refits; });
        dialog->selectTab(frmOptions::kMiscTab);
        dialog->show();
        QCoreApplication::processEvents();
        return *dialog;
    }
    template <typename T>
    T* find(const QString& name) {
        return child<T>(*dialog, name.toLatin1().constData());
    }
    QLineEdit* box(int index) { return find<QLineEdit>(QStringLiteral("txtData_%1").arg(index)); }
    void press(QWidget* target, int key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &down);
    }
    void clickOkay() { find<QPushButton>("cmdCommand_0")->click(); }

    testing_support::TempFolder folder;
    testing_support::ScriptedMessages messages;
    testing_support::DialogScript dialogs;
    std::unique_ptr<frmOptions> dialog;
    int refits = 0;
};

TEST_F(OptionsDialogTest, ShowsTheOptionsOnThreeTabs) {
    gbLoadDefaultAxis = true;
    gbPromptForDeleteAxis = false;
    gdMinTorqueFactor = 1.5;
    gdMinInertiaFactor = 0.005;  // five characters, more than a user may type
    gnReportFontSize = 8;
    gnReportTextColor = 128;  // dark red: red 128
    open();
    auto* tabs = find<QTabWidget>("tabMain");
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "Misc.");
    EXPECT_EQ(tabs->tabText(1), "Safety Factors");
    EXPECT_EQ(tabs->tabText(2), "Report");
    EXPECT_EQ(dialog->windowTitle(), "Options");
    const std::array<bool, 5> switches{true, true, true, true, false};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(find<QCheckBox>(QStringLiteral("chkOptions_%1").arg(i))->isChecked(),
                  switches[static_cast<std::size_t>(i)])
            << i;
    const std::array<const char*, 7> shown{"1.5", "20", "0.005", "6", "10", "95", "98"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(box(i)->text(), shown[static_cast<std::size_t>(i)]);
    EXPECT_EQ(find<QLabel>("lblData_2")->text(), "Min. Allowed Load/Rotor Inertia Ratio");
    EXPECT_EQ(find<QLabel>("lblRatio_0")->text(), ": 1");
    EXPECT_EQ(find<QComboBox>("cboFontSize")->currentText(), "8");
    auto* sample = find<QPlainTextEdit>("txtSample");
    EXPECT_EQ(sample->font().pointSize(), 8);
    EXPECT_EQ(sample->toPlainText().count("Sample"), 10);
    EXPECT_EQ(sample->palette().color(QPalette::Text), QColor(128, 0, 0));
    EXPECT_FALSE(find<QPushButton>("cmdReport_0")->isVisibleTo(dialog.get()));  // Back Color

    testing_support::saveScreenshot(*dialog, "frmOptions-misc");
    tabs->setCurrentIndex(1);
    testing_support::saveScreenshot(*dialog, "frmOptions-safety-factors");
    tabs->setCurrentIndex(2);
    testing_support::saveScreenshot(*dialog, "frmOptions-report");
}

TEST_F(OptionsDialogTest, OpensCentredOnTheScreenAtItsLaidOutSize) {
    open();
    // Centred as laid out, not at the size the dialog had before its tabs were placed; the
    // placement counts the inner size, so the frame's border may shift it that much.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = dialog->frameGeometry();
    const int border = (frame.width() - dialog->width()) / 2 + 1;
    EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), border);
    EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), border);
}

TEST_F(OptionsDialogTest, OkayStoresEveryOptionRefitsTheMainWindowAndRedrawsTheOverviews) {
    // One open motor selection window, in slot 1.
    mSubResetAxisSlots();
    ASSERT_EQ(mnFctFindFreeAxisSlot(true), 1);
    QMdiArea area;
    auto* select = new frmSelect;
    area.addSubWindow(select);
    axisWindows(AxisWindowKind::Select)[1] = select;
    int redraws = 0;
    QObject counting;
    QObject::connect(select, &AxisWindow::redrawn, &counting, [&redraws] { ++redraws; });

    open();
    find<QCheckBox>("chkOptions_0")->click();  // tool bar off
    find<QCheckBox>("chkOptions_3")->click();  // initial axis on
    const std::array<const char*, 7> typed{"2", "15", "0.05", "4", "8", "90", "0"};
    for (int i = 0; i < 7; ++i) box(i)->setText(typed[static_cast<std::size_t>(i)]);
    find<QComboBox>("cboFontSize")->setCurrentIndex(0);
    clickOkay();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(gbShowTaskbar);
    EXPECT_TRUE(gbLoadDefaultAxis);
    EXPECT_TRUE(gbShowMessageBar);
    EXPECT_DOUBLE_EQ(gdMinTorqueFactor, 2);
    EXPECT_DOUBLE_EQ(gdMaxTorqueFactor, 15);
    EXPECT_DOUBLE_EQ(gdMinInertiaFactor, 0.05);
    EXPECT_DOUBLE_EQ(gdMaxInertiaFactorWarning, 4);
    EXPECT_DOUBLE_EQ(gdMaxInertiaFactorDiscard, 8);
    EXPECT_DOUBLE_EQ(gdTravelRangeWarning, 90);
    EXPECT_DOUBLE_EQ(gdTerminalVelocityWarning, 0);  // not checked; 0 switches it off
    EXPECT_EQ(gnReportFontSize, 8);
    EXPECT_EQ(refits, 1);
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(messages.shown().empty());
    select->unload();
}

struct Refusal {
    std::array<const char*, 7> typed;
    int focused;  // the last refused box
};

void PrintTo(const Refusal& c, std::ostream* os) {
    for (const char* text : c.typed) *os << '"' << text << "\" ";
    *os << "last refused " << c.focused;
}

class RefusedFactors : public OptionsDialogTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedFactors, KeepTheDialogOpenOnTheLastRefusedBox) {
    open();
    for (int i = 0; i < 7; ++i) box(i)->setText(GetParam().typed[static_cast<std::size_t>(i)]);
    clickOkay();
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(find<QTabWidget>("tabMain")->currentIndex(), frmOptions::kSafetyFactorsTab);
    EXPECT_EQ(dialog->focusWidget(), box(GetParam().focused));
    // Nothing was stored, no switch either.
    EXPECT_DOUBLE_EQ(gdMinTorqueFactor, 1);
    EXPECT_DOUBLE_EQ(gdMinInertiaFactor, 0.01);
    EXPECT_EQ(refits, 0);
    EXPECT_TRUE(messages.shown().empty());  // a beep, no message
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedFactors,
                         ::testing::Values(Refusal{{"0.5", "20", "0.01", "6", "10", "95", "98"}, 0},
                                           Refusal{{"1", "20", "0", "6", "10", "95", "98"}, 2},
                                           Refusal{{"0", "0", "0.01", "6", "0", "95", "98"}, 4}));

TEST_F(OptionsDialogTest, SetDefaultsThenCancelKeepsEveryFactor) {
    gdMaxTorqueFactor = 5;
    gdTravelRangeWarning = 50;
    open();
    find<QPushButton>("cmdCommand_2")->click();
    const std::array<const char*, 7> defaults{"1", "20", "0.01", "6", "10", "95", "98"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(box(i)->text(), defaults[static_cast<std::size_t>(i)]);
    find<QPushButton>("cmdCommand_1")->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_DOUBLE_EQ(gdMaxTorqueFactor, 5);
    EXPECT_DOUBLE_EQ(gdTravelRangeWarning, 50);
}

TEST_F(OptionsDialogTest, EscapeIsCancel) {
    open();
    find<QCheckBox>("chkOptions_1")->click();
    box(0)->setText("3");
    press(box(0), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(gbShowMessageBar);
    EXPECT_DOUBLE_EQ(gdMinTorqueFactor, 1);
}

TEST_F(OptionsDialogTest, EnterRewritesTheBoxAndMovesOnUpAndDownWrapRound) {
    open();
    find<QTabWidget>("tabMain")->setCurrentIndex(frmOptions::kSafetyFactorsTab);
    box(1)->setFocus();
    box(1)->setText("12.0");
    press(box(1), Qt::Key_Return);
    EXPECT_EQ(box(1)->text(), "12");
    EXPECT_EQ(dialog->focusWidget(), box(2));
    press(box(2), Qt::Key_Up);
    EXPECT_EQ(dialog->focusWidget(), box(1));
    box(0)->setFocus();
    press(box(0), Qt::Key_Up);
    EXPECT_EQ(dialog->focusWidget(), box(6));
    press(box(6), Qt::Key_Down);
    EXPECT_EQ(dialog->focusWidget(), box(0));
    // Enter on the last box goes round to the first.
    box(6)->setFocus();
    press(box(6), Qt::Key_Enter);
    EXPECT_EQ(dialog->focusWidget(), box(0));
    EXPECT_TRUE(dialog->isVisible());
}

// A factor box takes only a plain number: Enter and Okay refuse any other text whole, with a
// warning, and the box shows again what it held; nothing is read out of such a text.
TEST_F(OptionsDialogTest, EnterRefusesAFactorTextThatIsNoNumber) {
    const QString separator = testing_support::localeSeparator();
    open();
    find<QTabWidget>("tabMain")->setCurrentIndex(frmOptions::kSafetyFactorsTab);
    QTest::mouseClick(box(5), Qt::LeftButton);
    QTest::keyClick(box(5), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box(5), "9x5");
    QTest::keyClick(box(5), Qt::Key_Return);
    ASSERT_EQ(messages.codes(), std::vector<int>{3003});
    EXPECT_EQ(messages.shown()[0].textNumber, 618);
    EXPECT_EQ(messages.shown()[0].additionalText, "\"9x5\"");
    EXPECT_EQ(box(5)->text(), "95");
    EXPECT_EQ(dialog->focusWidget(), box(5));

    // A plain number in the locale's separator is taken and rewritten.
    QTest::mouseClick(box(1), Qt::LeftButton);
    QTest::keyClick(box(1), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box(1), "2" + separator + "50");
    QTest::keyClick(box(1), Qt::Key_Return);
    EXPECT_EQ(box(1)->text(), "2" + separator + "5");
    EXPECT_EQ(dialog->focusWidget(), box(2));
    EXPECT_EQ(messages.shown().size(), 1u);
}

TEST_F(OptionsDialogTest, OkayRefusesAFactorTextThatIsNoNumber) {
    open();
    find<QTabWidget>("tabMain")->setCurrentIndex(frmOptions::kSafetyFactorsTab);
    QTest::mouseClick(box(6), Qt::LeftButton);
    QTest::keyClick(box(6), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box(6), "5e1");  // would read as 50
    QTest::mouseClick(find<QPushButton>("cmdCommand_0"), Qt::LeftButton);
    ASSERT_EQ(messages.codes(), std::vector<int>{3003});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(box(6)->text(), "98");
    EXPECT_EQ(dialog->focusWidget(), box(6));
    EXPECT_DOUBLE_EQ(gdTerminalVelocityWarning, 98);
    EXPECT_EQ(refits, 0);
}

// Okay takes the factor texts before it checks their ranges: a text that is no plain number is
// refused whole with the warning, and the box shows again the value it held, as Enter does;
// nothing is stored and the dialog stays open on the box.
TEST_F(OptionsDialogTest, OkayRefusesATextThatIsNoNumberBeforeTheRangeCheck) {
    open();
    find<QTabWidget>("tabMain")->setCurrentIndex(frmOptions::kSafetyFactorsTab);
    QTest::mouseClick(box(0), Qt::LeftButton);
    QTest::keyClick(box(0), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box(0), "abc");
    QTest::mouseClick(find<QPushButton>("cmdCommand_0"), Qt::LeftButton);
    ASSERT_EQ(messages.codes(), std::vector<int>{3003});
    EXPECT_EQ(messages.shown()[0].textNumber, 618);
    EXPECT_EQ(messages.shown()[0].additionalText, "\"abc\"");
    EXPECT_EQ(box(0)->text(), "1");
    EXPECT_EQ(dialog->focusWidget(), box(0));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(gdMinTorqueFactor, 1);
    EXPECT_EQ(refits, 0);

    // Left and entered again, the refused text is never the value a refusal brings back.
    box(0)->setText("abc");
    box(1)->setFocus();
    box(0)->setFocus();
    QTest::mouseClick(find<QPushButton>("cmdCommand_0"), Qt::LeftButton);
    EXPECT_EQ(box(0)->text(), "1");
    EXPECT_EQ(messages.codes().size(), 2u);

    // A plain number out of range only beeps, as before.
    messages.clear();
    box(0)->setText("0.5");
    clickOkay();
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(box(0)->text(), "0.5");
    EXPECT_TRUE(dialog->isVisible());
}

using testing_support::TypingLocale;

class OptionsTyping : public OptionsDialogTest, public ::testing::WithParamInterface<TypingLocale> {
  protected:
    testing_support::TypingInLocale locale_{GetParam()};
    const QString separator_ = locale_.separator();
};

// Keys typed at once after a click into the Max. Torque Factor box (20): a key refused (beyond
// the four characters a box holds) or a text that is no plain number of the box never becomes
// another number. Enter refuses such an entry whole, quoted as typed, and the box shows 20
// again; a plain number in the locale's separator is taken.
TEST_P(OptionsTyping, NoKeyLeavesAnotherFactor) {
    open();
    find<QTabWidget>("tabMain")->setCurrentIndex(frmOptions::kSafetyFactorsTab);
    const QString sep = separator_;
    const bool point = sep == ".";
    const struct {
        QString keys;
        QString refused;  // what the warning quotes; empty when taken
        QString shown;    // in the box afterwards
    } entries[] = {
        {"2" + sep + "5e-3", "2" + sep + "5e-3", "20"},  // not 2.5: "-3" found no room
        {"-7", "-7", "20"},                              // no factor is negative
        {"8.5", point ? "" : "8.5", point ? "8.5" : "20"},
        {"8" + sep + "5", "", "8" + sep + "5"},
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.keys.toStdString());
        messages.clear();
        QTest::mouseClick(box(1), Qt::LeftButton);
        QTest::keyClick(box(1), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box(1), entry.keys);
        QTest::keyClick(box(1), Qt::Key_Return);
        EXPECT_EQ(box(1)->text(), entry.shown);
        testing_support::expectEntryVerdict(messages, entry.refused);
        // Taken, the box is left for the next one; a refused one keeps the focus.
        EXPECT_EQ(dialog->focusWidget(), box(entry.refused.isEmpty() ? 2 : 1));
        box(1)->setText("20");
    }
    clickOkay();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(gdMaxTorqueFactor, 20);
}

INSTANTIATE_TEST_SUITE_P(Locales, OptionsTyping,
                         ::testing::Values(TypingLocale::Machine, TypingLocale::German),
                         testing_support::typingLocaleName);

TEST_F(OptionsDialogTest, MovingOnFromARefusedBoxTakesTheFocusBackToIt) {
    open();
    box(0)->setFocus();
    box(0)->setText("0.5");
    press(box(0), Qt::Key_Down);
    EXPECT_EQ(dialog->focusWidget(), box(0));
}

TEST_F(OptionsDialogTest, AnEntryBeyondFourCharactersStandsInTheBoxAndIsRefusedWhole) {
    gdMinInertiaFactor = 0.005;  // five characters, more than a user may type
    open();
    const QColor unmarked = box(2)->palette().color(QPalette::Base);
    box(2)->clear();
    for (const char* key : {"0", ".", "0", "0", "1"}) {
        QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QCoreApplication::sendEvent(box(2), &typed);
    }
    // The fifth character stands in the box, marked: the entry is never taken as the 0 the four
    // leave, but refused whole on Enter, quoting what the box shows, and the box shows again what
    // it held.
    EXPECT_EQ(box(2)->text(), "0.001");
    EXPECT_NE(box(2)->palette().color(QPalette::Base), unmarked);
    press(box(2), Qt::Key_Return);
    ASSERT_EQ(messages.codes(), std::vector<int>{3003});
    EXPECT_EQ(messages.shown()[0].additionalText, "\"0.001\"");
    EXPECT_EQ(box(2)->text(), "0.005");
    EXPECT_EQ(box(2)->palette().color(QPalette::Base), unmarked);

    // Pasted, a text longer than the box holds is refused whole too.
    messages.clear();
    QApplication::clipboard()->setText("12345");
    box(3)->selectAll();
    box(3)->paste();
    EXPECT_EQ(box(3)->text(), "12345");
    EXPECT_NE(box(3)->palette().color(QPalette::Base), unmarked);
    press(box(3), Qt::Key_Return);
    ASSERT_EQ(messages.codes(), std::vector<int>{3003});
    EXPECT_EQ(messages.shown()[0].additionalText, "\"12345\"");
    EXPECT_EQ(box(3)->text(), "6");

    // The longer value the program wrote, left as it is, is kept by Okay.
    messages.clear();
    clickOkay();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_DOUBLE_EQ(gdMinInertiaFactor, 0.005);
    EXPECT_DOUBLE_EQ(gdMaxInertiaFactorWarning, 6);
}

TEST_F(OptionsDialogTest, TextColourComesFromTheColourDialogAndCancelKeepsIt) {
    open();
    find<QTabWidget>("tabMain")->setCurrentIndex(frmOptions::kReportTab);
    QColor offered;
    dialogs.queue([&offered](QDialog& shown) {
        auto& colors = static_cast<QColorDialog&>(shown);
        offered = colors.currentColor();
        colors.setCurrentColor(QColor(0, 0, 255));
        colors.accept();
    });
    find<QPushButton>("cmdReport_1")->click();
    EXPECT_EQ(offered, QColor(0, 0, 0));  // the sample's text colour
    // The next dialog is cancelled (no step): the colour stays.
    find<QPushButton>("cmdReport_1")->click();
    EXPECT_EQ(dialogs.seen(), (std::vector<std::string>{"CMDialog", "CMDialog"}));
    EXPECT_EQ(find<QPlainTextEdit>("txtSample")->palette().color(QPalette::Text),
              QColor(0, 0, 255));
    EXPECT_EQ(gnReportTextColor, 0);  // nothing stored before Okay
    clickOkay();
    EXPECT_EQ(gnReportTextColor, 16711680);  // blue 255 x 65536
    EXPECT_EQ(gnReportBackColor, 16777215);
}

TEST_F(OptionsDialogTest, ReportDefaultsAreWhiteBlackAndTen) {
    gnReportBackColor = 65535;  // yellow: red 255 + green 255 x 256
    gnReportTextColor = 255;
    gnReportFontSize = 8;
    open();
    find<QPushButton>("cmdReport_2")->click();
    EXPECT_EQ(find<QComboBox>("cboFontSize")->currentText(), "10");
    clickOkay();
    EXPECT_EQ(gnReportBackColor, 16777215);
    EXPECT_EQ(gnReportTextColor, 0);
    EXPECT_EQ(gnReportFontSize, 10);
}

TEST_F(OptionsDialogTest, AFontSizeTheListLacksIsKeptByOkay) {
    gnReportFontSize = 12;  // from a hand-edited settings file
    open();
    EXPECT_EQ(find<QComboBox>("cboFontSize")->currentText(), "10");
    EXPECT_EQ(find<QPlainTextEdit>("txtSample")->font().pointSize(), 12);
    clickOkay();
    EXPECT_EQ(gnReportFontSize, 12);
}

TEST(ColorValues, AreBlueGreenRedFromTheTop) {
    EXPECT_EQ(colorOfValue(255), QColor(255, 0, 0));
    EXPECT_EQ(colorOfValue(65280), QColor(0, 255, 0));  // 255 x 256
    EXPECT_EQ(mnFctColorValue(QColor(1, 2, 3)), 3 * 65536 + 2 * 256 + 1);
}

}  // namespace
