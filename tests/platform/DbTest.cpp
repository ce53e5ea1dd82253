#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/Db.h"
#include "platform/RunTimeError.h"
#include "tests/support/FullDisk.h"
#include "tests/support/NumericLocale.h"
#include "tests/support/SqlFixture.h"
#include "tests/support/TempProgramFolder.h"

using dao::Database;
using dao::DbError;
using dao::Value;
using testing_support::createDatabase;
using testing_support::TempFolder;

namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE Motors (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT COLLATE NOCASE,
    "Index" INTEGER,
    Torque DOUBLE,
    Brake YESNO DEFAULT 0);
INSERT INTO Motors (Name, "Index", Torque, Brake) VALUES ('Zeta', 3, 1.5, -1);
INSERT INTO Motors (Name, "Index", Torque, Brake) VALUES ('alpha', 1, NULL, 0);
INSERT INTO Motors (Name, "Index", Torque, Brake) VALUES ('O''Brien "X"', 2, 7.25, 0);
INSERT INTO Motors (Name, "Index", Torque, Brake) VALUES ('Name', 4, 2.0, 0);
)sql";

int errorNumberOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const DbError& error) {
        return error.number();
    }
    return 0;
}

class DbTest : public ::testing::Test {
  protected:
    void SetUp() override {
        path = folder.file("motors.db");
        createDatabase(path, kSchema);
        db = Database::open(path);
    }
    std::vector<std::string> names(dao::Recordset& rs) {
        std::vector<std::string> result;
        for (; !rs.eof(); rs.moveNext()) result.push_back(rs.getText("Name"));
        return result;
    }
    TempFolder folder;
    std::string path;
    std::unique_ptr<Database> db;
};

TEST(DbOpen, MissingFileFailsAndCreatesNothing) {
    TempFolder folder;
    const std::string path = folder.file("absent.mdb");
    EXPECT_EQ(errorNumberOf([&] { Database::open(path); }), platform::err::kCouldNotFindFile);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(platform::lastRunTimeError().number, platform::err::kCouldNotFindFile);
}

TEST(DbOpen, FileThatIsNoDatabaseFailsAndStaysUnchanged) {
    TempFolder folder;
    const std::string path = folder.file("notes.mdb");
    const std::string text(2048, 'x');
    testing_support::writeTextFile(path, text);
    EXPECT_EQ(errorNumberOf([&] { Database::open(path); }), platform::err::kNotADatabase);
    EXPECT_EQ(testing_support::readTextFile(path), text);
}

TEST_F(DbTest, TableRowsComeBackInStoredOrder) {
    auto rs = db->openTable("Motors");
    EXPECT_EQ(rs->recordCount(), 4);
    EXPECT_EQ(names(*rs), (std::vector<std::string>{"Zeta", "alpha", "O'Brien \"X\"", "Name"}));
}

TEST_F(DbTest, KeywordColumnIsOrderedAndReadByName) {
    auto rs = db->openSnapshot("SELECT * FROM Motors ORDER BY \"Index\"");
    EXPECT_EQ(rs->getInteger("Index"), 1);
    EXPECT_EQ(names(*rs), (std::vector<std::string>{"alpha", "O'Brien \"X\"", "Zeta", "Name"}));
}

