// A catalog whose file was deleted, write-protected, overwritten with other bytes, emptied or
// changed by another program while it was open, whose folder takes no new file, or whose disk is
// full takes no change from any writer of the catalog program: each says which file and why, and
// that nothing in it has been changed, in one message; the file keeps every byte, and a deleted
// file does not come back.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "catalog/data/CatalogRows.h"
#include "catalog/data/MotorEntry.h"
#include "catalog/data/basCatalogDeletion.h"
#include "catalog/data/basDriveWriters.h"
#include "catalog/data/basMotorWriters.h"
#include "catalog/data/basNameEntries.h"
#include "common/basCatalogLists.h"
#include "common/basResText.h"
#include "platform/Db.h"
#include "tests/catalog/data/CatalogFixture.h"
#include "tests/support/CatalogLoss.h"
#include "tests/support/FullDisk.h"
#include "tests/support/OtherProgram.h"
#include "tests/support/SqlFixture.h"
#include "tests/support/TempProgramFolder.h"

namespace unwritable_catalog_test {

using catalog_testing::CatalogTest;
namespace fs = std::filesystem;

namespace {

using Loss = testing_support::CatalogLoss;

// One writer run on the catalog "Entry.UDB" with the manufacturer "Acme", the family "Line" and
// the motor "K1" with one drive.
struct Writer {
    const char* name;
    std::function<bool(const std::string& file)> write;
};

const std::vector<std::string>& names() { return gaUserDbNames; }

tDrive newDrive() {
    tDrive drive;
    drive.ID = -1;
    drive.Name = "D2";
    drive.SupplyVoltage = 400;
    drive.TorqueUnitID = 55;
    return drive;
}

const Writer kWriters[] = {
    {"AddManufacturer",
     [](const std::string& f) { return mbFctAddManufacturer(f, names(), gaUserDbs, "Zenith"); }},
    {"AddFamily",
     [](const std::string& f) {
         return mbFctAddMotorFamily(f, names(), gaUserDbs, "Acme", "Second", 18);
     }},
    {"AddProductKey",
     [](const std::string& f) {
         return mbFctAddProductKey(f, names(), gaUserDbs, "Acme", "Line", "K2");
     }},
    {"RenameManufacturer",
     [](const std::string& f) {
         return mbFctRenameManufacturer(f, names(), gaUserDbs, "Acme", "Apex");
     }},
    {"ModifyFamily",
     [](const std::string& f) {
         return mbFctModifyMotorFamily(f, names(), gaUserDbs, "Acme", "Line", "Row", 18);
     }},
    {"RenameProductKey",
     [](const std::string& f) {
         return mbFctRenameProductKey(f, names(), gaUserDbs, "Acme", "Line", "K1", "K9");
     }},
    {"WriteMotorData",
     [](const std::string& f) {
         tMotorData motor;
         motor.MaxSpeed = 50;
         return mbFctWriteMotorData(f, names(), gaUserDbs, "Acme", "Line", "K1", motor);
     }},
    {"WriteAdditionalData",
     [](const std::string& f) {
         return mbFctWriteMotorAddData(f, names(), gaUserDbs, "Acme", "Line", "K1",
                                       {{"Flange", "60", "mm", -1, -1}});
     }},
    {"WriteCurve",
     [](const std::string& f) {
         return mbFctWriteMotorPerformance(f, names(), gaUserDbs, "Acme", "Line", "K1",
                                           {{0, 0, 230, false, 0, 11, 2, 55}}, false, 0);
     }},
    {"WriteDrives",
     [](const std::string& f) {
         int position = -1;
         return mnFctWriteMotorDrives(f, names(), gaUserDbs, "Acme", "Line", "K1", {newDrive()}, {},
                                      position);
     }},
    {"AddDrive",
     [](const std::string& f) {
         return mnFctAddDrive(f, names(), gaUserDbs, "Acme", "Line", "K1", newDrive()) > 0;
     }},
    {"WriteBusVoltage",
     [](const std::string& f) {
         return mbFctWriteBusVoltage(f, names(), gaUserDbs, "Acme", "Line", "K1", 400, 1);
     }},
    {"WriteWholeMotor",
     [](const std::string& f) {
         tMotorEdits edits;
         edits.Names = {f, "Acme", "Line", "K1"};
         edits.Standard.MaxSpeed = 50;
         return mbFctWriteMotorEdits(edits);
     }},
    {"DeleteProductKey",
     [](const std::string& f) {
         // A deletion says nothing of its own success. It reopens the catalogs after it, which
         // a deleted file leaves unopened: it comes last.
         mSubDeleteCatalogItem("K1", 4, f, "Acme", "Line");
         return false;
     }},
};

class CatalogWithMotor : public CatalogTest {
  protected:
    void SetUp() override {
        file = createCatalog("Entry");
        ASSERT_TRUE(mbFctAddManufacturer(file, names(), gaUserDbs, "Acme"));
        ASSERT_TRUE(mbFctAddMotorFamily(file, names(), gaUserDbs, "Acme", "Line", 18));
        ASSERT_TRUE(mbFctAddProductKey(file, names(), gaUserDbs, "Acme", "Line", "K1"));
        tDrive drive = newDrive();
        drive.Name = "D1";
        ASSERT_EQ(mnFctAddDrive(file, names(), gaUserDbs, "Acme", "Line", "K1", drive), 1);
        ASSERT_TRUE(messages.shown().empty());
    }

