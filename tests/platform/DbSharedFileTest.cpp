// A database file that other programs use too: another program's committed change is seen in
// every journal mode and by each of its signs alone; a file locked by another program is neither
// damaged nor changed; and the checks that only bite for a user without root's rights (a file
// opened while protected, a file in write-ahead log mode in a folder that takes no new file) run
// as such a user.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "platform/Db.h"
#include "platform/Files.h"
#include "platform/RunTimeError.h"
#include "tests/support/OtherProgram.h"
#include "tests/support/PlainUser.h"
#include "tests/support/SqlFixture.h"
#include "tests/support/TempProgramFolder.h"

namespace db_shared_file_test {

namespace {

namespace fs = std::filesystem;
using dao::Database;
using dao::WriteBlock;
using testing_support::OtherProgram;
using testing_support::TempFolder;

constexpr const char* kSchema = R"sql(
CREATE TABLE Motors (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, Torque DOUBLE);
INSERT INTO Motors (Name, Torque) VALUES ('Zeta', 1.5);
INSERT INTO Motors (Name, Torque) VALUES ('Alpha', 2.5);
INSERT INTO Motors (Name, Torque) VALUES ('Kappa', 3.5);
)sql";

// The error number of a failed database call; 0 when it did not fail.
int errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const dao::DbError& error) {
        return error.number();
    }
    return 0;
}

std::string torques(const std::string& path) {
    return testing_support::queryText(path, "SELECT group_concat(Torque, ' ') FROM Motors");
}

void useWriteAheadLog(const std::string& path) {
    testing_support::createDatabase(path, "PRAGMA journal_mode = WAL;");
}