// Names reach the query only as bound values, so quotes and column names are plain data.
class DbParameterTest : public DbTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DbParameterTest, NameMatchesOnlyItsOwnRow) {
    auto rs = db->openDynaset("Motors", "Name = ?", {Value(GetParam())});
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->getText("Name"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(QuotesAndColumnNames, DbParameterTest,
                         ::testing::Values("O'Brien \"X\"", "Name", "Zeta"));

TEST_F(DbTest, TextComparesIgnoringCase) {
    auto rs = db->openDynaset("Motors", "Name = ?", {Value("ALPHA")});
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->getText("Name"), "alpha");
    auto table = db->openTable("Motors");
    EXPECT_TRUE(table->findFirst("Name", Value("ZETA")));
    EXPECT_EQ(table->getText("Name"), "Zeta");
}

// NOCASE folds only A to Z; the caseless collation folds every letter, in queries, while the
// file's own schema and its NOCASE columns stay as they were.
TEST_F(DbTest, CaselessCollationComparesEveryLetterIgnoringCase) {
    db->execute("INSERT INTO Motors (Name) VALUES (?)", {Value("Müller Straße")});
    const std::string nocase = "SELECT count(*) AS n FROM Motors WHERE Name = ?";
    const std::string caseless = nocase + " COLLATE " + dao::kCaselessCollation;
    EXPECT_EQ(db->openSnapshot(nocase, {Value("MÜLLER STRASSE")})->getInteger("n"), 0);
    EXPECT_EQ(db->openSnapshot(caseless, {Value("MÜLLER STRASSE")})->getInteger("n"), 1);
    EXPECT_EQ(db->openSnapshot(caseless, {Value("müller straße")})->getInteger("n"), 1);
    EXPECT_EQ(db->openSnapshot(caseless, {Value("Muller Straße")})->getInteger("n"), 0);
    EXPECT_EQ(db->openSnapshot(caseless, {Value("ALPHA")})->getInteger("n"), 1);
    // Sorted by it, small and capital letters interleave as one alphabet would have them.
    auto sorted = db->openSnapshot(
        std::string("SELECT Name FROM Motors WHERE Name <> 'O''Brien \"X\"' ORDER BY Name "
                    "COLLATE ") +
        dao::kCaselessCollation);
    EXPECT_EQ(names(*sorted), (std::vector<std::string>{"alpha", "Müller Straße", "Name", "Zeta"}));
    db->close();
    EXPECT_EQ(testing_support::queryText(path,
                                         "SELECT count(*) FROM sqlite_master WHERE sql LIKE "
                                         "'%CASELESS%'"),
              "0");
}

TEST_F(DbTest, FindFirstMovesToMatchOrReportsNoMatch) {
    auto rs = db->openTable("Motors");
    EXPECT_TRUE(rs->findFirst("ID", Value(3)));
    EXPECT_EQ(rs->getText("Name"), "O'Brien \"X\"");
    EXPECT_FALSE(rs->findFirst("ID", Value(99)));
    EXPECT_TRUE(rs->noMatch());
    EXPECT_EQ(rs->getLong("ID"), 3);
}

// The windowed programs run with the C library in the user's locale; a German decimal comma must
// not reach the text of a stored number, nor stop the reading of a number stored as text.
TEST_F(DbTest, NumbersAndTheirTextsKeepThePointInAGermanLocale) {
    testing_support::NumericLocale german(testing_support::kGermanLocale);
    SKIP_WITHOUT_LOCALE(german);
    auto rs = db->openDynaset("Motors", "Name = ?", {Value("Zeta")});
    EXPECT_EQ(rs->getText("Torque"), "1.5");
    EXPECT_EQ(Value(7.25).toText(), "7.25");
    EXPECT_EQ(Value("2.5 mm").toDouble(), 2.5);
    // A text compared with a stored number: 7.25 is O'Brien's torque.
    auto table = db->openTable("Motors");
    EXPECT_TRUE(table->findFirst("Torque", Value("7.25")));
    EXPECT_EQ(table->getText("Name"), "O'Brien \"X\"");
}

TEST_F(DbTest, NullIsDetectedByTypedReads) {
    auto rs = db->openDynaset("Motors", "Name = ?", {Value("alpha")});
    EXPECT_TRUE(rs->isNull("Torque"));
    EXPECT_EQ(errorNumberOf([&] { rs->getDouble("Torque"); }), platform::err::kInvalidUseOfNull);
    EXPECT_EQ(errorNumberOf([&] { rs->getText("Torque"); }), platform::err::kInvalidUseOfNull);
}

TEST_F(DbTest, ReadErrorsCarryTheirNumbers) {
    auto rs = db->openTable("Motors");
    EXPECT_EQ(errorNumberOf([&] { rs->getText("NoSuchColumn"); }), platform::err::kItemNotFound);
    rs->moveLast();
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
    EXPECT_EQ(errorNumberOf([&] { rs->getText("Name"); }), platform::err::kNoCurrentRecord);
    EXPECT_EQ(errorNumberOf([&] { rs->moveNext(); }), platform::err::kNoCurrentRecord);
    EXPECT_EQ(errorNumberOf([&] { db->openSnapshot("SELECT Missing FROM Motors"); }),
              platform::err::kCannotRunQuery);
}

TEST_F(DbTest, YesNoReadsAsBooleanAndWritesMinusOne) {
    auto rs = db->openTable("Motors");
    EXPECT_TRUE(rs->getBool("Brake"));
    rs->moveNext();
    EXPECT_FALSE(rs->getBool("Brake"));
    rs->edit();
    rs->setField("Brake", Value(true));
    rs->update();
    EXPECT_EQ(testing_support::queryText(path, "SELECT Brake FROM Motors WHERE Name = 'alpha'"),
              "-1");
}

TEST_F(DbTest, SixteenBitReadsOverflow) {
    db->execute("UPDATE Motors SET \"Index\" = 40000 WHERE Name = ?", {Value("Zeta")});
    auto rs = db->openTable("Motors");
    EXPECT_EQ(errorNumberOf([&] { rs->getInteger("Index"); }), platform::err::kOverflow);
    EXPECT_EQ(rs->getLong("Index"), 40000);
}

TEST_F(DbTest, AddNewAppendsAndKeepsPosition) {
    auto rs = db->openTable("Motors");
    rs->addNew();
    rs->setField("Name", Value("Omega"));
    rs->update();
    EXPECT_EQ(rs->getText("Name"), "Zeta");
    EXPECT_EQ(rs->recordCount(), 5);
    EXPECT_EQ(rs->lastModifiedId(), 5);
    rs->moveLast();
    EXPECT_EQ(rs->getText("Name"), "Omega");
    EXPECT_FALSE(rs->getBool("Brake")) << "column default applies to fields not set";
}

TEST_F(DbTest, CancelUpdateDiscardsTheRow) {
    auto rs = db->openTable("Motors");
    rs->edit();
    rs->setField("Name", Value("Changed"));
    rs->cancelUpdate();
    EXPECT_EQ(rs->getText("Name"), "Zeta");
    EXPECT_EQ(db->openDynaset("Motors", "Name = ?", {Value("Changed")})->recordCount(), 0);
}

TEST_F(DbTest, DeletedIdIsNeverReused) {
    auto rs = db->openTable("Motors");
    rs->moveLast();
    const long long lastId = rs->getLong("ID");
    rs->deleteRecord();
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
    rs->addNew();
    rs->setField("Name", Value("Replacement"));
    rs->update();
    EXPECT_GT(rs->lastModifiedId(), lastId);
    EXPECT_EQ(db->openTable("Motors")->recordCount(), 4);
}

TEST_F(DbTest, TransactionKeepsCommittedRows) {
    {
        dao::Transaction change(*db);
        db->execute("DELETE FROM Motors WHERE Name = 'alpha'");
        change.commit();
    }
    EXPECT_EQ(db->openTable("Motors")->recordCount(), 3);  // four rows less the one deleted
}

TEST_F(DbTest, TransactionEndedByAFailureRollsBack) {
    try {
        dao::Transaction change(*db);
        db->execute("DELETE FROM Motors");
        db->execute("INSERT INTO NoSuchTable VALUES (1)");
        change.commit();
    } catch (const DbError&) {
    }
    // Both the deletion and the failed insert are undone: the four rows of the schema remain.
    EXPECT_EQ(db->openTable("Motors")->recordCount(), 4);
    // The database takes a new change afterwards: no transaction was left open.
    dao::Transaction next(*db);
    next.commit();
}

TEST_F(DbTest, NestedTransactionIsPartOfTheOuterChange) {
    {
        dao::Transaction outer(*db);
        db->execute("DELETE FROM Motors WHERE Name = 'alpha'");
        {
            dao::Transaction committed(*db);
            db->execute("DELETE FROM Motors WHERE Name = 'Zeta'");
            committed.commit();
        }
        try {
            dao::Transaction failed(*db);
            db->execute("DELETE FROM Motors");
            db->execute("INSERT INTO NoSuchTable VALUES (1)");
            failed.commit();
        } catch (const DbError&) {
        }
        // The failed inner change undid only its own deletion: four rows less alpha and Zeta.
        EXPECT_EQ(db->openTable("Motors")->recordCount(), 2);
        EXPECT_TRUE(db->inTransaction());
    }
    // The outer change ended without commit: its committed inner part is undone with it.
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(db->openTable("Motors")->recordCount(), 4);
}

TEST_F(DbTest, DeleteThenMoveNextReachesFollowingRow) {
    auto rs = db->openTable("Motors");
    rs->deleteRecord();
    rs->moveNext();
    EXPECT_EQ(rs->getText("Name"), "alpha");
    EXPECT_EQ(rs->recordCount(), 3);
}

TEST_F(DbTest, ConstraintFailuresAreNumbered) {
    db->execute("CREATE TABLE Drives (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT NOT NULL)");
    db->execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON Motors BEGIN SELECT RAISE(ABORT, 'refused'); END");
    auto drives = db->openTable("Drives");
    drives->addNew();
    EXPECT_EQ(errorNumberOf([&] { drives->update(); }), platform::err::kFieldRequired);
    auto motors = db->openTable("Motors");
    motors->addNew();
    motors->setField("Name", Value("X"));
    EXPECT_EQ(errorNumberOf([&] { motors->update(); }), platform::err::kValidationRule);
    motors->cancelUpdate();
    EXPECT_EQ(motors->recordCount(), 4);
}

// Older files gain columns; the upgrade must work whether the table holds rows or not.
class DbAddColumnTest : public DbTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DbAddColumnTest, AlterTableAddsColumnReadAsNull) {
    if (!GetParam()) db->execute("DELETE FROM Motors");
    EXPECT_FALSE(db->columnExists("Motors", "Voltage"));
    db->execute("ALTER TABLE Motors ADD COLUMN Voltage DOUBLE;");
    EXPECT_TRUE(db->columnExists("MOTORS", "voltage"));
    auto rs = db->openTable("Motors");
    EXPECT_TRUE(rs->hasField("Voltage"));
    if (GetParam()) {
        EXPECT_TRUE(rs->isNull("Voltage"));
    }
    rs->addNew();
    rs->setField("Voltage", Value(230.0));
    rs->update();
    rs->moveLast();
    EXPECT_DOUBLE_EQ(rs->getDouble("Voltage"), 230.0);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutRows, DbAddColumnTest, ::testing::Bool());

