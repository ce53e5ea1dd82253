#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>

#include "platform/Files.h"
#include "platform/RunTimeError.h"
#include "tests/support/PlainUser.h"
#include "tests/support/TempProgramFolder.h"

using namespace platform;
using testing_support::readTextFile;
using testing_support::TempFolder;
using testing_support::writeTextFile;

namespace {

struct PatternCase {
    const char* name;
    const char* pattern;
    bool matches;
};

void PrintTo(const PatternCase& c, std::ostream* os) {
    *os << "\"" << c.name << "\" ~ " << c.pattern;
}

class PatternTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(PatternTest, MatchesIgnoringCase) {
    EXPECT_EQ(matchesPattern(GetParam().name, GetParam().pattern), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(Cases, PatternTest,
                         ::testing::Values(PatternCase{"Sample.udb", "*.UDB", true},
                                           PatternCase{"SAMPLE.UDB", "*.udb", true},
                                           PatternCase{"Sample.udb.bak", "*.UDB", false},
                                           PatternCase{"Template.Doc", "template.doc", true},
                                           PatternCase{"a.dat", "?.DAT", true},
                                           PatternCase{"ab.dat", "?.DAT", false},
                                           PatternCase{"x", "*", true}, PatternCase{"", "*", true},
                                           PatternCase{"", "?", false}));

TEST(Files, ListsMatchingFilesSortedIgnoringCase) {
    TempFolder folder;
    for (const char* name : {"b.UDB", "A.udb", "c.txt", "Template.Udb"})
        writeTextFile(folder.file(name), "x");
    std::filesystem::create_directory(folder.file("d.udb"));
    EXPECT_EQ(listFiles(folder.path(), "*.UDB"),
              (std::vector<std::string>{"A.udb", "b.UDB", "Template.Udb"}));
    EXPECT_TRUE(listFiles(folder.file("none"), "*").empty());
}

TEST(Files, FindsFileWhateverTheCaseOfItsName) {
    TempFolder folder;
    writeTextFile(folder.file("quantello.mdb"), "x");
    EXPECT_EQ(findFileIgnoringCase(folder.path(), "Quantello.Mdb"), folder.file("quantello.mdb"));
    EXPECT_EQ(findFileIgnoringCase(folder.path(), "Other.Mdb"), "");
    EXPECT_EQ(findFileIgnoringCase(folder.path(), "../quantello.mdb"), "");
    // Every letter, not only A to Z.
    writeTextFile(folder.file("Walk Motoren Süd.Udb"), "x");
    EXPECT_EQ(findFileIgnoringCase(folder.path(), "WALK MOTOREN SÜD.UDB"),
              folder.file("Walk Motoren Süd.Udb"));
    EXPECT_EQ(findFileIgnoringCase(folder.path(), "Walk Motoren Sud.Udb"), "");
}

// A name with a path part ("/" or "\\", which a stored path reads as one too) names no file of
// the folder, even where the file it leads to exists: beside it in a subfolder, or outside it.
class PathPartName : public ::testing::TestWithParam<const char*> {};

TEST_P(PathPartName, FindsNoFileWhereItsTargetExists) {
    TempFolder outer;
    const std::string folder = outer.file("program/");
    std::filesystem::create_directories(folder + "sub");
    for (const std::string& file :
         {folder + "Cat.udb", folder + "sub/Cat.udb", outer.file("Cat.udb")})
        writeTextFile(file, "x");
    EXPECT_EQ(findFileIgnoringCase(folder, GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(Names, PathPartName,
                         ::testing::Values("sub/Cat.udb", "sub\\Cat.udb", "./Cat.udb", ".\\Cat.udb",
                                           "../Cat.udb", "..\\Cat.udb", "sub/../Cat.udb",
                                           "../program/Cat.udb", "..\\program\\Cat.udb"));

TEST(Files, CopyOverwritesOnlyWhenAsked) {
    TempFolder folder;
    writeTextFile(folder.file("a"), "new");
    writeTextFile(folder.file("b"), "old");
    EXPECT_FALSE(copyFile(folder.file("a"), folder.file("b"), false));
    EXPECT_EQ(lastRunTimeError().number, err::kFileAlreadyExists);
    EXPECT_EQ(readTextFile(folder.file("b")), "old");
    EXPECT_TRUE(copyFile(folder.file("a"), folder.file("b"), true));
    EXPECT_EQ(readTextFile(folder.file("b")), "new");
}

TEST(Files, CopyFailuresAreNumbered) {
    TempFolder folder;
    writeTextFile(folder.file("a"), "data");
    EXPECT_FALSE(copyFile(folder.file("missing"), folder.file("b"), true));
    EXPECT_EQ(lastRunTimeError().number, err::kFileNotFound);
    EXPECT_FALSE(copyFile(folder.file("a"), folder.file("no/b"), true));
    EXPECT_EQ(lastRunTimeError().number, err::kPathNotFound);
    // Another spelling of the same file must not copy the file onto itself.
    EXPECT_FALSE(copyFile(folder.file("a"), folder.path() + "./a", true));
    EXPECT_EQ(readTextFile(folder.file("a")), "data");
}

// Each system cause of a failed copy keeps its own number, so only a target that really cannot
// be written or is in use reads as 70, the "close the open file" case.
struct CauseCase {
    int cause;
    int number;
};

void PrintTo(const CauseCase& c, std::ostream* os) {
    *os << "cause " << c.cause << ", number " << c.number;
}

class CopyFailureCause : public ::testing::TestWithParam<CauseCase> {};

TEST_P(CopyFailureCause, KeepsItsOwnNumber) {
    const CauseCase& c = GetParam();
    EXPECT_EQ(copyErrorNumber(std::error_code(c.cause, std::generic_category())), c.number);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, CopyFailureCause,
    ::testing::Values(CauseCase{ENOSPC, err::kDiskFull}, CauseCase{EDQUOT, err::kDiskFull},
                      CauseCase{EFBIG, err::kDiskFull}, CauseCase{EACCES, err::kPermissionDenied},
                      CauseCase{EPERM, err::kPermissionDenied},
                      CauseCase{EBUSY, err::kPermissionDenied},
                      CauseCase{ETXTBSY, err::kPermissionDenied},
                      CauseCase{ENOENT, err::kPathNotFound}, CauseCase{EIO, err::kDeviceIO},
                      CauseCase{EROFS, err::kPathFileAccess},
                      CauseCase{ENAMETOOLONG, err::kPathFileAccess}));

// A target that does not fit (here a file-size limit of 1 KiB stands in for a full disk) is
// reported as such, with the system's own words, not as a file in use.
TEST(Files, CopyThatDoesNotFitIsNotReportedAsInUse) {
    TempFolder folder;
    writeTextFile(folder.file("a"), std::string(8192, 'x'));
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 1024;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool copied = copyFile(folder.file("a"), folder.file("b"), true);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(copied);
    EXPECT_EQ(lastRunTimeError().number, err::kDiskFull);
    EXPECT_NE(lastRunTimeError().description.find(folder.file("b")), std::string::npos);
}

TEST(Files, DeleteRemovesFileAndReportsMissingOne) {
    TempFolder folder;
    writeTextFile(folder.file("a"), "x");
    EXPECT_TRUE(deleteFile(folder.file("a")));
    EXPECT_FALSE(fileExists(folder.file("a")));
    EXPECT_FALSE(deleteFile(folder.file("a")));
    EXPECT_EQ(lastRunTimeError().number, err::kFileNotFound);
}

TEST(Files, FlushReachesFilesAndFoldersAndReportsMissingOnes) {
    TempFolder folder;
    writeTextFile(folder.file("a"), "x");
    EXPECT_TRUE(flushToDisk(folder.file("a")));
    EXPECT_TRUE(flushToDisk(folder.path()));
    EXPECT_FALSE(flushToDisk(folder.file("missing")));
    EXPECT_EQ(lastRunTimeError().number, err::kPathFileAccess);
}

// Write permission by the bits that apply to the user: the owner's for the owner, the group's for
// a member of the file's group (its own group or a further one), everyone else's for the rest;
// root honours every protection set, the owner's included. Owner 1000, group 100 in every row.
struct PermissionCase {
    const char* name;
    unsigned mode;
    FileUser user;
    bool writeProtected;
};

void PrintTo(const PermissionCase& c, std::ostream* os) { *os << c.name; }

class WriteProtectedFor : public ::testing::TestWithParam<PermissionCase> {};

TEST_P(WriteProtectedFor, FollowsTheBitsThatApply) {
    const PermissionCase& c = GetParam();
    EXPECT_EQ(writeProtectedFor({c.mode, 1000, 100}, c.user), c.writeProtected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteProtectedFor,
    ::testing::Values(
        // The owner's bits hold for the owner, whatever the group and others may do.
        PermissionCase{"OwnerReadGroupWrite", 0464, {1000, 100, {}}, true},
        PermissionCase{"OwnerReadOthersWrite", 0446, {1000, 200, {}}, true},
        PermissionCase{"OwnerWrite", 0644, {1000, 100, {}}, false},
        PermissionCase{"OwnerWriteOnlyOwner", 0600, {1000, 200, {}}, false},
        // A member of the file's group, by its own group or a further one, gets the group's.
        PermissionCase{"GroupMemberGroupWrite", 0464, {1001, 100, {}}, false},
        PermissionCase{"FurtherGroupGroupWrite", 0464, {1001, 200, {300, 100}}, false},
        PermissionCase{"GroupMemberOthersWrite", 0646, {1001, 100, {}}, true},
        // Anyone else gets everyone else's, even where owner and group may write.
        PermissionCase{"OtherUserGroupWrite", 0664, {1001, 200, {300}}, true},
        PermissionCase{"OtherUserOthersWrite", 0446, {1001, 200, {}}, false},
        PermissionCase{"NoWriteBitAtAll", 0444, {1000, 100, {}}, true},
        // Root may write anything, but honours the protection of the bits that would apply to
        // it and of the owner.
        PermissionCase{"RootInGroupGroupWrite", 0664, {0, 100, {}}, false},
        PermissionCase{"RootInGroupOwnerProtected", 0464, {0, 100, {}}, true},
        PermissionCase{"RootEveryoneWrites", 0666, {0, 0, {}}, false},
        PermissionCase{"RootOthersReadOnly", 0664, {0, 0, {}}, true}),
    [](const ::testing::TestParamInfo<PermissionCase>& info) { return info.param.name; });

// The real file: judged for the user the tests run as, by the file's own owner and group (the
// user's, as it created the file); a missing file is not protected.
TEST(Files, WriteProtectedJudgesTheRealFileForThisUser) {
    namespace fs = std::filesystem;
    TempFolder folder;
    writeTextFile(folder.file("a"), "x");
    EXPECT_FALSE(writeProtected(folder.file("a")));
    const FileStatus status = fileStatus(folder.file("a"));
    ASSERT_TRUE(status.exists);
    EXPECT_EQ(status.access.owner, currentFileUser().user);
    for (const unsigned mode : {0464u, 0444u, 0644u, 0600u}) {
        fs::permissions(folder.file("a"), static_cast<fs::perms>(mode));
        EXPECT_EQ(
            writeProtected(folder.file("a")),
            writeProtectedFor({mode, status.access.owner, status.access.group}, currentFileUser()))
            << std::oct << mode;
    }
    fs::permissions(folder.file("a"), static_cast<fs::perms>(0464));
    EXPECT_TRUE(writeProtected(folder.file("a")));
    EXPECT_FALSE(writeProtected(folder.file("missing")));
    EXPECT_FALSE(writeProtected(""));
}

// The user the program runs as, read from the system: its user id, its group and every further
// group it belongs to.
TEST(Files, CurrentFileUserHasTheFurtherGroups) {
    const testing_support::PlainUser expected = testing_support::plainUser();
    const std::string seen = testing_support::runAsPlainUser([] {
        FileUser user = currentFileUser();
        std::erase(user.groups, user.group);
        std::sort(user.groups.begin(), user.groups.end());
        std::string seen = std::to_string(user.user) + " " + std::to_string(user.group) + " :";
        for (const unsigned group : user.groups) seen += " " + std::to_string(group);
        return seen;
    });
    std::vector<unsigned> groups = expected.groups;
    std::sort(groups.begin(), groups.end());
    std::string wanted =
        std::to_string(expected.user) + " " + std::to_string(expected.group) + " :";
    for (const unsigned group : groups) wanted += " " + std::to_string(group);
    EXPECT_EQ(seen, wanted);
}

// Real files judged for a plain user with further groups, as the system itself judges them
// (access for writing by the effective ids): the owner's bits for the owner, the group's for a
// member of the file's group by its own group or a further one, everyone else's for the rest.
enum class Owner { User, Other };
enum class Group { Own, FirstFurther, SecondFurther, Other };

struct RealFileCase {
    const char* name;
    unsigned mode;
    Owner owner;
    Group group;
    bool writeProtected;
};

void PrintTo(const RealFileCase& c, std::ostream* os) { *os << c.name; }

class PlainUsersFile : public ::testing::TestWithParam<RealFileCase> {};

TEST_P(PlainUsersFile, IsProtectedAsTheSystemJudgesIt) {
    const RealFileCase& c = GetParam();
    const testing_support::PlainUser user = testing_support::plainUser();
    // Ids no account needs to have, for a file of someone else's.
    constexpr unsigned kOtherUser = 47110;
    constexpr unsigned kOtherGroup = 47111;
    if (c.owner == Owner::Other && !testing_support::runningAsRoot())
        GTEST_SKIP() << "only root can give a file to another user";
    const bool further = c.group == Group::FirstFurther || c.group == Group::SecondFurther;
    const std::size_t needed = c.group == Group::SecondFurther ? 2 : 1;
    if (further && user.groups.size() < needed)
        GTEST_SKIP() << "the user the tests run as has too few further groups";
    TempFolder folder;
    const std::string file = folder.file("catalog.udb");
    writeTextFile(file, "x");
    const unsigned group = c.group == Group::Own             ? user.group
                           : c.group == Group::FirstFurther  ? user.groups[0]
                           : c.group == Group::SecondFurther ? user.groups[1]
                                                             : kOtherGroup;
    ASSERT_EQ(::chown(file.c_str(), c.owner == Owner::User ? user.user : kOtherUser, group), 0);
    std::filesystem::permissions(file, static_cast<std::filesystem::perms>(c.mode));
    testing_support::giveToPlainUser(folder.path());
    const std::string seen = testing_support::runAsPlainUser([&] {
        const bool system = ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0;
        return std::string(writeProtected(file) ? "protected" : "writable") + " " +
               (system ? "protected" : "writable");
    });
    const std::string expected = c.writeProtected ? "protected" : "writable";
    EXPECT_EQ(seen, expected + " " + expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainUsersFile,
    ::testing::Values(
        RealFileCase{"OwnerWrite", 0644, Owner::User, Group::Own, false},
        RealFileCase{"OwnerReadGroupWrite", 0464, Owner::User, Group::FirstFurther, true},
        RealFileCase{"OwnGroupWrite", 0464, Owner::Other, Group::Own, false},
        RealFileCase{"FurtherGroupWrite", 0464, Owner::Other, Group::SecondFurther, false},
        RealFileCase{"FurtherGroupReadOthersWrite", 0646, Owner::Other, Group::FirstFurther, true},
        RealFileCase{"OthersWrite", 0446, Owner::Other, Group::Other, false},
        RealFileCase{"OthersRead", 0664, Owner::Other, Group::Other, true}),
    [](const ::testing::TestParamInfo<RealFileCase>& info) { return info.param.name; });

TEST(Files, SamePathComparesResolvedPaths) {
    TempFolder folder;
    writeTextFile(folder.file("a"), "x");
    std::filesystem::create_symlink(folder.file("a"), folder.file("link"));
    EXPECT_TRUE(samePath(folder.file("a"), folder.path() + "sub/../a"));
    EXPECT_TRUE(samePath(folder.file("a"), folder.file("link")));
    EXPECT_FALSE(samePath(folder.file("a"), folder.file("b")));
}

TEST(Files, BackslashesAreSeparators) {
    TempFolder folder;
    writeTextFile(folder.file("a"), "x");
    EXPECT_EQ(normalizeSeparators("C:\\data\\x.dat"), "C:/data/x.dat");
    std::string withBackslash = folder.path();
    withBackslash.back() = '\\';
    EXPECT_TRUE(fileExists(withBackslash + "a"));
}

}  // namespace
