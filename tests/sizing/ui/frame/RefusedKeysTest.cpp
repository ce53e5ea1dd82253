// The record of a box's refused keys: what the box shows of an entry and whether the entry is
// taken when it ends, the refusal quoting what the box shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "sizing/ui/frame/RefusedKeys.h"
#include "tests/support/ScriptedMessages.h"

namespace refused_keys_test {

namespace {

struct EntryCase {
    const char* name;
    int length;        // the characters the record lets the box hold; 0: no limit
    int ownMaxLength;  // a limit of the box itself; 0: none
    const char* written;
    // What the user does in the box; the record refuses a key the box's filter refuses.
    std::function<void(QLineEdit&)> edit;
    const char* shown;  // the box's text when the entry ends
    bool taken;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

void typeRefused(QLineEdit& box, const char* key) { RefusedKeys::of(box).refuse(key); }

const EntryCase kCases[] = {
    {"AKeyBeyondTheLengthStandsInTheBox", 4, 0, "",
     [](QLineEdit& box) { QTest::keyClicks(&box, "12345"); }, "12345", false},
    // Which key stands beyond the length does not matter: the entry fits once any one goes.
    {"AnyKeyDeletedLetsItFit", 4, 0, "",
     [](QLineEdit& box) {
         QTest::keyClicks(&box, "12345");
         QTest::keyClick(&box, Qt::Key_Home);
         QTest::keyClick(&box, Qt::Key_Delete);
     },
     "2345", true},
    {"APastedTextLongerThanTheBoxHolds", 4, 0, "",
     [](QLineEdit& box) {
         QApplication::clipboard()->setText("123456");
         box.paste();
     },
     "123456", false},
    {"ALongerTextTheProgramWroteLeftAsItIs", 4, 0, "0.0125", [](QLineEdit&) {}, "0.0125", true},
    {"ALongerTextTheProgramWroteAndTheUserLengthened", 4, 0, "0.0125",
     [](QLineEdit& box) {
         box.end(false);
         QTest::keyClicks(&box, "5");
     },
     "0.01255", false},
    {"ARefusedKeyStandsWhereItWasTyped", 0, 0, "",
     [](QLineEdit& box) {
         QTest::keyClicks(&box, "1");
         typeRefused(box, "x");
         QTest::keyClicks(&box, "2");
     },
     "1x2", false},
    {"ARefusedKeyDeletedAgainIsNoPartOfTheEntry", 0, 0, "",
     [](QLineEdit& box) {
         QTest::keyClicks(&box, "1");
         typeRefused(box, "x");
         QTest::keyClick(&box, Qt::Key_Backspace);
         QTest::keyClicks(&box, "2");
     },
     "12", true},
    {"ARefusedKeyTypedOverASelectionTakesItsPlace", 0, 0, "25",
     [](QLineEdit& box) {
         box.selectAll();
         typeRefused(box, "-");
     },
     "-", false},
    // A box whose own limit keeps the key out cannot show it; its entry is never taken all the
    // same.
    {"ARefusedKeyTheBoxCannotHold", 0, 2, "12", [](QLineEdit& box) { typeRefused(box, "x"); }, "12",
     false},
};

class RefusedKeysEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(RefusedKeysEntry, ShowsTheEntryAndTakesItOnlyWithoutARefusedKey) {
    const EntryCase& c = GetParam();
    testing_support::ScriptedMessages messages;
    QLineEdit box;
    if (c.ownMaxLength > 0) box.setMaxLength(c.ownMaxLength);
    if (c.length > 0) RefusedKeys::of(box).holdAtMost(c.length);
    box.setText(c.written);
    box.show();
    const QColor unmarked = box.palette().color(QPalette::Base);
    c.edit(box);
    EXPECT_EQ(box.text().toStdString(), c.shown);
    EXPECT_EQ(RefusedKeys::of(box).anyRefused(), !c.taken);
    EXPECT_EQ(box.palette().color(QPalette::Base) == unmarked, c.taken);

    EXPECT_EQ(RefusedKeys::of(box).endEntry(), c.taken);
    if (c.taken) {
        EXPECT_TRUE(messages.shown().empty());
    } else {
        ASSERT_EQ(messages.codes(), std::vector<int>{3003});
        EXPECT_EQ(messages.shown()[0].textNumber, 618);
        EXPECT_EQ(messages.shown()[0].additionalText, std::string("\"") + c.shown + "\"");
    }
    // The next entry starts afresh.
    EXPECT_EQ(box.palette().color(QPalette::Base), unmarked);
    EXPECT_FALSE(RefusedKeys::of(box).anyRefused());
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedKeysEntry, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EntryCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

}  // namespace refused_keys_test