TEST_F(DbTest, ClosedDatabaseFailsCleanly) {
    auto rs = db->openTable("Motors");
    db->close();
    db->close();
    EXPECT_FALSE(db->isOpen());
    EXPECT_EQ(errorNumberOf([&] { rs->edit(); }), 3420);
    EXPECT_EQ(errorNumberOf([&] { db->openTable("Motors"); }), 3420);
}

// A prepared query runs again with new values, its rows read by column index.
TEST_F(DbTest, PreparedQueryRunsAgainWithNewValues) {
    auto query = db->prepare("SELECT Name, Torque FROM Motors WHERE \"Index\" >= ? ORDER BY ID");
    EXPECT_EQ(query->columnIndex("torque"), 1);
    EXPECT_EQ(query->columnIndex("Brake"), -1);
    query->start({3});
    std::vector<std::string> names;
    while (query->next()) names.push_back(query->column(0).toText());
    EXPECT_EQ(names, (std::vector<std::string>{"Zeta", "Name"}));
    query->start({1});
    ASSERT_TRUE(query->next());
    EXPECT_EQ(query->column(0).toText(), "Zeta");
    EXPECT_EQ(query->column(1).toDouble(), 1.5);
    ASSERT_TRUE(query->next());
    EXPECT_TRUE(query->isNull(1));   // alpha has no torque
    EXPECT_TRUE(query->isNull(-1));  // a column the result lacks reads as Null
    EXPECT_TRUE(query->column(5).isNull());
}