    // Made before the catalog is opened, so that its file is on it.
    testing_support::FullDisk disk;
    std::string file;
};

class UnwritableCatalog : public CatalogWithMotor, public ::testing::WithParamInterface<Loss> {};

TEST_P(UnwritableCatalog, EveryWriterNamesTheFileAndTheCauseAndChangesNothing) {
    const bool deleted = GetParam() == Loss::Deleted;
    const testing_support::CatalogLossCause cause = testing_support::catalogLossCause(GetParam());
    const std::string path = this->path(file);
    testing_support::inflictCatalogLoss(GetParam(), path, disk);
    const std::string before = testing_support::readTextFile(path);
    // A full disk is learnt from the write that finds it: the catalog is not refused before.
    EXPECT_EQ(catalog_rows::mtFctCatalogBlock(file, names(), gaUserDbs).Cause,
              GetParam() == Loss::DiskFull ? dao::WriteBlock::None : cause.block);
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        // The motor has no curve point whose bus voltage could change: that write changes no row
        // and needs no room.
        if (GetParam() == Loss::DiskFull && std::string(writer.name) == "WriteBusVoltage") continue;
        messages.clear();
        EXPECT_FALSE(writer.write(file));
        // One message, without the engine's own words before it: the cause, the file and that
        // nothing in it has been changed (a catalog that no longer opens is then also reported
        // unopened by the reload after a deletion).
        ASSERT_GE(messages.shown().size(), 1u);
        const auto& shown = messages.shown()[0];
        EXPECT_EQ(shown.textNumber, cause.text);
        EXPECT_EQ(shown.code, cause.code);
        EXPECT_EQ(shown.level, platform::kLevelWarning);
        EXPECT_EQ(shown.additionalText, path + "\r\n\r\n" + msFctResText(181));
        // A catalog that still opens is not reported unopened after a deletion.
        if (GetParam() != Loss::Deleted && GetParam() != Loss::Overwritten &&
            GetParam() != Loss::Emptied) {
            EXPECT_EQ(messages.shown().size(), 1u);
        }
    }
    if (deleted) {
        EXPECT_FALSE(fs::exists(path));
    } else {
        EXPECT_EQ(testing_support::readTextFile(path), before);
        EXPECT_FALSE(fs::exists(path + "-journal"));
    }
}

INSTANTIATE_TEST_SUITE_P(Losses, UnwritableCatalog,
                         ::testing::Values(Loss::Deleted, Loss::WriteProtected, Loss::Overwritten,
                                           Loss::Emptied, Loss::FolderProtected, Loss::DiskFull),
                         [](const ::testing::TestParamInfo<Loss>& info) {
                             return std::string(testing_support::catalogLossName(info.param));
                         });

// A catalog rewritten in place by another program since it was read takes no change from any
// writer either: each names the file and says that it was changed by another program and is read
// again, the file keeps the other program's bytes, and the catalog, read again, takes the next
// change.
TEST_F(CatalogWithMotor, EveryWriterRefusesACatalogChangedElsewhereAndReadsItAgain) {
    const std::string path = this->path(file);
    int round = 0;
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        testing_support::rewriteInPlace(
            path, "INSERT INTO ManufacturerInfo (Name) VALUES ('Other " + std::to_string(++round) +
                      "');");
        const std::string rewritten = testing_support::readTextFile(path);
        ASSERT_EQ(catalog_rows::mtFctCatalogBlock(file, names(), gaUserDbs).Cause,
                  dao::WriteBlock::ChangedElsewhere);
        messages.clear();
        EXPECT_FALSE(writer.write(file));
        ASSERT_EQ(messages.shown().size(), 1u);
        const auto& shown = messages.shown()[0];
        EXPECT_EQ(shown.textNumber, 193);
        EXPECT_EQ(shown.code, 2041);
        EXPECT_EQ(shown.level, platform::kLevelWarning);
        EXPECT_EQ(shown.additionalText, path + "\r\n\r\n" + msFctResText(181));
        EXPECT_EQ(testing_support::readTextFile(path), rewritten);
        EXPECT_EQ(catalog_rows::mtFctCatalogBlock(file, names(), gaUserDbs).Cause,
                  dao::WriteBlock::None);
    }
    EXPECT_TRUE(mbFctAddManufacturer(file, names(), gaUserDbs, "Zenith"));
    EXPECT_EQ(count(file, "SELECT count(*) FROM ManufacturerInfo"), round + 2);
}

