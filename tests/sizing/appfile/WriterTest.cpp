#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>

#include "common/basEnvironment.h"
#include "common/basResText.h"
#include "platform/Seams.h"
#include "sizing/appfile/StagedSave.h"
#include "sizing/appfile/basDatabaseAccess.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisCopies.h"
#include "sizing/foundation/basIniFile.h"
#include "tests/sizing/appfile/AppFileTesting.h"
#include "tests/sizing/engine/AxisRecordsForTests.h"
#include "tests/support/OtherProgram.h"
#include "tests/support/SqlFixture.h"
#include "tests/support/TempProgramFolder.h"

namespace fs = std::filesystem;

using appfile_testing::AppFileTest;
using appfile_testing::queryRows;
using appfile_testing::Row;
using appfile_testing::tableRows;
using engine_testing::enteredAxis;
using engine_testing::fullMechanism;
using engine_testing::parameter;
using testing_support::readTextFile;
using testing_support::writeTextFile;

namespace {

const std::vector<std::string> kSaveFailed = {"16/98/1005"};

void addAxis(const tAxis& axis) {
    mSubAddAxis(axis.AxisID);
    mSubPutAxisRecord(axis, mnFctGetAxisArrayUpper() - 1);
}

// The owner code of every DataType row, in stored order.
std::vector<int> ownerCodes(const std::string& file) {
    std::vector<int> owners;
    for (const Row& row : queryRows(file, "SELECT MechanismID FROM DataType ORDER BY rowid"))
        owners.push_back(std::stoi(row[0]));
    return owners;
}

std::vector<int> repeated(int value, int times) { return std::vector<int>(times, value); }

void append(std::vector<int>& to, const std::vector<int>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

class Writer : public AppFileTest {
  protected:
    // A file that stands at the target before the save, and its backup.
    void placePreviousFiles(const std::string& target) {
        writeTextFile(target, "previous application");
        writeTextFile(applicationBackupPath(target), "previous backup");
    }
    void expectPreviousFilesUntouched(const std::string& target) {
        EXPECT_EQ(readTextFile(target), "previous application");
        EXPECT_EQ(readTextFile(applicationBackupPath(target)), "previous backup");
        EXPECT_FALSE(fs::is_regular_file(target + ".saving"));
    }
};

TEST_F(Writer, AnApplicationWithoutAxesIsThePlainTemplate) {
    const std::string target = file("Empty.dat");
    EXPECT_TRUE(mbFctWriteApplicationFile(target));
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(tableRows(target, "ProjectInfo"),
              (std::vector<Row>{{"Quantello Application", "QV-P1"}}));
    EXPECT_TRUE(tableRows(target, "AxisData").empty());
    EXPECT_TRUE(tableRows(target, "MechData").empty());
    EXPECT_TRUE(tableRows(target, "DataType").empty());
}

// 9 motor rows, 11 + 4 mechanism rows, 4 load rows, 3 x 7 segment rows and 6 Quick Setup rows:
// 55 value rows, each group under its owner code.
TEST_F(Writer, RowsOfAnAxisFollowTheFormatOrder) {
    tAxis axis = enteredAxis(1, {0, 4});
    axis.MotorDataNumber = 9;
    axis.Mechanisms[0].DataNumber = 11;
    axis.Mechanisms[1].DataNumber = 4;
    axis.LoadIdentifier = 22;
    axis.LoadDataNumber = 4;
    axis.MotionSegments.resize(3, axis.MotionSegments[0]);
    addAxis(axis);
    const std::string target = file("Press.dat");
    ASSERT_TRUE(mbFctWriteApplicationFile(target));

    std::vector<int> expected = repeated(10, 9);
    append(expected, repeated(0, 11));
    append(expected, repeated(4, 4));
    append(expected, repeated(22, 4));
    append(expected, repeated(30, 21));
    append(expected, repeated(40, 6));
    EXPECT_EQ(ownerCodes(target), expected);
    EXPECT_EQ(tableRows(target, "MechData"),
              (std::vector<Row>{{"0", "9", "Acme", "PK-0", "11", "0"},
                                {"4", "9", "Acme", "PK-4", "4", "0"}}));
    EXPECT_EQ(tableRows(target, "AxisData"),
              (std::vector<Row>{{"1",      "Axis 1", "-1", "-1", "-1", "10", "Motor Works", "MW",
                                 "MW-100", "D1",     "9",  "2",  "-1", "22", "4",           "1",
                                 "-1",     "3",      "-1", "1",  "-1", "25"}}));
}

// A value row holds the owner code and all eight fields of the parameter.
TEST_F(Writer, AValueRowHoldsEveryFieldOfTheParameter) {
    tAxis axis = enteredAxis(1, {});
    axis.MotorParameters[0] = parameter(1500.25, 5, 11, 1.0 / 60);
    axis.MotorParameters[0].UnitText = "rpm";
    axis.MotorDataNumber = 1;
    addAxis(axis);
    const std::string target = file("Row.dat");
    ASSERT_TRUE(mbFctWriteApplicationFile(target));
    const Row first = tableRows(target, "DataType").front();
    EXPECT_EQ(first,
              (Row{"10", "1500.25", "5", "11", "0.0166666666666667", "1", "300", "rpm", "12"}));
}

// Free slots are skipped; the axes are numbered by their position among those written.
TEST_F(Writer, AxesAreNumberedOneToNInArrayOrder) {
    addAxis(enteredAxis(2, {}));
    addAxis(enteredAxis(3, {}));
    addAxis(enteredAxis(4, {}));
    mSubDeleteAxis(3);
    const std::string target = file("Two.dat");
    ASSERT_TRUE(mbFctWriteApplicationFile(target));
    EXPECT_EQ(queryRows(target, "SELECT Number, Description FROM AxisData ORDER BY rowid"),
              (std::vector<Row>{{"1", "Axis 2"}, {"2", "Axis 4"}}));
}

// An axis without motor, load or segments contributes its row, its mechanisms and its six
// Quick Setup rows; all rows of one axis come before those of the next.
TEST_F(Writer, EveryRowOfAnAxisComesBeforeTheNextAxis) {
    tAxis bare = enteredAxis(1, {72});
    bare.MotorDataNumber = 0;
    bare.LoadDataNumber = 0;
    bare.MotionSegments.clear();
    bare.Mechanisms[0].DataNumber = 6;
    addAxis(bare);
    addAxis(enteredAxis(2, {}));
    const std::string target = file("Order.dat");
    ASSERT_TRUE(mbFctWriteApplicationFile(target));
    std::vector<int> expected = repeated(72, 6);
    append(expected, repeated(40, 6));
    append(expected, repeated(10, 10));
    append(expected, repeated(21, 6));
    append(expected, repeated(30, 14));
    append(expected, repeated(40, 6));
    EXPECT_EQ(ownerCodes(target), expected);
}

TEST_F(Writer, SavingTheSameApplicationTwiceGivesTheSameRows) {
    addAxis(enteredAxis(1, {0, 5}));
    addAxis(enteredAxis(2, {69}));
    ASSERT_TRUE(mbFctWriteApplicationFile(file("A.dat")));
    ASSERT_TRUE(mbFctWriteApplicationFile(file("B.dat")));
    for (const char* table : {"AxisData", "MechData", "DataType"})
        EXPECT_EQ(tableRows(file("A.dat"), table), tableRows(file("B.dat"), table)) << table;
}

TEST_F(Writer, SavingLeavesTheApplicationUnmodified) {
    addAxis(enteredAxis(1, {0, 5}));
    mSubTakeBaseline();
    ASSERT_TRUE(mbFctWriteApplicationFile(file("A.dat")));
    EXPECT_EQ(mnFctAxesModified(), 0);
}

TEST_F(Writer, ASecondSaveKeepsThePreviousFileAsBackup) {
    addAxis(enteredAxis(1, {}));
    const std::string target = file("Press.dat");
    ASSERT_TRUE(mbFctWriteApplicationFile(target));
    EXPECT_FALSE(fs::exists(file("Press.bak")));
    const std::string firstSave = readTextFile(target);

    gaAxes[0].Description = "Changed";
    ASSERT_TRUE(mbFctWriteApplicationFile(target));
    EXPECT_EQ(readTextFile(file("Press.bak")), firstSave);
    EXPECT_EQ(queryRows(file("Press.bak"), "SELECT Description FROM AxisData"),
              (std::vector<Row>{{"Axis 1"}}));
    EXPECT_EQ(queryRows(target, "SELECT Description FROM AxisData"),
              (std::vector<Row>{{"Changed"}}));
    EXPECT_FALSE(fs::exists(target + ".saving"));
    EXPECT_FALSE(fs::exists(file("Press.bak.saving")));
}

TEST_F(Writer, AnOlderBackupIsReplaced) {
    const std::string target = file("Press.dat");
    placePreviousFiles(target);
    ASSERT_TRUE(mbFctWriteApplicationFile(target));
    EXPECT_EQ(readTextFile(file("Press.bak")), "previous application");
}

TEST_F(Writer, WithTheOptionOffNoBackupIsWritten) {
    gbCreateBackupFile = false;
    const std::string target = file("Press.dat");
    placePreviousFiles(target);
    ASSERT_TRUE(mbFctWriteApplicationFile(target));
    EXPECT_EQ(readTextFile(file("Press.bak")), "previous backup");
}

// A file named like a backup is never its own backup: it is kept beside it instead.
TEST_F(Writer, AFileNamedLikeItsBackupIsBackedUpBesideIt) {
    addAxis(enteredAxis(1, {}));
    const std::string target = file("Press.bak");
    writeTextFile(target, "previous application");
    ASSERT_TRUE(mbFctWriteApplicationFile(target));
    EXPECT_EQ(readTextFile(file("Press.bak.bak")), "previous application");
    EXPECT_EQ(queryRows(target, "SELECT Description FROM AxisData"),
              (std::vector<Row>{{"Axis 1"}}));
}

TEST_F(Writer, TheSavedFileKeepsThePermissionsOfTheFileItReplaces) {
    const std::string target = file("Press.dat");
    writeTextFile(target, "previous application");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(mbFctWriteApplicationFile(target));
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(Writer, AMissingTemplateIsReportedAndTheFileKept) {
    addAxis(enteredAxis(1, {}));
    fs::remove(gsTempDatabase);
    const std::string target = file("Press.dat");
    placePreviousFiles(target);
    EXPECT_FALSE(mbFctWriteApplicationFile(target));
    EXPECT_EQ(shownMessages(), (std::vector<std::string>{"16/297/1010"}));
    EXPECT_NE(messages.shown()[0].text.find("53"), std::string::npos);
    expectPreviousFilesUntouched(target);
}

// The writer refuses what the reader refuses: a value beyond 1e12, as stored or in its basic
// unit, and one other than 0 closer to 0 than 1e-12 in its basic unit. A saved file therefore
// always opens, and a refused save leaves the file it would replace.
struct LimitCase {
    const char* name;
    double data;
    double factor;  // to the basic unit
    bool saved;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class WriterLimit : public Writer, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(WriterLimit, ASavedFileAlwaysOpens) {
    const LimitCase& c = GetParam();
    tAxis axis = enteredAxis(1, {});
    axis.LoadData[0] = parameter(c.data, 11, 51, c.factor);
    addAxis(axis);
    const std::string target = file("Press.dat");
    placePreviousFiles(target);
    EXPECT_EQ(mbFctWriteApplicationFile(target), c.saved);
    if (!c.saved) {
        EXPECT_EQ(shownMessages(), kSaveFailed);
        expectPreviousFilesUntouched(target);
        return;
    }
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(mbFctReadApplicationFile(target));
    EXPECT_TRUE(messages.shown().empty());
    ASSERT_EQ(gaAxes.size(), 1u);
    EXPECT_EQ(gaAxes[0].LoadData[0].Data, c.data);
}

// A weight in kg has the factor 9.80665 to its basic unit, the newton; rpm has 1/60 to rev/s.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriterLimit,
    ::testing::Values(LimitCase{"AtTheLimit", 1e12, 1, true},
                      LimitCase{"ThirteenDigits", 1000001000000, 1, false},
                      LimitCase{"NegativeBeyond", -1000001000000, 1, false},
                      LimitCase{"WithinInNewtons", 1e11, 9.80665, true},
                      LimitCase{"BeyondInNewtons", 2e11, 9.80665, false},
                      LimitCase{"WithinInRevPerSecondButBeyondAsStored", 6e12, 1.0 / 60, false},
                      // Other than 0, at least 1e-12 in the basic unit.
                      LimitCase{"AtTheSmallest", 1e-12, 1, true},
                      LimitCase{"BelowTheSmallest", 9e-13, 1, false},
                      LimitCase{"AtTheSmallestInNewtons", 1.02e-13, 9.80665, true},
                      LimitCase{"BelowInNewtons", 1e-13, 9.80665, false},
                      LimitCase{"Zero", 0, 9.80665, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Writer, ARefusedValueIsNamedReadably) {
    tAxis axis = enteredAxis(1, {});
    axis.LoadData[0] = parameter(2e11, 11, 51, 9.80665);
    addAxis(axis);
    EXPECT_FALSE(mbFctWriteApplicationFile(file("Press.dat")));
    ASSERT_EQ(messages.shown().size(), 1u);
    const std::string& text = messages.shown()[0].text;
    // 2e11 kg x 9.80665 N/kg = 1.96133e12 N.
    EXPECT_NE(
        text.find("axis 1, load: " + msFctResText(300) + " in its basic unit is 1961330000000"),
        std::string::npos)
        << text;
    EXPECT_FALSE(fs::exists(file("Press.dat")));
}

// A value just beyond the limit is named with the digits that show it beyond, never as the
// limit itself: the double next to 1e12 is 1e12 + 2^-13 = 1000000000000.0001220703125.
TEST_F(Writer, AValueJustBeyondTheLimitIsNotNamedAsTheLimit) {
    tAxis axis = enteredAxis(1, {});
    axis.LoadData[0] = parameter(std::nextafter(1e12, 2e12), 11, 51, 1);
    addAxis(axis);
    EXPECT_FALSE(mbFctWriteApplicationFile(file("Press.dat")));
    ASSERT_EQ(messages.shown().size(), 1u);
    const std::string& text = messages.shown()[0].text;
    const std::string separator = gsDecimalSeparator.empty() ? "." : gsDecimalSeparator;
    EXPECT_NE(text.find("is 1000000000000" + separator + "0001, beyond"), std::string::npos)
        << text;
}

// Files a save that was cut short (the program killed, the disk full) may leave beside its
// target: the next save of that target removes them.
TEST_F(Writer, TheNextSaveRemovesWhatAnInterruptedSaveLeft) {
    gbCreateBackupFile = false;
    addAxis(enteredAxis(1, {}));
    const std::string target = file("Press.dat");
    std::vector<std::string> leftovers;
    for (const std::string& staged : {target + ".saving", file("Press.bak.saving")})
        for (const char* side : {"", "-journal", "-wal", "-shm"})
            leftovers.push_back(staged + side);
    for (const std::string& leftover : leftovers) writeTextFile(leftover, "left by a killed save");
    ASSERT_TRUE(mbFctWriteApplicationFile(target));
    for (const std::string& leftover : leftovers) EXPECT_FALSE(fs::exists(leftover)) << leftover;
    EXPECT_EQ(queryRows(target, "SELECT Description FROM AxisData"),
              (std::vector<Row>{{"Axis 1"}}));
    EXPECT_TRUE(shownMessages().empty());
}

// A save cut short while the application file template was in write-ahead log mode (a database
// browser set it; the setting stays in the file) leaves the changes it had made in a log beside
// the staged file. The next save takes none of them into the file it saves.
TEST_F(Writer, ALogLeftByAnInterruptedSaveIsNotTakenIntoTheNextSave) {
    gbCreateBackupFile = false;
    testing_support::createDatabase(gsTempDatabase, "PRAGMA journal_mode = WAL;");
    const std::string target = file("Press.dat");
    const std::string staged = target + ".saving";
    const std::string kept = file("killed");
    fs::copy_file(gsTempDatabase, staged);
    {
        testing_support::OtherProgram killedSave(staged);
        ASSERT_EQ(killedSave.run("CREATE TABLE LeftByTheKilledSave (X INTEGER);"), "");
        fs::copy_file(staged + "-wal", kept + "-wal");
        fs::copy_file(staged + "-shm", kept + "-shm");
    }
    fs::rename(kept + "-wal", staged + "-wal");
    fs::rename(kept + "-shm", staged + "-shm");
    addAxis(enteredAxis(1, {}));
    ASSERT_TRUE(mbFctWriteApplicationFile(target));
    EXPECT_EQ(queryRows(target,
                        "SELECT count(*) FROM sqlite_master WHERE name = "
                        "'LeftByTheKilledSave'"),
              (std::vector<Row>{{"0"}}));
    EXPECT_EQ(queryRows(target, "SELECT Description FROM AxisData"),
              (std::vector<Row>{{"Axis 1"}}));
    for (const char* side : {"-wal", "-shm"}) EXPECT_FALSE(fs::exists(staged + side)) << side;
}

// Limits the size of every file the process writes while it lives, as a full disk does.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }

  private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
};

// The new file fits, the copy of the larger previous one breaks off: the save stands, the user
// learns that no backup was made, and the half copy is gone.
TEST_F(Writer, ABackupThatFailsPartWayIsToldAndLeavesNothing) {
    addAxis(enteredAxis(1, {}));
    const std::string target = file("Press.dat");
    writeTextFile(target, std::string(1 << 20, 'p'));
    writeTextFile(file("Press.bak"), "previous backup");
    {
        FileSizeLimit limit(256 * 1024);
        ASSERT_TRUE(mbFctWriteApplicationFile(target));
    }
    EXPECT_EQ(queryRows(target, "SELECT Description FROM AxisData"),
              (std::vector<Row>{{"Axis 1"}}));
    EXPECT_EQ(readTextFile(file("Press.bak")), "previous backup");
    EXPECT_FALSE(fs::exists(file("Press.bak.saving")));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].level, platform::kLevelWarning);
    EXPECT_NE(messages.shown()[0].text.find("was saved"), std::string::npos)
        << messages.shown()[0].text;
}

// Fails one write of every save while it lives, the Nth counted from its start, and names the
// kind of that write.
class FailingWrite {
  public:
    explicit FailingWrite(int n)
        : previous_(appfile::setSaveWriteGate([this, n](appfile::SaveWrite write) {
              if (++count_ != n) return true;
              failed_ = write;
              return false;
          })) {}
    ~FailingWrite() { appfile::setSaveWriteGate(previous_); }
    FailingWrite(const FailingWrite&) = delete;
    FailingWrite& operator=(const FailingWrite&) = delete;
    // The kind of the write that failed; empty when the save made fewer writes.
    std::optional<appfile::SaveWrite> failed() const { return failed_; }

  private:
    int count_ = 0;
    std::optional<appfile::SaveWrite> failed_;
    appfile::SaveWriteGate previous_;
};

// Every write of a save fails in turn, one save each: the template copy, each row, the backup
// copy, the flush, the rename into place, the backup's rename and the folder flush. Up to the
// rename into place the save fails and leaves the previous file and its backup exactly as they
// were; after it the save stands, the file is the new one and the user is told what it lacks.
TEST_F(Writer, AFailureOfAnyWriteLeavesThePreviousFileAndBackupIntact) {
    using appfile::SaveWrite;
    addAxis(enteredAxis(1, {0, 4}));
    const std::string target = file("Press.dat");
    std::vector<SaveWrite> failedKinds;
    for (int n = 1;; ++n) {
        SCOPED_TRACE("write " + std::to_string(n));
        placePreviousFiles(target);
        messages.clear();
        FailingWrite failing(n);
        const bool saved = mbFctWriteApplicationFile(target);
        if (!failing.failed()) {
            // More writes than the save makes: it went through untouched.
            ASSERT_TRUE(saved);
            EXPECT_TRUE(shownMessages().empty());
            EXPECT_EQ(readTextFile(applicationBackupPath(target)), "previous application");
            break;
        }
        const SaveWrite kind = *failing.failed();
        failedKinds.push_back(kind);
        EXPECT_FALSE(fs::exists(target + ".saving"));
        EXPECT_FALSE(fs::exists(applicationBackupPath(target) + ".saving"));
        if (kind == SaveWrite::PlaceBackup || kind == SaveWrite::FlushFolder) {
            ASSERT_TRUE(saved);
            EXPECT_EQ(queryRows(target, "SELECT Description FROM AxisData"),
                      (std::vector<Row>{{"Axis 1"}}));
            // Without its rename the backup stays the one before; else it is the replaced file.
            EXPECT_EQ(readTextFile(applicationBackupPath(target)),
                      kind == SaveWrite::PlaceBackup ? "previous backup" : "previous application");
            ASSERT_EQ(messages.shown().size(), 1u);
            EXPECT_EQ(messages.shown()[0].level, platform::kLevelWarning);
            EXPECT_NE(messages.shown()[0].text.find("was saved"), std::string::npos);
        } else if (kind == SaveWrite::Backup) {
            // The backup copy is left out; the save itself stands.
            ASSERT_TRUE(saved);
            EXPECT_EQ(readTextFile(applicationBackupPath(target)), "previous backup");
            ASSERT_EQ(messages.shown().size(), 1u);
            EXPECT_NE(messages.shown()[0].text.find("backup"), std::string::npos);
        } else {
            EXPECT_FALSE(saved);
            EXPECT_EQ(shownMessages(), kSaveFailed);
            EXPECT_NE(messages.shown()[0].text.find("61"), std::string::npos);
            expectPreviousFilesUntouched(target);
        }
        ASSERT_LT(n, 1000) << "the save never stops writing";
    }
    // Every kind of write was failed once (the rows many times), in the order a save makes them.
    std::vector<SaveWrite> kinds;
    for (SaveWrite kind : failedKinds)
        if (kinds.empty() || kinds.back() != kind) kinds.push_back(kind);
    EXPECT_EQ(kinds, (std::vector<SaveWrite>{SaveWrite::Template, SaveWrite::Row, SaveWrite::Backup,
                                             SaveWrite::Flush, SaveWrite::Replace,
                                             SaveWrite::PlaceBackup, SaveWrite::FlushFolder}));
    EXPECT_GT(std::count(failedKinds.begin(), failedKinds.end(), SaveWrite::Row), 20);
}

// Ways a save can fail after the template was found. Each must report text 98 with code 1005
// and leave the previous file and its backup exactly as they were.
struct FailureCase {
    const char* name;
    // Given the work folder and the target, prepares the failure and returns the path to save to.
    std::function<std::string(const std::string& folder, const std::string& target)> provoke;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class SaveFailure : public Writer, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SaveFailure, LeavesThePreviousFileAndBackupAsTheyWere) {
    addAxis(enteredAxis(1, {0, 4}));
    addAxis(enteredAxis(2, {5}));
    const std::string target = file("Press.dat");
    placePreviousFiles(target);
    const std::string path = GetParam().provoke(work.path(), target);
    EXPECT_FALSE(mbFctWriteApplicationFile(path));
    EXPECT_EQ(shownMessages(), kSaveFailed);
    EXPECT_EQ(platform::mousePointer(), platform::kPointerDefault);
    expectPreviousFilesUntouched(target);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFailure,
    ::testing::Values(
        // The staging file cannot be created (tests run with rights that ignore permissions).
        FailureCase{"FolderInPlaceOfTheStagingFile",
                    [](const std::string&, const std::string& target) {
                        fs::create_directory(target + ".saving");
                        return target;
                    }},
        FailureCase{"ReadOnlyTarget",
                    [](const std::string&, const std::string& target) {
                        fs::permissions(target, fs::perms::owner_read | fs::perms::group_read);
                        return target;
                    }},
        // Its owner, the user saving, may not write it, though its group may.
        FailureCase{"OwnerMayNotWriteTheTarget",
                    [](const std::string&, const std::string& target) {
                        fs::permissions(target, static_cast<fs::perms>(0464));
                        return target;
                    }},
        // Longer than the design window ever builds a chain.
        FailureCase{"EightMechanisms",
                    [](const std::string&, const std::string& target) {
                        gaAxes[1].Mechanisms.resize(8, fullMechanism(4));
                        return target;
                    }},
        FailureCase{"MoreSegmentsThanAProfileHas",
                    [](const std::string&, const std::string& target) {
                        gaAxes[1].MotionSegments.resize(26);
                        return target;
                    }},
        FailureCase{"SixAxes",
                    [](const std::string&, const std::string& target) {
                        for (int id = 3; id <= 6; ++id) addAxis(enteredAxis(id, {}));
                        return target;
                    }},
        FailureCase{"TargetIsAFolder",
                    [](const std::string& folder, const std::string&) {
                        fs::create_directory(folder + "Folder.dat");
                        return folder + "Folder.dat";
                    }},
        FailureCase{"MissingFolder",
                    [](const std::string& folder, const std::string&) {
                        return folder + "missing/Press.dat";
                    }},
        // Saving over the template would put rows into every later application.
        FailureCase{"TargetIsTheTemplate",
                    [](const std::string&, const std::string&) { return gsTempDatabase; }}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(Writer, TheTemplateIsNotChangedBySavingOntoIt) {
    addAxis(enteredAxis(1, {}));
    const std::string before = readTextFile(gsTempDatabase);
    EXPECT_FALSE(mbFctWriteApplicationFile(gsTempDatabase));
    EXPECT_EQ(readTextFile(gsTempDatabase), before);
}

struct BackupCase {
    const char* target;
    const char* backup;
};

void PrintTo(const BackupCase& c, std::ostream* os) { *os << c.target << " -> " << c.backup; }

class BackupPath : public ::testing::TestWithParam<BackupCase> {};

TEST_P(BackupPath, LastThreeCharactersBecomeBak) {
    EXPECT_EQ(applicationBackupPath(GetParam().target), GetParam().backup);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackupPath,
    ::testing::Values(BackupCase{"/data/Press.dat", "/data/Press.bak"},
                      BackupCase{"/data/Press.data", "/data/Press.dbak"},
                      BackupCase{"/data/Press", "/data/Prbak"},
                      BackupCase{"C:\\data\\Press.dat", "C:/data/Press.bak"},
                      // The backup would be the file itself.
                      BackupCase{"/data/Press.bak", "/data/Press.bak.bak"},
                      // Cutting three characters would leave no name of its own.
                      BackupCase{"/data/abc", "/data/abc.bak"},
                      BackupCase{"/data/ab", "/data/ab.bak"}));

}  // namespace

namespace {

TEST_F(AppFileTest, TheBusyPointerShowsWhileTheFileIsWrittenAndRead) {
    std::vector<int> pointers;
    auto previous = platform::setPointerSink([&](int pointer) { pointers.push_back(pointer); });
    addAxis(enteredAxis(1, {4}));
    mbFctWriteApplicationFile(file("Busy.dat"));
    mbFctReadApplicationFile(file("Busy.dat"));
    platform::setPointerSink(std::move(previous));
    EXPECT_EQ(pointers, (std::vector<int>{platform::kPointerHourglass, platform::kPointerDefault,
                                          platform::kPointerHourglass, platform::kPointerDefault}));
}

}  // namespace
