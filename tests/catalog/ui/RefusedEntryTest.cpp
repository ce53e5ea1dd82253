// What the motor data entry window does with an entry it cannot take as typed: a number cell
// shows every key typed, says at once when the text is no number, and at the end of the entry
// either takes the plain number typed or refuses the whole entry with a warning, the value
// staying as it was; a name of blanks and a text beyond its box are said too. Typed as a person
// types (keys right after a click, no waits), in the machine's locale and in German.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalog/data/basCatalogFiles.h"
#include "catalog/ui/frmMotorDataEntry.h"
#include "common/basEnvironment.h"
#include "common/basResText.h"
#include "common/basUnitChoices.h"
#include "common/ui/frmMessageDisplay.h"
#include "tests/catalog/ui/CatalogWindowFixture.h"
#include "tests/catalog/ui/PersonTyping.h"
#include "tests/support/ui/Screenshots.h"

namespace refused_entry_test {

using catalog_ui_testing::CatalogWindowTest;
using catalog_ui_testing::cellText;
using catalog_ui_testing::clickCell;
using catalog_ui_testing::pressEnter;
using catalog_ui_testing::typeKeys;
using testing_support::child;

namespace {

constexpr const char* kSample = "SampleMotors.UDB";

// The codes of the catalog program's refusals.
constexpr int kNotANumber = 2016;
constexpr int kTooLarge = 2017;
constexpr int kOtherSeparator = 2018;
constexpr int kNameNeeded = 2019;

enum class EntryLocale { Machine, German };

std::string localeName(EntryLocale locale) {
    return locale == EntryLocale::German ? "German" : "MachineLocale";
}

// The separator of the locale the test runs in, and the other one of point and comma.
QString separator() { return QString::fromStdString(gsDecimalSeparator); }
QString otherSeparator() { return separator() == "," ? "." : ","; }

// Keys as a case writes them: "#" stands for the locale's separator, "~" for the other one.
QString keysOf(const char* written) {
    QString keys = QString::fromUtf8(written);
    keys.replace('~', otherSeparator());
    keys.replace('#', separator());
    return keys;
}

// What the window says at once while a text that is no number is typed.
QString noNumberNote(const QString& typed) {
    if (typed.startsWith('-')) return QString::fromStdString(msFctResText(127));
    return QString::fromStdString(msFctResText(106)).replace("%s", separator());
}

// The warning a refusal shows: its text by its code, the separator text by the locale.
int warningText(int code) {
    if (code == kNotANumber) return 108;
    if (code == kTooLarge) return 141;
    return separator() == "," ? 169 : 170;
}

// Puts a note of the test's own on the screen, so that a note the window shows afterwards is
// told from one left over.
const QString kTestNote = QStringLiteral("(a note of the test)");
void markNotes() { QToolTip::showText(QPoint(0, 0), kTestNote); }

// The one tool tip on the screen, when one shows.
QWidget* shownToolTip() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) return w;
    return nullptr;
}

// The catalog program over its sample catalog, in Metric units, in the locale asked for.
class RefusedEntry : public CatalogWindowTest {
  protected:
    explicit RefusedEntry(EntryLocale locale) {
        if (locale == EntryLocale::German) german_.emplace();
        mSubRegisterDatabaseFile(kSample);
        startMainWindow();
        gnUnitSystem = 1;  // rpm, N·m, kg·cm², kg
    }

    void openMotor(const char* family, const char* key, std::function<void(QDialog&)> step) {
        openMotorEditor(family, key, std::move(step));
    }
    static void page(QWidget& w, int index) {
        child<QTabWidget>(w, "tabMotorData")->setCurrentIndex(index);
    }

    // A stored value to the last bit.
    std::string exact(const std::string& column, const std::string& where) const {
        return query(kSample, "SELECT printf('%!.25e', " + column + ") FROM " + where);
    }

  private:
    std::optional<testing_support::GermanLocale> german_;
};