// A deletion on a catalog rewritten in place by another program is refused before anything is
// asked, once, with the file and the cause; the catalog is read again, so that the deletion asked
// for again counts what the file now holds instead of being refused for ever.
TEST_F(CatalogWithMotor, ADeletionRefusedForAChangeElsewhereCountsTheFileOnceReadAgain) {
    struct Item {
        std::string name;
        int level;
    };
    const std::string path = this->path(file);
    const Item items[] = {{file, 1}, {"Acme", 2}, {"Line", 3}, {"K1", 4}};
    int round = 0;
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        testing_support::rewriteInPlace(
            path, "INSERT INTO ManufacturerInfo (Name) VALUES ('Other " + std::to_string(++round) +
                      "');");
        const std::string rewritten = testing_support::readTextFile(path);
        messages.clear();
        EXPECT_FALSE(mtFctContentsToDelete(item.name, item.level, file, "Acme", "Line"));
        ASSERT_EQ(messages.codes(), std::vector<int>{2041});
        EXPECT_EQ(messages.shown()[0].additionalText, path + "\r\n\r\n" + msFctResText(181));
        EXPECT_EQ(testing_support::readTextFile(path), rewritten);
        const std::optional<tDeletionContents> contents =
            mtFctContentsToDelete(item.name, item.level, file, "Acme", "Line");
        ASSERT_TRUE(contents);
        EXPECT_EQ(messages.shown().size(), 1u);
        if (item.level == 1) {
            EXPECT_EQ(contents->Manufacturers, 1 + round);
        }
        if (item.level == 4) {
            EXPECT_EQ(contents->Drives, 1);
        }
    }
}

