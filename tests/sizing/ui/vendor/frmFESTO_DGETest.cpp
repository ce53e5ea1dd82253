// The linear actuator selector as a user works it: filters narrow the choices, a row shows its
// ordering code and options, Okay hands a type 74 mechanism over and Cancel nothing.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/basUnitChoices.h"
#include "platform/Seams.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/ui/vendor/frmFESTO_DGE.h"
#include "tests/sizing/engine/SystemDataForTests.h"
#include "tests/sizing/ui/NumberEntry.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/SqlFixture.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/ui/DialogScript.h"
#include "tests/support/ui/Screenshots.h"

using testing_support::child;

namespace {

class FestoDgeWindow : public ::testing::Test {
  protected:
    FestoDgeWindow() {
        gnUnitSystem = 1;
        mSubInitMechanismClipboard();
        gsImagesPath = folder.path() + "Images/";
        previousOpener = platform::setUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~FestoDgeWindow() override {
        gnUnitSystem = 0;
        gsFestoCatalogAddress.clear();
        platform::setUrlOpener(std::move(previousOpener));
    }

    static void choose(frmFESTO_DGE& window, const char* name, const QString& text) {
        auto* box = child<QComboBox>(window, name);
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << name << " " << text.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    static void type(frmFESTO_DGE& window, const char* name, const QString& text) {
        auto* box = child<QLineEdit>(window, name);
        box->setText(text);
    }
    static QString code(frmFESTO_DGE& window) {
        QStringList parts;
        for (int i = 0; i < 9; ++i) {
            parts << child<QLabel>(window, qPrintable(QString("lblData_%1").arg(i)))->text();
            if (i == 2) parts << child<QLineEdit>(window, "txtStroke")->text();
        }
        return parts.join('|');
    }

    static void clickLink(frmFESTO_DGE& window) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(child<QLabel>(window, "lblCatalog"), &release);
    }
    static QColor selectionColour(frmFESTO_DGE& window) {
        return child<QTableWidget>(window, "vsfChoices")->palette().color(QPalette::Highlight);
    }

    engine_testing::SystemData system{engine_testing::SystemData::Source::Shipped};
    testing_support::TempProgramFolder folder;
    testing_support::ScriptedMessages messages;
    std::vector<std::string> opened;
    platform::UrlOpener previousOpener;
};

TEST_F(FestoDgeWindow, OpensUnfilteredAndFiltersNarrowTheChoices) {
    frmFESTO_DGE window;
    window.show();
    auto* grid = child<QTableWidget>(window, "vsfChoices");
    EXPECT_EQ(child<QGroupBox>(window, "fraChoices")->title(), " Choices: 11");
    EXPECT_EQ(grid->rowCount(), 11);
    EXPECT_EQ(child<QComboBox>(window, "cboSize")->count(), 5);     // All and four sizes
    EXPECT_EQ(child<QComboBox>(window, "cboStroke")->count(), 11);  // All and ten strokes
    // Row 1: the size 18 belt actuator, range up to 3000 mm.
    EXPECT_EQ(code(window), "900118|DGE|18|3000|ZR|A|L|R||");
    testing_support::saveScreenshot(window, "frmFESTO_DGE-open");

    child<QRadioButton>(window, "optDrive_1")->click();
    choose(window, "cboSize", "25");
    EXPECT_EQ(child<QGroupBox>(window, "fraChoices")->title(), " Choices: 2");
    EXPECT_EQ(grid->item(0, 2)->text(), "901225");
    choose(window, "cboStroke", "200");
    EXPECT_EQ(child<QGroupBox>(window, "fraChoices")->title(), " Choices: 1");
    // The listed strokes start on the filter's stroke; slide "None" leaves no element.
    EXPECT_EQ(child<QComboBox>(window, "cboStrokeInput")->currentText(), "200");
    EXPECT_EQ(code(window), "901225|DGE|25|200|SP|A|KF|L|R|");
    choose(window, "cboSlide", "GA");
    choose(window, "cboAddSlide", "KR");
    EXPECT_EQ(code(window), "901225|DGE|25|200|SP|A|KF|L|R|GA-KR");
    testing_support::saveScreenshot(window, "frmFESTO_DGE-options");
}

TEST_F(FestoDgeWindow, OkayChecksWhatIsBeingTypedAndHandsTheActuatorOver) {
    frmFESTO_DGE window;
    window.show();
    child<QRadioButton>(window, "optDrive_1")->click();
    choose(window, "cboSize", "25");
    child<QTableWidget>(window, "vsfChoices")->setCurrentCell(1, 0);  // range up to 2000 mm
    type(window, "txtStrokeInput", "5000");
    type(window, "txtLoadInput", "5");
    type(window, "txtAngle", "400");
    window.findChild<QAction*>("Okay")->trigger();

    ASSERT_TRUE(window.handedOverLoad());
    EXPECT_EQ(gtMechanismClipboard.Identifier, kFestoDgeLinearActuator);
    EXPECT_EQ(gtMechanismClipboard.Manufacturer, "FESTO");
    EXPECT_EQ(gtMechanismClipboard.ProductKey, "902225 DGE-25-2000-SP-A-KF-L-R");
    // The box shows standard 0.13 + 0.045 x 2.0 m + 0.025 x 5 kg = 0.345 kg cm²; the actuator
    // itself, handed over without the load that the axis takes, has 0.13 + 0.09 = 0.22 kg cm².
    EXPECT_NEAR(mnFctLocaleVal(child<QLineEdit>(window, "txtInertia")->text().toStdString()), 0.345,
                1e-9);
    EXPECT_NEAR(gtMechanismClipboard.MechanismData[0].Data, 0.22, 1e-9);
    EXPECT_NEAR(gtMechanismClipboard.MechanismData[1].Data, 2000, 1e-9);
    EXPECT_NEAR(gtMechanismClipboard.MechanismData[10].Data, 360, 1e-9);
    EXPECT_NEAR(*window.handedOverLoad(), 5, 1e-12);  // metric weight unit kg
}

// A box takes only a plain number: "1x" as the load is refused whole, on leaving the box and
// on Okay, which then keeps the dialog open; nothing is read out of such a text.
TEST_F(FestoDgeWindow, ABoxTextThatIsNoNumberIsRefusedWhole) {
    frmFESTO_DGE window;
    window.show();
    QApplication::setActiveWindow(&window);
    child<QRadioButton>(window, "optDrive_1")->click();
    choose(window, "cboSize", "25");
    auto* load = child<QLineEdit>(window, "txtLoadInput");
    QTest::mouseClick(load, Qt::LeftButton);
    QTest::keyClick(load, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(load, "1x");
    QTest::keyClick(load, Qt::Key_Return);
    ASSERT_EQ(messages.codes(), std::vector<int>{3003});
    EXPECT_EQ(messages.shown()[0].additionalText, "\"1x\"");
    EXPECT_EQ(load->text(), "0");

    QTest::keyClick(load, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(load, "7" + testing_support::localeSeparator() + "5");
    QTest::keyClick(load, Qt::Key_Return);
    EXPECT_EQ(load->text().toStdString(), msFctFormatValue(7.5));

    QTest::keyClick(load, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(load, "2e1");  // would read as 20
    window.findChild<QAction*>("Okay")->trigger();
    EXPECT_EQ(messages.codes(), (std::vector<int>{3003, 3003}));
    EXPECT_FALSE(window.handedOverLoad());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(load->text().toStdString(), msFctFormatValue(7.5));
}

using testing_support::TypingLocale;

class FestoDgeTyping : public FestoDgeWindow, public ::testing::WithParamInterface<TypingLocale> {
  protected:
    testing_support::TypingInLocale locale_{GetParam()};
};

// Keys typed at once after a click into the Applied Load box, which holds four characters: a key
// beyond them or a text that is no plain number never becomes another number (12.75 kg is not
// 12.7 kg, -7 not 7); Enter refuses such an entry whole, quoted as typed, and the box shows again
// what it held (0 until a load is taken). A plain number in the locale's separator is taken.
TEST_P(FestoDgeTyping, NoKeyLeavesAnotherLoad) {
    frmFESTO_DGE window;
    window.show();
    QApplication::setActiveWindow(&window);
    child<QRadioButton>(window, "optDrive_1")->click();
    choose(window, "cboSize", "25");
    auto* load = child<QLineEdit>(window, "txtLoadInput");
    const QString sep = locale_.separator();
    const bool point = sep == ".";
    const struct {
        QString keys;
        QString refused;  // what the warning quotes; empty when taken
        double shown;     // in the box afterwards
    } entries[] = {
        {"12" + sep + "75", "12" + sep + "75", 0},
        {"2" + sep + "5e-3", "2" + sep + "5e-3", 0},
        {"-7", "-7", 0},
        {"8.5", point ? "" : "8.5", point ? 8.5 : 0},
        {"8" + sep + "5", "", 8.5},
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.keys.toStdString());
        messages.clear();
        QTest::mouseClick(load, Qt::LeftButton);
        QTest::keyClick(load, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(load, entry.keys);
        QTest::keyClick(load, Qt::Key_Return);
        EXPECT_EQ(load->text().toStdString(), msFctFormatValue(entry.shown));
        testing_support::expectEntryVerdict(messages, entry.refused);
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, FestoDgeTyping,
                         ::testing::Values(TypingLocale::Machine, TypingLocale::German),
                         testing_support::typingLocaleName);

// Enter in an entry box checks what was typed, writes it back and selects it all, so the next
// value is typed over it: the stroke limited to the actuator's range of 1 to 2000 mm, a negative
// load raised to 0, an angle beyond a turn brought to 360 degrees.
TEST_F(FestoDgeWindow, EnterChecksTheEntryAndSelectsItAgain) {
    frmFESTO_DGE window;
    window.show();
    QApplication::setActiveWindow(&window);
    child<QRadioButton>(window, "optDrive_1")->click();
    choose(window, "cboSize", "25");
    child<QTableWidget>(window, "vsfChoices")->setCurrentCell(1, 0);  // range up to 2000 mm
    const struct {
        const char* box;
        const char* typed;
        const char* shown;
    } cases[] = {{"txtStrokeInput", "5000", "2000"},
                 {"txtLoadInput", "-3", "0"},
                 {"txtThrustForce", "12", "12"},
                 {"txtAngle", "400", "360"}};
    for (const auto& c : cases) {
        auto* box = child<QLineEdit>(window, c.box);
        box->setFocus();
        QTest::keyClicks(box, c.typed);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->text().toStdString(), c.shown) << c.box;
        EXPECT_EQ(box->selectedText().toStdString(), c.shown) << c.box;
        EXPECT_TRUE(box->hasFocus()) << c.box;
    }
    // The stroke reaches the ordering code.
    EXPECT_EQ(child<QLineEdit>(window, "txtStroke")->text(), "2000");
}

// An actuator whose slide list offers "None" ahead of the additional drive head: the empty
// slide keeps its slot, so the key reads "--ZWK" and ZWK never moves into the slide's place.
TEST_F(FestoDgeWindow, AnEmptySlideKeepsItsPlaceInTheOrderingCode) {
    testing_support::createDatabase(
        folder.file("FESTO_DGE.mdb"),
        "CREATE TEMP TABLE Added AS SELECT * FROM MandatoryData WHERE \"Index\" = 2;"
        "UPDATE Added SET \"Index\" = 12, \"Size\" = '40', ModuleNo = '900140', Guide = 0,"
        " DriveShaftOnLeft = 0, DriveShaftOnRight = 0, AddDriveHead = 8, Stroke = '1...3000';"
        "INSERT INTO MandatoryData SELECT * FROM Added;");
    frmFESTO_DGE window;
    window.show();
    child<QRadioButton>(window, "optDrive_0")->click();
    choose(window, "cboSize", "40");
    auto* grid = child<QTableWidget>(window, "vsfChoices");
    int added = -1;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, 2) && grid->item(r, 2)->text() == "900140") added = r;
    ASSERT_GE(added, 0);
    grid->setCurrentCell(added, 0);
    // Drive head A in slot 4, the slide (first option GK) in 5, the additional drive head in 6.
    EXPECT_EQ(code(window).toStdString(), "900140|DGE|40|3000|ZR|A|GK|||");
    choose(window, "cboSlide", "None");
    child<QCheckBox>(window, "chkAddDriveHead")->click();
    EXPECT_EQ(code(window).toStdString(), "900140|DGE|40|3000|ZR|A||ZWK||");
    EXPECT_FALSE(child<QLabel>(window, "lblData_5")->isVisible());
    EXPECT_TRUE(child<QLabel>(window, "lblData_6")->isVisible());
    window.findChild<QAction*>("Okay")->trigger();
    EXPECT_EQ(gtMechanismClipboard.ProductKey, "900140 DGE-40-3000-ZR-A--ZWK");
}

TEST_F(FestoDgeWindow, CancelChangesNothing) {
    frmFESTO_DGE window;
    window.show();
    type(window, "txtLoadInput", "7");
    window.findChild<QAction*>("Cancel")->trigger();
    EXPECT_FALSE(window.handedOverLoad());
    EXPECT_NE(gtMechanismClipboard.Identifier, kFestoDgeLinearActuator);
}

TEST_F(FestoDgeWindow, OnlineCatalogWithoutAnAddressSaysWhereToSetIt) {
    gsFestoCatalogAddress.clear();
    frmFESTO_DGE window;
    window.show();
    EXPECT_EQ(child<QLabel>(window, "lblCatalog")->text(), "Online Catalog");
    clickLink(window);
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].textNumber, 608);
    EXPECT_NE(msFctResText(608).find("\"FESTO Catalog\""), std::string::npos);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(FestoDgeWindow, OnlineCatalogOpensTheSetAddress) {
    gsFestoCatalogAddress = "https://catalog.example.com/actuators";
    frmFESTO_DGE window;
    window.show();
    clickLink(window);
    EXPECT_EQ(opened, std::vector<std::string>{"https://catalog.example.com/actuators"});
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(FestoDgeWindow, TheChosenRowShowsWhetherTheGridHasTheFocus) {
    frmFESTO_DGE window;
    window.show();
    auto* grid = child<QTableWidget>(window, "vsfChoices");
    // Without the focus light yellow, with it light blue.
    EXPECT_EQ(selectionColour(window), QColor(255, 255, 192));
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(grid, &in);
    EXPECT_EQ(selectionColour(window), QColor(192, 192, 255));
    testing_support::saveScreenshot(window, "frmFESTO_DGE-grid-focused");
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(grid, &out);
    EXPECT_EQ(selectionColour(window), QColor(255, 255, 192));
}

TEST_F(FestoDgeWindow, FiltersThatLeaveNothingShowNineteenEmptyRows) {
    frmFESTO_DGE window;
    window.show();
    // Belt actuators of size 25 come in no stroke of 400 (only the ball screw lists it).
    child<QRadioButton>(window, "optDrive_0")->click();
    choose(window, "cboSize", "25");
    choose(window, "cboStroke", "400");
    auto* grid = child<QTableWidget>(window, "vsfChoices");
    EXPECT_EQ(child<QGroupBox>(window, "fraChoices")->title(), " Choices: 0");
    EXPECT_EQ(grid->rowCount(), 19);
    EXPECT_EQ(grid->item(0, 1), nullptr);
    // The designed shares of the grid's width are the least the columns get.
    EXPECT_GE(grid->columnWidth(1), static_cast<int>(grid->width() * 0.15));
    EXPECT_GE(grid->columnWidth(4), static_cast<int>(grid->width() * 0.1));
    testing_support::saveScreenshot(window, "frmFESTO_DGE-no-choices");
}

}  // namespace