// ---- Number cells ----

// One entry typed into a Standard Data cell of the sample's AD-130 (600 rpm, 6 N·m, 28 kg·cm²,
// 5.2 kg shown in Metric).
struct EntryCase {
    const char* name;
    int row;             // 0 rated speed, 1 rated torque, 3 rotor inertia, 5 weight
    const char* column;  // of MotorData
    const char* keys;    // "#" the locale's separator, "~" the other one
    int code;            // of the refusal; 0 when the entry is taken
    const char* said;    // the warning's extra text ("#" the separator); the keys quoted if null
    double stored;       // when taken: the value stored, in the basic unit
    int text = 0;        // the warning's text where its code leaves it open; 0: by the code
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

const std::string k310Digits = "1" + std::string(309, '0');
const std::string k400Digits(400, '9');
// 1e-300 and 2.5e-401 typed out, the second below the smallest double.
const std::string kTenToMinus300 = "0#" + std::string(299, '0') + "1";
const std::string kBelowTheSmallestDouble = "0#" + std::string(400, '0') + "25";
// The warning of a value too close to 0; its code is that of one beyond the limit.
constexpr int kTooSmallText = 220;

// The values that could be stored in place of a refused entry (2.53, 15, 62, 12, 5, 0) are what
// the cell's old filter made of these keys; the refused entries leave the stored value alone.
const EntryCase kEntryCases[] = {
    {"Exponent", 3, "Inertia", "2#5e-3", kNotANumber, nullptr, 0},
    {"OtherSeparator", 1, "NominalTorque", "1~5", kOtherSeparator, nullptr, 0},
    {"OtherSeparatorBelowOne", 1, "NominalTorque", "0~62", kOtherSeparator, nullptr, 0},
    {"TrailingLetters", 1, "NominalTorque", "12abc", kNotANumber, nullptr, 0},
    {"Minus", 3, "Inertia", "-5", kNotANumber, nullptr, 0},
    // 12345678901234567890 rpm, shown with 13 significant digits.
    {"TwentyDigitSpeed", 0, "MaxSpeed", "12345678901234567890", kTooLarge, "1#234567890123e+19", 0},
    {"BeyondTheLimit", 1, "NominalTorque", "1234567890123", kTooLarge, "1234567890123", 0},
    // 2e11 kg are within the limit as typed, but 2e11 x 9.80665 N/kg = 1961330000000 N are not:
    // the warning names that value, the one beyond the limit.
    {"BeyondTheLimitInTheBasicUnit", 5, "Weight", "200000000000", kTooLarge, "1961330000000", 0},
    // Beyond the largest double: said by its leading digits and its power of ten, never 0.
    {"ThreeHundredTenDigits", 1, "NominalTorque", k310Digits.c_str(), kTooLarge, "1e+309", 0},
    {"FourHundredDigits", 1, "NominalTorque", k400Digits.c_str(), kTooLarge, "9#999999999999e+399",
     0},
    // Other than 0 but closer to it than 1e-12 in the basic unit: said by that value, which no
    // search could divide by; 5e-9 kg·cm² are 5e-13 kg·m².
    {"TenToMinus300", 1, "NominalTorque", kTenToMinus300.c_str(), kTooLarge, "1e-300", 0,
     kTooSmallText},
    {"BelowTheSmallestDouble", 1, "NominalTorque", kBelowTheSmallestDouble.c_str(), kTooLarge,
     "2#5e-401", 0, kTooSmallText},
    {"TooSmallInTheBasicUnit", 3, "Inertia", "0#000000005", kTooLarge, "5e-13", 0, kTooSmallText},
    // Plain numbers are taken as typed: 0.62 N·m; 2.5 kg·cm² = 2.5e-4 kg·m².
    {"PlainBelowOne", 1, "NominalTorque", "0#62", 0, nullptr, 0.62},
    {"Plain", 3, "Inertia", "2#5", 0, nullptr, 2.5e-4},
    // At the limit: 1e12 N·m is taken.
    {"AtTheLimit", 1, "NominalTorque", "1000000000000", 0, nullptr, 1e12},
    // A separator or minus without a digit is no number in either locale, never 0 in place of
    // the old value; a cell emptied (Backspace on the value the click selected) holds 0.
    {"LoneSeparator", 1, "NominalTorque", "#", kNotANumber, nullptr, 0},
    {"LoneOtherSeparator", 1, "NominalTorque", "~", kNotANumber, nullptr, 0},
    {"MinusAndSeparator", 3, "Inertia", "-#", kNotANumber, nullptr, 0},
    {"SeparatorInBlanks", 5, "Weight", " # ", kNotANumber, nullptr, 0},
    {"Emptied", 5, "Weight", "\b", 0, nullptr, 0},
};

class NumberCell : public RefusedEntry,
                   public ::testing::WithParamInterface<std::tuple<EntryCase, EntryLocale>> {
  protected:
    NumberCell() : RefusedEntry(std::get<1>(GetParam())) {}
};

TEST_P(NumberCell, TakesThePlainNumberTypedOrRefusesTheEntryWhole) {
    const EntryCase& c = std::get<0>(GetParam());
    const std::string where = "MotorData WHERE ProductKey = 'AD-130'";
    const std::string before = exact(c.column, where);
    const QString keys = keysOf(c.keys);
    openMotor("AD Torque", "AD-130", [&](QDialog& w) {
        auto& grid = *child<QTableWidget>(w, "vsfMotor");
        const std::string shown = cellText(grid, c.row, 1);
        markNotes();
        clickCell(grid, c.row, 1);
        typeKeys(keys);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        // The editor shows every key as typed, and a text that is no number is said at once;
        // a lone separator may still become one.
        EXPECT_EQ(editor->text(), QString(keys).remove('\b'));
        if (keys.trimmed() == separator()) {
            EXPECT_EQ(QToolTip::text(), kTestNote);
        } else if (c.code == kNotANumber || c.code == kOtherSeparator) {
            EXPECT_EQ(QToolTip::text(), noNumberNote(keys));
        }
        // The picture of a refusal as the user sees it: the keys typed, the note below them.
        const bool picture =
            std::string(c.name) == "Exponent" && std::get<1>(GetParam()) == EntryLocale::Machine;
        if (picture) {
            QWidget* tip = shownToolTip();
            ASSERT_NE(tip, nullptr);
            testing_support::saveScreenshotWithPopup(w, *tip,
                                                     "Motalog-frmMotorDataEntry-refused-entry");
        }
        pressEnter();
        if (c.code == 0) {
            EXPECT_TRUE(messages.shown().empty());
        } else {
            ASSERT_EQ(messages.codes(), std::vector<int>{c.code});
            const platform::MessageRequest& said = messages.shown()[0];
            EXPECT_EQ(said.level, platform::kLevelWarning);
            EXPECT_EQ(said.textNumber, c.text != 0 ? c.text : warningText(c.code));
            EXPECT_EQ(QString::fromStdString(said.additionalText),
                      c.said ? keysOf(c.said) : "\"" + keys + "\"");
            // The cell keeps the value it showed.
            EXPECT_EQ(cellText(grid, c.row, 1), shown);
            if (picture) {
                frmMessageDisplay message(said);
                testing_support::saveScreenshot(message, "Motalog-frmMessageDisplay-refused-entry");
            }
            // A lone decimal comma, as a German user leaves it: refused like any other text.
            if (std::string(c.name) == "LoneSeparator" &&
                std::get<1>(GetParam()) == EntryLocale::German) {
                frmMessageDisplay message(said);
                testing_support::saveScreenshot(message,
                                                "Motalog-frmMessageDisplay-lone-separator");
            }
            if (std::string(c.name) == "TenToMinus300" &&
                std::get<1>(GetParam()) == EntryLocale::German) {
                frmMessageDisplay message(said);
                testing_support::saveScreenshot(message,
                                                "Motalog-frmMessageDisplay-value-too-close-to-0");
            }
        }
        child<QPushButton>(w, "vseCommand_0")->click();
    });
    if (c.code == 0)
        EXPECT_NEAR(number(kSample, "SELECT " + std::string(c.column) + " FROM " + where), c.stored,
                    1e-12 * std::max(1.0, c.stored));
    else
        EXPECT_EQ(exact(c.column, where), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberCell,
    ::testing::Combine(::testing::ValuesIn(kEntryCases),
                       ::testing::Values(EntryLocale::Machine, EntryLocale::German)),
    [](const ::testing::TestParamInfo<std::tuple<EntryCase, EntryLocale>>& info) {
        return std::string(std::get<0>(info.param).name) + localeName(std::get<1>(info.param));
    });

// A drive or curve cell of the sample's AS-17S, with its 24 V drive (ID 58) whose continuous
// curve runs from 0 rpm over 150 rpm (0.304 N·m) to 1500 rpm.
struct GridCell {
    const char* name;
    int page;
    const char* grid;
    int row;
    int column;
};

void PrintTo(const GridCell& c, std::ostream* os) { *os << c.name; }

class DriveAndCurveCells : public RefusedEntry,
                           public ::testing::WithParamInterface<std::tuple<GridCell, EntryLocale>> {
  protected:
    DriveAndCurveCells() : RefusedEntry(std::get<1>(GetParam())) {}

    // The 24 V drive and its continuous curve, reals to the last bit.
    std::string stored() const {
        return query(kSample,
                     "SELECT (SELECT printf('%s:%!.25e:%!.25e:%!.25e', Name, SupplyVoltage, "
                     "RatedTorque, MaxTorque) FROM Drives WHERE ID = 58) || '|' || (SELECT "
                     "group_concat(r, ';') FROM (SELECT printf('%!.25e:%!.25e', Speed, Torque) "
                     "AS r FROM MotorPerformance WHERE DriveID = 58 AND PeakCurve = 0 ORDER BY "
                     "rowid))");
    }
};

TEST_P(DriveAndCurveCells, RefuseEveryEntryThatIsNoNumberWithinTheLimit) {
    const GridCell& cell = std::get<0>(GetParam());
    const std::string before = stored();
    const std::vector<std::pair<QString, int>> entries = {
        {keysOf("2#5e-3"), kNotANumber},
        {keysOf("1~5"), kOtherSeparator},
        {keysOf("12abc"), kNotANumber},
        {keysOf("-5"), kNotANumber},
        {"12345678901234567890", kTooLarge},
        {QString::fromStdString(k400Digits), kTooLarge},
        {keysOf(kTenToMinus300.c_str()), kTooLarge}};
    openMotor("AS Step", "AS-17S", [&](QDialog& w) {
        page(w, cell.page);
        auto& grid = *child<QTableWidget>(w, cell.grid);
        const std::string shown = cellText(grid, cell.row, cell.column);
        std::vector<int> codes;
        for (const auto& [keys, code] : entries) {
            SCOPED_TRACE(keys.left(20).toStdString());
            clickCell(grid, cell.row, cell.column);
            typeKeys(keys);
            pressEnter();
            codes.push_back(code);
            EXPECT_EQ(messages.codes(), codes);
            EXPECT_EQ(cellText(grid, cell.row, cell.column), shown);
        }
        child<QPushButton>(w, "vseCommand_0")->click();
    });
    EXPECT_EQ(stored(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, DriveAndCurveCells,
    ::testing::Combine(::testing::Values(GridCell{"SupplyVoltage", 3, "vsfDrives", 0, 1},
                                         GridCell{"MaxTorque", 3, "vsfDrives", 0, 3},
                                         GridCell{"PointSpeed", 4, "vsfPerformance", 1, 1},
                                         GridCell{"PointTorque", 4, "vsfPerformance", 1, 2}),
                       ::testing::Values(EntryLocale::Machine, EntryLocale::German)),
    [](const ::testing::TestParamInfo<std::tuple<GridCell, EntryLocale>>& info) {
        return std::string(std::get<0>(info.param).name) + localeName(std::get<1>(info.param));
    });

// A pasted text goes into the editor as it is, is said at once when it is no number, and is
// judged whole with the rest of the entry.
struct PasteCase {
    const char* name;
    const char* pasted;  // "#" the locale's separator, "~" the other one
    int code;            // 0: taken
    double stored;       // N·m, when taken
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

class PastedText : public RefusedEntry,
                   public ::testing::WithParamInterface<std::tuple<PasteCase, EntryLocale>> {
  protected:
    PastedText() : RefusedEntry(std::get<1>(GetParam())) {}
};

TEST_P(PastedText, IsTakenAsAPlainNumberOrRefusedWithAWarning) {
    const PasteCase& c = std::get<0>(GetParam());
    const std::string where = "MotorData WHERE ProductKey = 'AD-130'";
    const std::string before = exact("NominalTorque", where);
    const QString pasted = keysOf(c.pasted);
    openMotor("AD Torque", "AD-130", [&](QDialog& w) {
        auto& grid = *child<QTableWidget>(w, "vsfMotor");
        markNotes();
        clickCell(grid, 1, 1);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        if (c.code != 0) {
            EXPECT_EQ(QToolTip::text(), noNumberNote(pasted));
        }
        pressEnter();
        if (c.code == 0) {
            EXPECT_TRUE(messages.shown().empty());
        } else {
            ASSERT_EQ(messages.codes(), std::vector<int>{c.code});
            EXPECT_EQ(QString::fromStdString(messages.shown()[0].additionalText),
                      "\"" + pasted + "\"");
            EXPECT_EQ(cellText(grid, 1, 1), "6");
        }
        child<QPushButton>(w, "vseCommand_0")->click();
    });
    if (c.code == 0)
        EXPECT_DOUBLE_EQ(number(kSample, "SELECT NominalTorque FROM " + where), c.stored);
    else
        EXPECT_EQ(exact("NominalTorque", where), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PastedText,
    ::testing::Combine(::testing::Values(PasteCase{"Words", "six", kNotANumber, 0},
                                         PasteCase{"Exponent", "2#5e-3", kNotANumber, 0},
                                         PasteCase{"OtherSeparator", "7~5", kOtherSeparator, 0},
                                         PasteCase{"Plain", "7#5", 0, 7.5}),
                       ::testing::Values(EntryLocale::Machine, EntryLocale::German)),
    [](const ::testing::TestParamInfo<std::tuple<PasteCase, EntryLocale>>& info) {
        return std::string(std::get<0>(info.param).name) + localeName(std::get<1>(info.param));
    });

// ---- Names ----

class Names : public RefusedEntry, public ::testing::WithParamInterface<EntryLocale> {
  protected:
    Names() : RefusedEntry(GetParam()) {}
};

// A drive named by blanks only is refused with the reason, a listed drive's cell keeping its
// name and an empty row staying empty.
TEST_P(Names, ADriveNameOfBlanksIsRefusedWithTheReason) {
    const std::string names =
        "SELECT group_concat(quote(Name), ';') FROM (SELECT Name FROM Drives "
        "WHERE MotorID = (SELECT ID FROM MotorData WHERE ProductKey = "
        "'AS-17S') ORDER BY Name)";
    const std::string before = query(kSample, names);
    openMotor("AS Step", "AS-17S", [this](QDialog& w) {
        page(w, 3);
        auto& grid = *child<QTableWidget>(w, "vsfDrives");
        ASSERT_EQ(cellText(grid, 0, 0), "ASD-17S 24V");
        catalog_ui_testing::typeIntoCell(grid, 0, 0, "   ");
        EXPECT_EQ(messages.codes(), std::vector<int>{kNameNeeded});
        EXPECT_EQ(messages.shown()[0].textNumber, 40);
        EXPECT_EQ(cellText(grid, 0, 0), "ASD-17S 24V");
        // The name wiped with Backspace.
        clickCell(grid, 0, 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        pressEnter();
        EXPECT_EQ(messages.codes(), (std::vector<int>{kNameNeeded, kNameNeeded}));
        EXPECT_EQ(cellText(grid, 0, 0), "ASD-17S 24V");
        // The first empty row: blanks name no new drive.
        catalog_ui_testing::typeIntoCell(grid, 2, 0, "  ");
        EXPECT_EQ(messages.codes().size(), 3u);
        EXPECT_EQ(cellText(grid, 2, 0), "");
        child<QPushButton>(w, "vseCommand_0")->click();
    });
    EXPECT_EQ(query(kSample, names), before);
}

// The New buttons of the window: Okay with blanks says that a name is needed and keeps the
// dialog open; the name typed then is taken.
struct NewButton {
    const char* button;
    const char* dialog;
    const char* list;  // where the new entry shows
};

TEST_P(Names, OkayWithBlanksInANameDialogSaysANameIsNeeded) {
    const NewButton buttons[] = {{"vseNew_3", "frmNewDatabase", "cboDatabase"},
                                 {"vseNew_0", "frmNewDatabase", "cboManufacturer"},
                                 {"vseNew_1", "frmMotorFamily", "cboProductFamily"},
                                 {"vseNew_2", "frmNewDatabase", "cboProductKey"}};
    openMotor("AS Step", "AS-17S", [this, &buttons](QDialog& w) {
        for (const NewButton& b : buttons) {
            SCOPED_TRACE(b.button);
            messages.clear();
            dialogs.queue([this](QDialog& dialog) {
                auto* box = child<QLineEdit>(dialog, "txtDatabase");
                box->setFocus();
                QTest::keyClicks(box, "   ");
                QTest::keyClick(box, Qt::Key_Return);
                EXPECT_TRUE(dialog.isVisible());
                EXPECT_EQ(messages.codes(), std::vector<int>{kNameNeeded});
                box->clear();
                child<QPushButton>(dialog, "vseCommand_0")->click();
                EXPECT_TRUE(dialog.isVisible());
                EXPECT_EQ(messages.codes(), (std::vector<int>{kNameNeeded, kNameNeeded}));
                catalog_ui_testing::typeAndOkay(dialog, "Named Entry");
                EXPECT_FALSE(dialog.isVisible());
            });
            child<QPushButton>(w, b.button)->click();
            EXPECT_EQ(dialogs.seen().back(), b.dialog);
            EXPECT_EQ(messages.codes(), (std::vector<int>{kNameNeeded, kNameNeeded}));
            EXPECT_TRUE(child<QComboBox>(w, b.list)->currentText().startsWith("Named Entry"));
        }
        child<QPushButton>(w, "vseCommand_0")->click();
    });
}

// A name dialog's box holds 35 characters: a name typed or pasted beyond them is cut there and
// the box says so, as the Data box does; Okay then hands back the 35 characters.
TEST_P(Names, ANameDialogCutsANameAtThirtyFiveCharactersAndSaysSo) {
    const NewButton buttons[] = {{"vseNew_0", "frmNewDatabase", "cboManufacturer"},
                                 {"vseNew_1", "frmMotorFamily", "cboProductFamily"}};
    const QString note = QString::fromStdString(msFctResText(41)).replace("%d", "35");
    // 43 characters: the typed name loses "GmbH & Co", the pasted one its last letters.
    const QString typedName = QStringLiteral("Südwestdeutsche Antriebstechnik GmbH & Co");
    const QString pastedName = QStringLiteral("Servoantriebe für Werkzeugmaschinen Süd");
    openMotor("AS Step", "AS-17S", [&](QDialog& w) {
        for (const NewButton& b : buttons) {
            SCOPED_TRACE(b.button);
            dialogs.queue([&](QDialog& dialog) {
                catalog_ui_testing::activate(dialog);
                auto* box = child<QLineEdit>(dialog, "txtDatabase");
                QTest::mouseClick(box, Qt::LeftButton);
                markNotes();
                typeKeys(typedName);
                EXPECT_EQ(box->text(), typedName.left(35));
                EXPECT_EQ(QToolTip::text(), note);
                if (GetParam() == EntryLocale::Machine) {
                    QWidget* tip = shownToolTip();
                    ASSERT_NE(tip, nullptr);
                    testing_support::saveScreenshotWithPopup(
                        dialog, *tip, "Motalog-" + std::string(b.dialog) + "-name-cut");
                }
                // Pasted over the whole text: cut at 35 as well, and said.
                markNotes();
                box->selectAll();
                QApplication::clipboard()->setText(pastedName);
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                EXPECT_EQ(box->text(), pastedName.left(35));
                EXPECT_EQ(QToolTip::text(), note);
                QTest::mouseClick(child<QPushButton>(dialog, "vseCommand_0"), Qt::LeftButton);
                EXPECT_FALSE(dialog.isVisible());
            });
            child<QPushButton>(w, b.button)->click();
            EXPECT_EQ(dialogs.seen().back(), b.dialog);
            EXPECT_EQ(child<QComboBox>(w, b.list)->currentText(), pastedName.left(35));
        }
        child<QPushButton>(w, "vseCommand_0")->click();
    });
    EXPECT_TRUE(messages.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Locales, Names,
                         ::testing::Values(EntryLocale::Machine, EntryLocale::German),
                         [](const ::testing::TestParamInfo<EntryLocale>& info) {
                             return localeName(info.param);
                         });

// ---- Additional data ----

// The Data box holds 15 characters: typing stops there and pasting is cut there, and both say
// so where the user types.
TEST_F(CatalogWindowTest, TheDataBoxStopsAtFifteenCharactersAndSaysSo) {
    mSubRegisterDatabaseFile(kSample);
    startMainWindow();
    const QString note = QString::fromStdString(msFctResText(41)).replace("%d", "15");
    openMotorEditor("AS Step", "AS-17S", [&note](QDialog& w) {
        child<QTabWidget>(w, "tabMotorData")->setCurrentIndex(1);
        auto* name = child<QLineEdit>(w, "txtDescription_0");
        auto* data = child<QLineEdit>(w, "txtDescription_1");
        QTest::mouseClick(name, Qt::LeftButton);
        typeKeys("Standard");
        QTest::mouseClick(data, Qt::LeftButton);
        markNotes();
        typeKeys("IP65 per EN 60034-5");
        EXPECT_EQ(data->text(), "IP65 per EN 600");
        EXPECT_EQ(QToolTip::text(), note);
        // Pasted over the whole text: cut at 15 as well, and said.
        markNotes();
        data->selectAll();
        QApplication::clipboard()->setText("Class F per EN 60034-1");
        QTest::keyClick(data, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(data->text(), "Class F per EN ");
        EXPECT_EQ(QToolTip::text(), note);
        const int lines = child<QListWidget>(w, "lstData")->count();
        child<QPushButton>(w, "vseSubmit")->click();
        EXPECT_EQ(child<QListWidget>(w, "lstData")->count(), lines + 1);
        child<QPushButton>(w, "vseCommand_0")->click();
    });
    // Stored without the blank at its end, as every line is.
    EXPECT_EQ(query(kSample,
                    "SELECT Value FROM MotorAddData WHERE Data = 'Standard' AND ID = "
                    "(SELECT ID FROM MotorData WHERE ProductKey = 'AS-17S')"),
              "Class F per EN");
    EXPECT_TRUE(messages.shown().empty());
}

}  // namespace

}  // namespace refused_entry_test