TEST_F(DbTest, PreparedInsertIsReusedRowAfterRow) {
    auto insert = db->prepare("INSERT INTO Motors (Name, \"Index\", Brake) VALUES (?, ?, ?)");
    EXPECT_EQ(insert->execute({"Kappa", 5, true}), 1);
    EXPECT_EQ(insert->execute({"Lambda", 6, false}), 1);
    auto rs = db->openDynaset("Motors", "\"Index\" >= 5", {}, "\"Index\"");
    EXPECT_EQ(names(*rs), (std::vector<std::string>{"Kappa", "Lambda"}));
    rs->moveFirst();
    EXPECT_EQ(rs->getLong("Brake"), -1);
    // A value the table refuses carries its number.
    auto duplicate = db->prepare("INSERT INTO Motors (ID, Name) VALUES (?, ?)");
    EXPECT_EQ(errorNumberOf([&] { duplicate->execute({1, "Again"}); }), 3022);
}

TEST_F(DbTest, PreparedQueryOfAClosedDatabaseFailsCleanly) {
    auto query = db->prepare("SELECT Name FROM Motors");
    EXPECT_EQ(errorNumberOf([&] { db->prepare("SELECT Missing FROM Motors"); }), 3061);
    db->close();
    EXPECT_EQ(errorNumberOf([&] { query->start(); }), 3420);
    EXPECT_EQ(errorNumberOf([&] { db->prepare("SELECT Name FROM Motors"); }), 3420);
}