// Gives the file back the modification time it had.
void keepTime(const std::string& path, const struct stat& before) {
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

struct stat statusOf(const std::string& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status;
}

class DbSharedFile : public ::testing::Test {
  protected:
    void SetUp() override {
        path = folder.file("motors.db");
        testing_support::createDatabase(path, kSchema);
    }
    TempFolder folder;
    std::string path;
};

// What another program did to the file after this one opened it, shown by one sign alone: a
// commit kept in its write-ahead log while it holds the file open (neither time, size nor header
// of the file change), a commit whose time and size were given back (only the change counter in
// the header moves), bytes laid over in place with header and size kept (only the time moves),
// the same bytes and times under a new file put in its place by a rename, as a sync tool does
// (only the file's identity differs). What leaves the contents as they were (another program
// reading) is no change.
struct OtherProgramsWork {
    const char* name;
    bool writeAheadLog;
    // Returns the program when it must stay open while the file is looked at.
    std::function<std::unique_ptr<OtherProgram>(const std::string& path)> work;
    WriteBlock block;
};

void PrintTo(const OtherProgramsWork& w, std::ostream* os) { *os << w.name; }

std::unique_ptr<OtherProgram> commitAndStayOpen(const std::string& path) {
    const struct stat before = statusOf(path);
    auto other = std::make_unique<OtherProgram>(path);
    EXPECT_EQ(other->run("UPDATE Motors SET Torque = 9.5 WHERE ID = 2;"), "");
    const struct stat after = statusOf(path);
    // The file itself shows nothing of the change.
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    return other;
}

std::unique_ptr<OtherProgram> commitKeepingTimeAndSize(const std::string& path) {
    const struct stat before = statusOf(path);
    EXPECT_EQ(OtherProgram(path).run("UPDATE Motors SET Torque = 9.5 WHERE ID = 2;"), "");
    keepTime(path, before);
    EXPECT_EQ(statusOf(path).st_size, before.st_size);
    return nullptr;
}

std::unique_ptr<OtherProgram> layBytesOverKeepingHeaderAndSize(const std::string& path) {
    // Far from the header, in the table's page, between its row pointers and its rows.
    testing_support::overwriteInPlace(path, 4096 + 512, 16);
    return nullptr;
}

std::unique_ptr<OtherProgram> renameSameBytesAndTimesOver(const std::string& path) {
    const std::string copy = path + ".synced";
    fs::copy_file(path, copy);
    keepTime(copy, statusOf(path));
    fs::rename(copy, path);
    return nullptr;
}

std::unique_ptr<OtherProgram> readAndStayOpen(const std::string& path) {
    auto other = std::make_unique<OtherProgram>(path);
    EXPECT_EQ(other->run("SELECT count(*) FROM Motors;"), "3\n");
    return other;
}

class DbOtherProgramsWork : public DbSharedFile,
                            public ::testing::WithParamInterface<OtherProgramsWork> {};

TEST_P(DbOtherProgramsWork, IsSeenByItsSignAloneAndNoChangeGoesOverIt) {
    const OtherProgramsWork& w = GetParam();
    if (w.writeAheadLog) useWriteAheadLog(path);
    auto db = Database::open(path);
    auto prepared = db->prepare("UPDATE Motors SET Torque = ? WHERE ID = 3");
    ASSERT_EQ(db->writeBlock(), WriteBlock::None);
    const std::unique_ptr<OtherProgram> other = w.work(path);
    const std::string theirs = torques(path);
    EXPECT_EQ(db->writeBlock(), w.block);
    if (w.block == WriteBlock::None) {
        EXPECT_EQ(db->execute("UPDATE Motors SET Torque = 7.5 WHERE ID = 1"), 1);
        EXPECT_EQ(prepared->execute({8.5}), 1);
        EXPECT_EQ(torques(path), "7.5 2.5 8.5");
        return;
    }
    EXPECT_EQ(errorOf([&] { db->execute("UPDATE Motors SET Torque = 7.5 WHERE ID = 2"); }), 3197);
    EXPECT_EQ(errorOf([&] { prepared->execute({8.5}); }), 3197);
    EXPECT_EQ(errorOf([&] {
                  dao::Transaction change(*db);
                  db->execute("DELETE FROM Motors");
                  change.commit();
              }),
              3197);
    EXPECT_EQ(torques(path), theirs);
}

INSTANTIATE_TEST_SUITE_P(
    Signs, DbOtherProgramsWork,
    ::testing::Values(
        OtherProgramsWork{"CommitInWriteAheadLogWhileOpen", true, commitAndStayOpen,
                          WriteBlock::ChangedElsewhere},
        OtherProgramsWork{"CommitWithTimeAndSizeGivenBack", false, commitKeepingTimeAndSize,
                          WriteBlock::ChangedElsewhere},
        OtherProgramsWork{"BytesLaidOverWithHeaderAndSizeKept", false,
                          layBytesOverKeepingHeaderAndSize, WriteBlock::ChangedElsewhere},
        OtherProgramsWork{"SameBytesAndTimesRenamedOver", false, renameSameBytesAndTimesOver,
                          WriteBlock::ChangedElsewhere},
        OtherProgramsWork{"ReadWhileOpen", false, readAndStayOpen, WriteBlock::None},
        OtherProgramsWork{"ReadInWriteAheadLogWhileOpen", true, readAndStayOpen, WriteBlock::None}),
    [](const ::testing::TestParamInfo<OtherProgramsWork>& info) { return info.param.name; });

// In write-ahead log mode as in rollback-journal mode, what the program writes itself through
// any of its connections never counts as another program's change, also while another program
// holds the file open.
TEST_F(DbSharedFile, ItsOwnWritesInWriteAheadLogModeAreItsOwn) {
    useWriteAheadLog(path);
    OtherProgram reader(path);
    auto first = Database::open(path);
    auto second = Database::open(path);
    for (int round = 0; round < 3; ++round) {
        for (Database* each : {first.get(), second.get()}) {
            EXPECT_EQ(each->writeBlock(), WriteBlock::None) << round;
            dao::Transaction change(*each);
            each->execute("UPDATE Motors SET Torque = Torque + 1 WHERE ID = 1");
            change.commit();
            EXPECT_EQ(reader.run("SELECT Torque FROM Motors WHERE ID = 1;"),
                      std::to_string(2 + 2 * round + (each == first.get() ? 0 : 1)) + ".5\n");
        }
    }
    EXPECT_EQ(first->writeBlock(), WriteBlock::None);
    EXPECT_EQ(second->writeBlock(), WriteBlock::None);
}

// A file another program holds locked longer than the wait for its lock is neither damaged nor
// changed: a change fails as locked, and goes through once the lock is gone.
TEST_F(DbSharedFile, AFileLockedBeyondTheWaitIsNeitherDamagedNorChanged) {
    const auto wait = dao::setBusyWait(std::chrono::milliseconds(50));
    auto db = Database::open(path);
    dao::setBusyWait(wait);
    OtherProgram other(path);
    ASSERT_EQ(other.run("BEGIN EXCLUSIVE; UPDATE Motors SET Torque = 0 WHERE ID = 1;"), "");
    EXPECT_FALSE(db->damaged());
    EXPECT_EQ(db->writeBlock(), WriteBlock::None);
    EXPECT_EQ(errorOf([&] { db->execute("UPDATE Motors SET Torque = 5 WHERE ID = 2"); }),
              platform::err::kCouldNotUpdateLocked);
    ASSERT_EQ(other.run("ROLLBACK;"), "");
    EXPECT_EQ(db->execute("UPDATE Motors SET Torque = 5 WHERE ID = 2"), 1);
    EXPECT_EQ(torques(path), "1.5 5.0 3.5");
}

// The write block's name, for what a plain user's run reports.
std::string blockName(WriteBlock block) {
    switch (block) {
        case WriteBlock::None:
            return "None";
        case WriteBlock::FileGone:
            return "FileGone";
        case WriteBlock::WriteProtected:
            return "WriteProtected";
        case WriteBlock::Damaged:
            return "Damaged";
        case WriteBlock::ChangedElsewhere:
            return "ChangedElsewhere";
        case WriteBlock::FolderProtected:
            return "FolderProtected";
        case WriteBlock::DiskFull:
            return "DiskFull";
    }
    return "?";
}

// SQLite opens a file its user may not write for reading only. Once the user may write it, it
// takes changes without being opened again, whatever comes first: the question whether it does, a
// transaction, a change, or a change prepared while it was protected. Root, whom SQLite lets open
// any file for writing, never meets this.
struct FirstUse {
    const char* name;
    // Returns the error numbers of the two changes it makes (0 for a change made).
    std::function<std::string(Database& db, dao::Query& insert)> use;
};

void PrintTo(const FirstUse& f, std::ostream* os) { *os << f.name; }

std::string changeInTransaction(Database& db) {
    return std::to_string(errorOf([&] {
        dao::Transaction change(db);
        db.execute("UPDATE Motors SET Torque = 6.5 WHERE ID = 1");
        change.commit();
    }));
}

std::string insertPrepared(dao::Query& insert) {
    return std::to_string(errorOf([&] { insert.execute({"Omega"}); }));
}

class DbOpenedWhileProtected : public DbSharedFile,
                               public ::testing::WithParamInterface<FirstUse> {};

TEST_P(DbOpenedWhileProtected, TakesChangesOnceItsUserMayWriteIt) {
    const std::string file = folder.file("protected.db");
    testing_support::createDatabase(file, kSchema);
    testing_support::giveToPlainUser(folder.path());
    testing_support::giveToPlainUser(file);
    fs::permissions(file, static_cast<fs::perms>(0444));
    const std::string seen = testing_support::runAsPlainUser([&] {
        auto db = Database::open(file);
        auto insert = db->prepare("INSERT INTO Motors (Name, Torque) VALUES (?, 4.5)");
        std::string seen = blockName(db->writeBlock());
        seen += " " + insertPrepared(*insert);
        fs::permissions(file, static_cast<fs::perms>(0644));
        seen += ", " + GetParam().use(*db, *insert);
        return seen + ", " + blockName(db->writeBlock());
    });
    EXPECT_EQ(seen, "WriteProtected 3027, 0 0, None");
    EXPECT_EQ(torques(file), "6.5 2.5 3.5 4.5");
}

INSTANTIATE_TEST_SUITE_P(
    FirstUses, DbOpenedWhileProtected,
    ::testing::Values(FirstUse{"Asked",
                               [](Database& db, dao::Query& insert) {
                                   if (db.writeBlock() != WriteBlock::None)
                                       return std::string("refused");
                                   const std::string first = insertPrepared(insert);
                                   return first + " " + changeInTransaction(db);
                               }},
                      FirstUse{"Transaction",
                               [](Database& db, dao::Query& insert) {
                                   const std::string first = changeInTransaction(db);
                                   return first + " " + insertPrepared(insert);
                               }},
                      FirstUse{"Change",
                               [](Database& db, dao::Query& insert) {
                                   const std::string first = std::to_string(errorOf([&] {
                                       db.execute("UPDATE Motors SET Torque = 6.5 WHERE ID = 1");
                                   }));
                                   return first + " " + insertPrepared(insert);
                               }},
                      FirstUse{"PreparedChange",
                               [](Database& db, dao::Query& insert) {
                                   const std::string first = insertPrepared(insert);
                                   return first + " " + changeInTransaction(db);
                               }}),
    [](const ::testing::TestParamInfo<FirstUse>& info) { return info.param.name; });

// A file in write-ahead log mode, its user's to write, in a folder that takes no new file, where
// SQLite cannot make the shared-memory file it reads such a file with: with no log beside it the
// file is read as it stands, for reading only, its folder taking no file a change needs; a log
// beside it with its shared-memory file is read with the file, and takes changes, which need no
// new file; a log without one cannot be read, and the file is not opened rather than shown
// without the changes the log holds.
struct ReadOnlyFolder {
    const char* name;
    bool withLog;
    bool withSharedMemory;
    std::string seen;
    const char* rowsAfter;
};

void PrintTo(const ReadOnlyFolder& r, std::ostream* os) { *os << r.name; }

class DbReadOnlyFolder : public DbSharedFile,
                         public ::testing::WithParamInterface<ReadOnlyFolder> {};

TEST_P(DbReadOnlyFolder, AFileInWriteAheadLogModeIsReadWithAllItHolds) {
    const ReadOnlyFolder& r = GetParam();
    useWriteAheadLog(path);
    const std::string shelf = folder.file("shelf/");
    fs::create_directory(shelf);
    const std::string file = shelf + "motors.db";
    {
        // Its last change still in the log, as another program leaves it while it holds the
        // file open, or when it ended without closing it.
        OtherProgram other(path);
        ASSERT_EQ(other.run("INSERT INTO Motors (Name, Torque) VALUES ('Omega', 4.5);"), "");
        fs::copy_file(path, file);
        if (r.withLog) fs::copy_file(path + "-wal", file + "-wal");
        if (r.withSharedMemory) fs::copy_file(path + "-shm", file + "-shm");
    }
    testing_support::giveToPlainUser(folder.path());
    for (const char* side : {"", "-wal", "-shm"})
        if (fs::exists(file + side)) testing_support::giveToPlainUser(file + side);
    fs::permissions(shelf, static_cast<fs::perms>(0555));
    const std::string seen = testing_support::runAsPlainUser([&] {
        try {
            auto db = Database::open(file);
            const std::string names =
                db->openSnapshot("SELECT group_concat(Name, ' ') AS Names FROM Motors")
                    ->getText("Names");
            const std::string block = blockName(db->writeBlock());
            return names + ", " + block + " " +
                   std::to_string(errorOf([&] { db->execute("DELETE FROM Motors"); }));
        } catch (const dao::DbError& error) {
            return std::to_string(error.number()) + " " + error.what();
        }
    });
    fs::permissions(shelf, fs::perms::owner_all);
    std::string expected = r.seen;
    for (std::size_t at; (at = expected.find("{file}")) != std::string::npos;)
        expected.replace(at, 6, file);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(testing_support::queryText(file, "SELECT count(*) FROM Motors"), r.rowsAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Logs, DbReadOnlyFolder,
    ::testing::Values(
        ReadOnlyFolder{"NoLog", false, false, "Zeta Alpha Kappa, FolderProtected 3027", "3"},
        ReadOnlyFolder{"LogWithSharedMemory", true, true, "Zeta Alpha Kappa Omega, None 0", "0"},
        ReadOnlyFolder{"LogWithoutSharedMemory", true, false,
                       "3000 Cannot read '{file}': the changes kept beside it in "
                       "'{file}-wal' can be read only where its folder takes new "
                       "files.",
                       "4"}),
    [](const ::testing::TestParamInfo<ReadOnlyFolder>& info) { return info.param.name; });

}  // namespace

}  // namespace db_shared_file_test