// A window's note goes with a refusal for a change by another program only where the window
// closes whatever the failure: that its changes are still in it is not said, since the catalog
// read again takes them away.
TEST_F(CatalogWithMotor, OnlyAClosingWindowsNoteGoesWithAChangeElsewhere) {
    struct Case {
        int note;
        bool closing;
        std::string said;
    };
    const std::string path = this->path(file);
    const Case cases[] = {
        {128, false, ""}, {180, true, "\r\n\r\n" + msFctResText(180)}, {0, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        testing_support::rewriteInPlace(path, "UPDATE MotorData SET MaxSpeed = 4321;");
        messages.clear();
        const catalog_rows::FailureNote note(c.note, c.closing);
        tMotorEdits edits;
        edits.Names = {file, "Acme", "Line", "K1"};
        edits.Standard.MaxSpeed = 50;
        EXPECT_FALSE(mbFctWriteMotorEdits(edits));
        ASSERT_EQ(messages.codes(), std::vector<int>{2041});
        EXPECT_EQ(messages.shown()[0].additionalText,
                  path + "\r\n\r\n" + msFctResText(181) + c.said);
        EXPECT_EQ(count(file, "SELECT MaxSpeed FROM MotorData"), 4321);
    }
}

// A catalog in write-ahead log mode (a database browser set it, and the setting stays in the file)
// changed by another program that keeps it open: its commit changes neither the file's time,
// size nor header. The drive list written by the rows read before is refused, the drive the other
// program gave to another motor stays that motor's, and the catalog, read again, takes the next
// change.
TEST_F(CatalogWithMotor, AWriteAheadLogCatalogChangedByAProgramKeepingItOpenTakesNoOldRows) {
    ASSERT_TRUE(mbFctAddProductKey(file, names(), gaUserDbs, "Acme", "Line", "K2"));
    const std::string path = this->path(file);
    testing_support::createDatabase(path, "PRAGMA journal_mode = WAL;");
    reopen();
    // K1's drive list as the motor editor read it.
    tDrive drive = newDrive();
    drive.ID = 1;
    drive.Name = "D1";
    testing_support::OtherProgram other(path);
    ASSERT_EQ(other.run("UPDATE Drives SET Name = 'Theirs', MotorID = (SELECT ID FROM MotorData "
                        "WHERE ProductKey = 'K2') WHERE ID = 1;"),
              "");
    const std::string theirs = other.run("SELECT ID, Name, MotorID FROM Drives;");
    messages.clear();
    drive.Name = "D1 edited";
    int position = 0;
    EXPECT_FALSE(mnFctWriteMotorDrives(file, names(), gaUserDbs, "Acme", "Line", "K1", {drive}, {},
                                       position));
    expectMessage(193, 2041);
    EXPECT_EQ(other.run("SELECT ID, Name, MotorID FROM Drives;"), theirs);
    EXPECT_TRUE(mbFctAddManufacturer(file, names(), gaUserDbs, "Zenith"));
    EXPECT_EQ(other.run("SELECT count(*) FROM ManufacturerInfo WHERE Name = 'Zenith';"), "1\n");
}

// A catalog another program holds locked longer than the wait for its lock, while it writes or
// while it commits, in either journal mode, is neither damaged nor changed by it: a writer fails
// with its own words, the file keeps every byte, and once the lock is gone the write goes
// through.
struct Lock {
    const char* name;
    bool writeAheadLog;
    const char* begin;
};

void PrintTo(const Lock& lock, std::ostream* os) { *os << lock.name; }

class LockedCatalog : public CatalogWithMotor, public ::testing::WithParamInterface<Lock> {};

TEST_P(LockedCatalog, IsNotCalledDamagedAndTakesTheWriteOnceFree) {
    const std::string path = this->path(file);
    if (GetParam().writeAheadLog)
        testing_support::createDatabase(path, "PRAGMA journal_mode = WAL;");
    const auto wait = dao::setBusyWait(std::chrono::milliseconds(50));
    reopen();
    dao::setBusyWait(wait);
    testing_support::OtherProgram other(path);
    ASSERT_EQ(other.run(std::string(GetParam().begin) +
                        "; UPDATE MotorData SET ProductKey = 'K1' WHERE ProductKey = 'K1';"),
              "");
    const std::string before = testing_support::readTextFile(path);
    EXPECT_EQ(catalog_rows::mtFctCatalogBlock(file, names(), gaUserDbs).Cause,
              dao::WriteBlock::None);
    messages.clear();
    EXPECT_FALSE(mbFctAddManufacturer(file, names(), gaUserDbs, "Zenith"));
    expectMessage(92, 1006);
    EXPECT_EQ(testing_support::readTextFile(path), before);
    ASSERT_EQ(other.run("ROLLBACK;"), "");
    messages.clear();
    EXPECT_TRUE(mbFctAddManufacturer(file, names(), gaUserDbs, "Zenith"));
    EXPECT_TRUE(messages.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Locks, LockedCatalog,
                         ::testing::Values(Lock{"Writing", false, "BEGIN IMMEDIATE"},
                                           Lock{"Committing", false, "BEGIN EXCLUSIVE"},
                                           Lock{"WritingInWriteAheadLog", true, "BEGIN IMMEDIATE"}),
                         [](const ::testing::TestParamInfo<Lock>& info) {
                             return info.param.name;
                         });

// The catalog program's own writes never count as changes by another program, even with the one
// file listed twice (a hand-edited settings file), open through two connections written in turn.
TEST_F(CatalogWithMotor, WritesThroughTwoListingsOfOneFileAreTheProgramsOwn) {
    const std::string twin = "ENTRY.udb";
    gaUserDbNames.push_back(twin);
    reopen();
    ASSERT_EQ(gaUserDbs.size(), 2u);
    ASSERT_NE(gaUserDbs[0], gaUserDbs[1]);
    const std::string listings[] = {file, twin, file, twin};
    for (int i = 0; i < 4; ++i) {
        const std::string& listed = listings[i];
        SCOPED_TRACE(listed);
        EXPECT_TRUE(mbFctAddManufacturer(listed, names(), gaUserDbs, "Maker " + std::to_string(i)));
        tMotorEdits edits;
        edits.Names = {listed, "Acme", "Line", "K1"};
        edits.Standard.MaxSpeed = 3000 + i;
        EXPECT_TRUE(mbFctWriteMotorEdits(edits));
        EXPECT_TRUE(messages.shown().empty());
    }
    EXPECT_EQ(count(file, "SELECT count(*) FROM ManufacturerInfo"), 5);
}

// The causes that may pass: once the folder takes new files again, or room is made on the disk,
// the catalog takes the next change without a word.
class PassingCause : public CatalogWithMotor, public ::testing::WithParamInterface<Loss> {};

TEST_P(PassingCause, TheCatalogTakesChangesAgainOnceItHasPassed) {
    const std::string path = this->path(file);
    testing_support::inflictCatalogLoss(GetParam(), path, disk);
    EXPECT_FALSE(mbFctAddManufacturer(file, names(), gaUserDbs, "Zenith"));
    const testing_support::CatalogLossCause cause = testing_support::catalogLossCause(GetParam());
    expectMessage(cause.text, cause.code);
    fs::permissions(folder.path(), fs::perms::owner_all, fs::perm_options::add);
    disk.makeRoom();
    messages.clear();
    EXPECT_TRUE(mbFctAddManufacturer(file, names(), gaUserDbs, "Zenith"));
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(catalog_rows::mtFctWriteFailureCause(file, names(), gaUserDbs).Cause,
              dao::WriteBlock::None);
    EXPECT_EQ(count(file, "SELECT count(*) FROM ManufacturerInfo WHERE Name = 'Zenith'"), 1);
}

INSTANTIATE_TEST_SUITE_P(Losses, PassingCause,
                         ::testing::Values(Loss::FolderProtected, Loss::DiskFull),
                         [](const ::testing::TestParamInfo<Loss>& info) {
                             return std::string(testing_support::catalogLossName(info.param));
                         });

// A catalog that takes changes again (its protection removed) is written as before, and the
// failure of another cause keeps the writer's own words.
TEST_F(CatalogTest, AnotherFailureKeepsTheWritersOwnMessage) {
    const std::string file = createCatalog("Entry");
    ASSERT_TRUE(mbFctAddManufacturer(file, names(), gaUserDbs, "Acme"));
    fs::permissions(path(file), fs::perms::owner_read);
    EXPECT_FALSE(mbFctAddManufacturer(file, names(), gaUserDbs, "Zenith"));
    fs::permissions(path(file), fs::perms::owner_read | fs::perms::owner_write);
    messages.clear();
    EXPECT_TRUE(mbFctAddManufacturer(file, names(), gaUserDbs, "Zenith"));
    EXPECT_EQ(catalog_rows::mtFctCatalogBlock(file, names(), gaUserDbs).Cause,
              dao::WriteBlock::None);
    gaUserDbs[0]->execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON ManufacturerInfo BEGIN SELECT RAISE(ABORT, "
        "'refused'); END");
    EXPECT_FALSE(mbFctAddManufacturer(file, names(), gaUserDbs, "Nadir"));
    expectMessage(92, 1006);
}

}  // namespace

}  // namespace unwritable_catalog_test