TEST_F(DbTest, TableExistsIgnoresCase) {
    EXPECT_TRUE(db->tableExists("motors"));
    EXPECT_FALSE(db->tableExists("Drives"));
}

// Another program's change to the file: a table added, leaving the rows the tests read as they
// were.
void addTableElsewhere(const std::string& path) {
    createDatabase(path, "CREATE TABLE Elsewhere (X INTEGER);");
}

// Lays a changed copy of the file over it in place, as cp or a restore does.
void copyChangedOverInPlace(const std::string& path) {
    testing_support::rewriteInPlace(path, "CREATE TABLE Elsewhere (X INTEGER);");
}

// Puts a changed copy in the file's place by renaming it over the file: another inode.
void renameChangedOver(const std::string& path) {
    const std::string copy = path + ".copy";
    std::filesystem::copy_file(path, copy);
    addTableElsewhere(copy);
    std::filesystem::rename(copy, path);
}

// What happened to the file after it was opened: deleted, moved away, write-protected (its
// permissions cleared, which must hold even where the tests run with rights that ignore them), or
// changed by another program (written through its own connection, overwritten in place by a
// changed copy, or replaced by one).
struct FileChange {
    const char* name;
    std::function<void(const std::string&)> change;
    dao::WriteBlock block;
    int error;
};

void PrintTo(const FileChange& c, std::ostream* os) { *os << c.name; }

class DbWriteBlockTest : public DbTest, public ::testing::WithParamInterface<FileChange> {};

TEST_P(DbWriteBlockTest, EveryChangeIsRefusedBeforeItRunsAndReadsGoOn) {
    const FileChange& c = GetParam();
    EXPECT_EQ(db->writeBlock(), dao::WriteBlock::None);
    auto prepared = db->prepare("UPDATE Motors SET Torque = ? WHERE Name = 'Zeta'");
    c.change(path);
    EXPECT_EQ(db->writeBlock(), c.block);
    const std::vector<std::function<void()>> changes = {
        [&] { db->execute("DELETE FROM Motors"); },
        [&] { prepared->execute({9.5}); },
        [&] {
            auto rs = db->openTable("Motors");
            rs->addNew();
            rs->setField("Name", "Omega");
            rs->update();
        },
        [&] { db->execute("ALTER TABLE Motors ADD COLUMN Extra INTEGER"); },
    };
    for (size_t i = 0; i < changes.size(); ++i) EXPECT_EQ(errorNumberOf(changes[i]), c.error) << i;
    // The file still reads as it was, and a change begun and ended leaves nothing behind.
    auto rs = db->openTable("Motors");
    EXPECT_EQ(names(*rs), (std::vector<std::string>{"Zeta", "alpha", "O'Brien \"X\"", "Name"}));
    {
        dao::Transaction change(*db);
        EXPECT_EQ(errorNumberOf([&] { db->execute("DELETE FROM Motors WHERE ID = 1"); }), c.error);
    }
    EXPECT_EQ(db->openTable("Motors")->recordCount(), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DbWriteBlockTest,
    ::testing::Values(
        FileChange{"Deleted", [](const std::string& p) { std::filesystem::remove(p); },
                   dao::WriteBlock::FileGone, platform::err::kCouldNotFindFile},
        FileChange{"Moved", [](const std::string& p) { std::filesystem::rename(p, p + ".moved"); },
                   dao::WriteBlock::FileGone, platform::err::kCouldNotFindFile},
        FileChange{"WriteProtected",
                   [](const std::string& p) {
                       std::filesystem::permissions(p, std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::group_read);
                   },
                   dao::WriteBlock::WriteProtected, 3027},
        FileChange{"OwnerReadGroupWrite",
                   [](const std::string& p) {
                       std::filesystem::permissions(p, static_cast<std::filesystem::perms>(0464));
                   },
                   dao::WriteBlock::WriteProtected, 3027},
        // Every change first writes its journal as a new file beside the database.
        FileChange{"FolderProtected",
                   [](const std::string& p) {
                       testing_support::protectFolder(
                           std::filesystem::path(p).parent_path().string());
                   },
                   dao::WriteBlock::FolderProtected, 3027},
        FileChange{"WrittenByAnotherProgram", addTableElsewhere, dao::WriteBlock::ChangedElsewhere,
                   3197},
        FileChange{"CopiedOverInPlace", copyChangedOverInPlace, dao::WriteBlock::ChangedElsewhere,
                   3197},
        FileChange{"ReplacedByRename", renameChangedOver, dao::WriteBlock::ChangedElsewhere, 3197}),
    [](const ::testing::TestParamInfo<FileChange>& info) { return info.param.name; });

// A disk with no room left under the file: a change fails as it runs, with the number of a full
// disk, and the file keeps every byte; the connection tells that its last change found the disk
// full, even after the rollback that follows fails for want of a transaction (SQLite has rolled the
// change back itself). Nothing is refused before a change: once there is room the next goes
// through, and the full disk is forgotten.
class DbFullDiskTest : public ::testing::Test {
  protected:
    void SetUp() override {
        path = folder.file("motors.db");
        createDatabase(path, kSchema);
        db = Database::open(path);
    }
    testing_support::FullDisk disk;
    TempFolder folder;
    std::string path;
    std::unique_ptr<Database> db;
};

TEST_F(DbFullDiskTest, AChangeFailsAsItRunsAndTheFullDiskIsTold) {
    const std::string before = testing_support::readTextFile(path);
    disk.fill();
    EXPECT_EQ(db->writeBlock(), dao::WriteBlock::None);
    EXPECT_FALSE(db->diskFullAtLastChange());
    EXPECT_EQ(errorNumberOf([&] { db->execute("DELETE FROM Motors"); }), platform::err::kDiskFull);
    EXPECT_TRUE(db->diskFullAtLastChange());
    {
        dao::Transaction change(*db);
        EXPECT_EQ(errorNumberOf([&] { db->execute("DELETE FROM Motors WHERE ID = 1"); }),
                  platform::err::kDiskFull);
    }
    EXPECT_TRUE(db->diskFullAtLastChange());
    EXPECT_EQ(db->writeBlock(), dao::WriteBlock::None);
    EXPECT_EQ(db->openTable("Motors")->recordCount(), 4);
    EXPECT_EQ(testing_support::readTextFile(path), before);
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
    disk.makeRoom();
    EXPECT_EQ(db->execute("DELETE FROM Motors WHERE ID = 1"), 1);
    EXPECT_FALSE(db->diskFullAtLastChange());
}

TEST_F(DbTest, AFileWritableAgainTakesChangesAgain) {
    namespace fs = std::filesystem;
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_EQ(errorNumberOf([&] { db->execute("DELETE FROM Motors WHERE ID = 1"); }), 3027);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(db->writeBlock(), dao::WriteBlock::None);
    EXPECT_EQ(db->execute("DELETE FROM Motors WHERE ID = 1"), 1);
}

// The open file overwritten in place with other bytes, as a disk fault or another program would:
// it no longer reads as a database, so it is damaged and takes no change.
TEST_F(DbTest, AFileOverwrittenUnderTheConnectionIsDamagedAndTakesNoChange) {
    EXPECT_FALSE(db->damaged());
    EXPECT_EQ(db->writeBlock(), dao::WriteBlock::None);
    testing_support::overwriteInPlace(path);
    EXPECT_TRUE(db->damaged());
    EXPECT_EQ(db->writeBlock(), dao::WriteBlock::Damaged);
    // The change is refused before it runs, the file having changed under the connection; what
    // the user is told is the damage above.
    EXPECT_NE(errorNumberOf([&] { db->execute("UPDATE Motors SET Torque = 1"); }), 0);
    // Write protection is told first: it alone explains why nothing can be stored.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    EXPECT_EQ(db->writeBlock(), dao::WriteBlock::WriteProtected);
}

// A file with one damaged page, the one that holds the table's rows, still opens as a database:
// reading every page finds the damage, and a change to those rows fails.
TEST_F(DbTest, AFileWithADamagedPageOpensButIsDamaged) {
    ASSERT_EQ(db->openSnapshot("SELECT rootpage FROM sqlite_master WHERE name = 'Motors'")
                  ->getLong("rootpage"),
              2);
    const auto page =
        static_cast<std::size_t>(db->openSnapshot("PRAGMA page_size")->getLong("page_size"));
    db->close();
    testing_support::overwriteInPlace(path, page, page);
    db = Database::open(path);
    EXPECT_TRUE(db->damaged());
    EXPECT_EQ(db->writeBlock(), dao::WriteBlock::Damaged);
    EXPECT_NE(errorNumberOf([&] { db->execute("UPDATE Motors SET Torque = 1"); }), 0);
}

// A file emptied in place is an empty database, not a damaged one: what it lacks is for the
// program that knows its tables to tell.
TEST_F(DbTest, AFileEmptiedInPlaceIsNoDamagedDatabase) {
    std::filesystem::resize_file(path, 0);
    EXPECT_FALSE(db->damaged());
    EXPECT_FALSE(db->tableExists("Motors"));
}

// What the program writes itself never counts as a change by another program: not through two
// connections to the one file, in turn, inside transactions and outside, nor a change rolled back.
TEST_F(DbTest, ItsOwnWritesThroughEveryConnectionNeverCountAsChangedElsewhere) {
    auto second = Database::open(path);
    auto insert = db->prepare("INSERT INTO Motors (Name) VALUES (?)");
    for (int round = 0; round < 3; ++round) {
        for (Database* each : {db.get(), second.get()}) {
            EXPECT_EQ(each->writeBlock(), dao::WriteBlock::None) << round;
            each->execute("UPDATE Motors SET Torque = ? WHERE ID = 1", {round});
            {
                dao::Transaction change(*each);
                each->execute("UPDATE Motors SET Torque = Torque + 1 WHERE ID = 2");
                change.commit();
            }
            {
                dao::Transaction undone(*each);
                each->execute("DELETE FROM Motors");
            }
        }
        insert->execute({"Row " + std::to_string(round)});
        dao::Transaction nested(*second);
        {
            dao::Transaction inner(*second);
            second->execute("UPDATE Motors SET Torque = 0 WHERE ID = 3");
            inner.commit();
        }
        nested.commit();
    }
    EXPECT_EQ(db->writeBlock(), dao::WriteBlock::None);
    EXPECT_EQ(second->writeBlock(), dao::WriteBlock::None);
    EXPECT_EQ(db->openTable("Motors")->recordCount(), 7);
}

// A file changed by another program takes changes again once it has been read again: opened anew.
TEST_F(DbTest, AFileChangedElsewhereTakesChangesOnceOpenedAgain) {
    copyChangedOverInPlace(path);
    EXPECT_EQ(errorNumberOf([&] { db->execute("DELETE FROM Motors WHERE ID = 1"); }), 3197);
    db->close();
    db = Database::open(path);
    EXPECT_EQ(db->writeBlock(), dao::WriteBlock::None);
    EXPECT_EQ(db->execute("DELETE FROM Motors WHERE ID = 1"), 1);
    EXPECT_TRUE(db->tableExists("Elsewhere"));
}

TEST(DbQuote, IdentifiersAreQuotedWithDoubledQuotes) {
    EXPECT_EQ(dao::quoteIdentifier("Index"), "\"Index\"");
    EXPECT_EQ(dao::quoteIdentifier("a\"b"), "\"a\"\"b\"");
}

}  // namespace
