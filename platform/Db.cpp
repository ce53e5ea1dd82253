#include "platform/Db.h"

#include <sqlite3.h>
#include <strings.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <utility>

#include "platform/Files.h"
#include "platform/NumberText.h"
#include "platform/RunTimeError.h"
#include "platform/TextCase.h"

namespace dao {

// The program's open connections to one file: a write through one is known to the others.
struct SharedFile {
    std::vector<Connection*> connections;
};

// What a connection has seen of its file as this program last read or wrote it: the file's
// modification time and size, which bytes laid over it in place change, and SQLite's count of
// the changes other connections committed to it (PRAGMA data_version). Every commit of another
// program raises that count, whatever the journal mode: one kept in a write-ahead log while that
// program holds the file open changes neither the file's time, size nor header.
struct SeenContent {
    long long modifiedNs = 0;
    long long size = 0;
    long long version = 0;
};

struct Connection {
    sqlite3* handle = nullptr;
    std::string path;
    std::string filePath;  // the full path SQLite opened
    unsigned long long device = 0;
    unsigned long long inode = 0;
    std::shared_ptr<SharedFile> shared;
    SeenContent seen;
    // Handles given up for one that may write; kept open until the connection closes, since a
    // statement prepared on one may still be reading.
    std::vector<sqlite3*> retired;
    // A change passed the write check and the transaction it belongs to has not ended: the
    // further statements of that transaction are not checked again.
    bool changing = false;
    // A statement of the change tried last failed for a full disk; cleared as a change begins.
    bool diskFull = false;
    ~Connection() { closeAll(); }
    void forget() {
        if (shared) std::erase(shared->connections, this);
        shared.reset();
    }
    void closeAll() {
        forget();
        if (handle) sqlite3_close_v2(handle);
        handle = nullptr;
        for (sqlite3* old : retired) sqlite3_close_v2(old);
        retired.clear();
    }
};

namespace {

constexpr int kReadOnly = 3027;
// The data changed under the program by another user since it was read.
constexpr int kChangedElsewhere = 3197;
constexpr int kObjectClosed = 3420;
constexpr int kRecordDeleted = 3167;
constexpr int kUpdateWithoutEdit = 3020;

bool contains(const char* text, const char* part) {
    return text && std::string(text).find(part) != std::string::npos;
}

// Maps an SQLite failure to the error number the program logic reacts to.
[[noreturn]] void failFromSqlite(sqlite3* db, int code) {
    const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    const std::string text = message ? message : "database error";
    switch (code) {
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
            platform::throwFailure<DbError>(platform::err::kDuplicateValue, text);
        case SQLITE_CONSTRAINT_NOTNULL:
            platform::throwFailure<DbError>(platform::err::kFieldRequired, text);
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            platform::throwFailure<DbError>(platform::err::kCouldNotUpdateLocked, text);
        case SQLITE_NOTADB:
            platform::throwFailure<DbError>(platform::err::kNotADatabase, text);
        case SQLITE_FULL:
            platform::throwFailure<DbError>(platform::err::kDiskFull, text);
        default:
            break;
    }
    if ((code & 0xff) == SQLITE_READONLY) platform::throwFailure<DbError>(kReadOnly, text);
    if ((code & 0xff) == SQLITE_CONSTRAINT)
        platform::throwFailure<DbError>(platform::err::kValidationRule, text);
    if (contains(message, "no such column"))
        platform::throwFailure<DbError>(platform::err::kCannotRunQuery, text);
    if (contains(message, "no such table"))
        platform::throwFailure<DbError>(platform::err::kTableNotFound, text);
    if (contains(message, "syntax error"))
        platform::throwFailure<DbError>(platform::err::kSyntaxError, text);
    platform::throwFailure<DbError>(platform::err::kDatabaseGeneral, text);
}

// The caseless collation: texts in the order of their caseless keys, equal when the keys are.
int compareCaseless(void*, int leftSize, const void* left, int rightSize, const void* right) {
    const std::string a = platform::caselessKey(
        std::string(static_cast<const char*>(left), static_cast<std::size_t>(leftSize)));
    const std::string b = platform::caselessKey(
        std::string(static_cast<const char*>(right), static_cast<std::size_t>(rightSize)));
    return a.compare(b);
}

bool equalsNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strcasecmp(a.c_str(), b.c_str()) == 0;
}

void bindValue(sqlite3* db, sqlite3_stmt* stmt, int index, const Value& value) {
    int rc = SQLITE_OK;
    switch (value.kind()) {
        case Value::Kind::Null:
            rc = sqlite3_bind_null(stmt, index);
            break;
        case Value::Kind::Integer:
            rc = sqlite3_bind_int64(stmt, index, value.toInteger());
            break;
        case Value::Kind::Double:
            rc = sqlite3_bind_double(stmt, index, value.toDouble());
            break;
        case Value::Kind::Text: {
            const std::string text = value.toText();
            rc = sqlite3_bind_text(stmt, index, text.c_str(), static_cast<int>(text.size()),
                                   SQLITE_TRANSIENT);
            break;
        }
    }
    if (rc != SQLITE_OK) failFromSqlite(db, rc);
}

Value columnValue(sqlite3_stmt* stmt, int i) {
    switch (sqlite3_column_type(stmt, i)) {
        case SQLITE_INTEGER:
            return Value(static_cast<long long>(sqlite3_column_int64(stmt, i)));
        case SQLITE_FLOAT:
            return Value(sqlite3_column_double(stmt, i));
        case SQLITE_NULL:
            return Value();
        default:
            return Value(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                     static_cast<size_t>(sqlite3_column_bytes(stmt, i))));
    }
}

std::chrono::milliseconds busyWait{5000};

// Opens a handle on the file with what every connection has: the wait for another program's
// lock, numbered extended results and the caseless collation. On failure the handle, if any,
// holds SQLite's message.
int openHandle(const std::string& name, int flags, sqlite3*& db) {
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_busy_timeout(db, static_cast<int>(busyWait.count()));
    sqlite3_extended_result_codes(db, 1);
    return sqlite3_create_collation_v2(db, kCaselessCollation, SQLITE_UTF8, nullptr,
                                       compareCaseless, nullptr);
}

// Reads the list of tables: SQLite reads a file's header only when asked, and a file that is no
// database, or cannot be read, fails here and not at some later query.
int probe(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) rc = SQLITE_OK;
    sqlite3_finalize(stmt);
    return rc == SQLITE_OK ? rc : sqlite3_extended_errcode(db);
}

// True for a file in write-ahead log mode (header bytes 18 and 19 both 2), set by another tool:
// the programs write their files in rollback-journal mode.
bool writeAheadLogFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char versions[2] = {};
    return in.seekg(18) && in.read(versions, 2) && versions[0] == 2 && versions[1] == 2;
}

// Whether a change needs a file that the database's folder must take: the rollback journal of
// every change, or in write-ahead log mode the log and its shared-memory file where they are not
// there yet.
bool changeNeedsNewFile(const std::string& path) {
    if (!writeAheadLogFile(path)) return true;
    return !std::filesystem::exists(path + "-wal") || !std::filesystem::exists(path + "-shm");
}

// Whether the user may not add a file to the folder holding the database where a change needs
// one, by the rule files are judged by (root honouring the protection set).
bool folderProtected(const std::string& path, const platform::FileUser& user) {
    const platform::FileStatus folder =
        platform::fileStatus(std::filesystem::path(path).parent_path().string());
    return folder.exists && platform::writeProtectedFor(folder.access, user) &&
           changeNeedsNewFile(path);
}

std::uintmax_t fileSize(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    return ec ? 0 : size;
}

// SQLite reads a file in write-ahead log mode only with its shared-memory file ("-shm") beside
// it, which it cannot make in a folder that takes no new file.
bool needsSharedMemoryFile(int rc, const std::string& path) {
    const int primary = rc & 0xff;
    return (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN) && writeAheadLogFile(path);
}

// The file's name as an SQLite URI: every byte but letters, digits and "/-._~" escaped.
std::string fileUri(const std::string& path) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0x0f];
        }
    }
    return uri;
}

// Opens a file in write-ahead log mode that lies in a folder which takes no new file, for
// reading only. With no log beside it the file holds all there is, and is read as it stands;
// changes kept in a log cannot be read without the shared-memory file, and a file read without
// them would show what it held before them: it is not opened.
int openWithoutSharedMemoryFile(const std::string& path, sqlite3*& db) {
    const std::string log = path + "-wal";
    if (fileSize(log) > 0)
        platform::throwFailure<DbError>(platform::err::kDatabaseGeneral,
                                        "Cannot read '" + path +
                                            "': the changes kept beside it in '" + log +
                                            "' can be read only where its folder takes new files.");
    const int rc =
        openHandle(fileUri(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, db);
    return rc == SQLITE_OK ? probe(db) : rc;
}

bool sameFile(const Connection& c, const platform::FileStatus& status) {
    return status.exists && status.device == c.device && status.inode == c.inode;
}

// The connection's count of the changes other connections committed to the file, or nothing
// when it cannot be read now (the file locked by another program beyond the busy wait, or no
// database any more). Reading it starts and ends a read of its own, so it counts every commit
// made before it, also one made while this connection was not reading.
std::optional<long long> dataVersion(sqlite3* db, int* failure = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    std::optional<long long> version;
    if (rc == SQLITE_ROW) version = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    if (failure) *failure = rc == SQLITE_ROW ? SQLITE_OK : rc;
    return version;
}

bool contentChanged(const Connection& c, const platform::FileStatus& status) {
    return c.shared && (c.seen.modifiedNs != status.modifiedNs || c.seen.size != status.size);
}

// The program's connections to each open file, by device and inode.
std::map<std::pair<unsigned long long, unsigned long long>, std::weak_ptr<SharedFile>>&
sharedFiles() {
    static std::map<std::pair<unsigned long long, unsigned long long>, std::weak_ptr<SharedFile>>
        files;
    return files;
}

// What the file holds now is this program's own doing, written through the connection: each of
// the program's connections to it has seen its time and size, and the others the change
// committed. The writer's own count is left as it was: it counts no change of its own, and one
// that another program slipped in before this program's change must still show.
void knowOwnChange(const Connection& writer, const platform::FileStatus& status) {
    for (Connection* each : writer.shared->connections) {
        each->seen.modifiedNs = status.modifiedNs;
        each->seen.size = status.size;
        if (each != &writer)
            each->seen.version = dataVersion(each->handle).value_or(each->seen.version);
    }
}

// Opening reads the file: what it holds now is what this program knows of it.
void knowOpenedFile(Connection& c) {
    const platform::FileStatus status = platform::fileStatus(c.filePath);
    c.device = status.device;
    c.inode = status.inode;
    auto& files = sharedFiles();
    std::erase_if(files, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<SharedFile>& slot = files[{c.device, c.inode}];
    c.shared = slot.lock();
    if (!c.shared) {
        c.shared = std::make_shared<SharedFile>();
        slot = c.shared;
    }
    c.shared->connections.push_back(&c);
    c.seen = {status.modifiedNs, status.size, dataVersion(c.handle).value_or(0)};
}

// A statement of the connection is part-way through its rows.
bool readingUnderWay(sqlite3* db) {
    for (sqlite3_stmt* stmt = sqlite3_next_stmt(db, nullptr); stmt;
         stmt = sqlite3_next_stmt(db, stmt))
        if (sqlite3_stmt_busy(stmt)) return true;
    return false;
}

// A file opened while its user could not write it has a connection that can only read, which
// would call it write-protected until it is opened again. Once the user may write it, and
// nothing has changed it since it was read, the connection takes a handle that may write: at
// rest, with no transaction open and no statement reading.
void takeWritableHandle(Connection& c, const platform::FileStatus& status) {
    if (sqlite3_db_readonly(c.handle, "main") != 1 ||
        platform::writeProtectedFor(status.access, platform::currentFileUser()) ||
        sqlite3_get_autocommit(c.handle) == 0 || readingUnderWay(c.handle) ||
        contentChanged(c, status) || dataVersion(c.handle) != c.seen.version)
        return;
    sqlite3* writable = nullptr;
    const bool opened = openHandle(c.filePath, SQLITE_OPEN_READWRITE, writable) == SQLITE_OK;
    const std::optional<long long> version = opened ? dataVersion(writable) : std::nullopt;
    if (!version || sqlite3_db_readonly(writable, "main") != 0 ||
        !sameFile(c, platform::fileStatus(c.filePath))) {
        sqlite3_close_v2(writable);
        return;
    }
    c.retired.push_back(c.handle);
    c.handle = writable;
    c.seen.version = *version;
}

// What one look at the file tells: why it takes no change, if it does not, or that it cannot be
// told now, another program holding it locked beyond the busy wait.
struct FileLook {
    WriteBlock block = WriteBlock::None;
    bool locked = false;
};

// Gone, another file in its place, protected, or changed by another program since this program
// last read or wrote it: its time or size differ, or another connection committed a change.
FileLook lookAtFile(Connection& c) {
    if (!c.handle) return {};
    const platform::FileStatus status = platform::fileStatus(c.filePath);
    if (!status.exists) return {WriteBlock::FileGone};
    if (!sameFile(c, status)) return {WriteBlock::ChangedElsewhere};
    const platform::FileUser user = platform::currentFileUser();
    if (platform::writeProtectedFor(status.access, user)) return {WriteBlock::WriteProtected};
    if (folderProtected(c.filePath, user)) return {WriteBlock::FolderProtected};
    takeWritableHandle(c, status);
    int failure = SQLITE_OK;
    const std::optional<long long> version = dataVersion(c.handle, &failure);
    if (contentChanged(c, status) || (version && *version != c.seen.version))
        return {WriteBlock::ChangedElsewhere};
    // Still only for reading: the file could not be opened to be written (its folder takes no
    // file SQLite needs beside it).
    if (sqlite3_db_readonly(c.handle, "main") == 1) return {WriteBlock::WriteProtected};
    return {WriteBlock::None, (failure & 0xff) == SQLITE_BUSY};
}

// Whether the file no longer reads as a database: overwritten with other bytes it is none any
// more, and a damaged page fails the check of every page. A check that cannot run for another
// cause (the file locked by another program) finds no damage.
bool damagedFile(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    bool damage = (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT;
    if (rc == SQLITE_ROW) {
        const unsigned char* verdict = sqlite3_column_text(stmt, 0);
        damage = !verdict || std::string(reinterpret_cast<const char*>(verdict)) != "ok";
    }
    sqlite3_finalize(stmt);
    return damage;
}

// A change to a file that was deleted, moved, write-protected or changed by another program
// since it was opened is refused before it runs: SQLite would write on through its open handle,
// into a file no one sees any more, through the protection its owner set, or by row numbers
// that now name other rows. The file is looked at once per change: by the first change of a
// transaction, and by each change made outside one.
void refuseChangeToBlockedFile(Connection& c, sqlite3_stmt* stmt) {
    if (sqlite3_stmt_readonly(stmt)) return;
    if (c.changing && sqlite3_get_autocommit(c.handle) == 0) return;
    const FileLook look = lookAtFile(c);
    switch (look.block) {
        case WriteBlock::FileGone:
            platform::throwFailure<DbError>(platform::err::kCouldNotFindFile,
                                            "Could not find file '" + c.filePath +
                                                "': it was deleted or moved while it was open.");
        case WriteBlock::WriteProtected:
            platform::throwFailure<DbError>(
                kReadOnly, "Cannot update. '" + c.filePath + "' is write-protected.");
        case WriteBlock::FolderProtected:
            platform::throwFailure<DbError>(kReadOnly, "Cannot update. The folder of '" +
                                                           c.filePath +
                                                           "' takes no new file for the change.");
        case WriteBlock::ChangedElsewhere:
            platform::throwFailure<DbError>(kChangedElsewhere,
                                            "Cannot update. '" + c.filePath +
                                                "' was changed by another program since it "
                                                "was read.");
        case WriteBlock::Damaged:   // not told apart here: a change to it fails as it runs
        case WriteBlock::DiskFull:  // never looked for before a change
        case WriteBlock::None:
            break;
    }
    // The look waited for the lock as long as the change itself would.
    if (look.locked)
        platform::throwFailure<DbError>(
            platform::err::kCouldNotUpdateLocked,
            "Could not update; '" + c.filePath + "' is locked by another program.");
    c.changing = true;
    c.diskFull = false;
}

// After a statement ran: once the change it made or belongs to has ended (committed or rolled
// back), what the file holds is this program's own doing. A full disk is kept in mind until the
// next change begins: SQLite has rolled the change back by then, so the rollback that follows
// fails for want of a transaction, and that must not hide why.
void endOfStep(Connection& c, int rc) {
    if ((rc & 0xff) == SQLITE_FULL) c.diskFull = true;
    if (rc == SQLITE_ROW || !c.changing || sqlite3_get_autocommit(c.handle) == 0) return;
    c.changing = false;
    const platform::FileStatus status = platform::fileStatus(c.filePath);
    if (c.shared && sameFile(c, status)) knowOwnChange(c, status);
}

// Prepares a statement on the connection; a change is refused first when the file takes none.
// The check may have given the connection a handle that writes: the change is prepared on it.
sqlite3_stmt* prepareChecked(Connection& c, const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3* db = c.handle;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        failFromSqlite(db, sqlite3_extended_errcode(db));
    try {
        refuseChangeToBlockedFile(c, stmt);
    } catch (const DbError&) {
        sqlite3_finalize(stmt);
        throw;
    }
    if (c.handle == db) return stmt;
    sqlite3_finalize(stmt);
    if (sqlite3_prepare_v2(c.handle, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        failFromSqlite(c.handle, sqlite3_extended_errcode(c.handle));
    return stmt;
}

// A prepared statement that is finalized whatever happens.
class Statement {
  public:
    Statement(Connection& connection, const std::string& sql, const std::vector<Value>& params)
        : connection_(connection) {
        if (!connection.handle)
            platform::throwFailure<DbError>(kObjectClosed, "Object invalid or no longer set.");
        stmt_ = prepareChecked(connection_, sql);
        db_ = connection_.handle;
        try {
            for (size_t i = 0; i < params.size(); ++i) bind(static_cast<int>(i) + 1, params[i]);
        } catch (const DbError&) {
            sqlite3_finalize(stmt_);
            throw;
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // True while a row is available.
    bool step() {
        int rc = sqlite3_step(stmt_);
        endOfStep(connection_, rc);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        failFromSqlite(db_, sqlite3_extended_errcode(db_));
    }
    int columnCount() const { return sqlite3_column_count(stmt_); }
    std::string columnName(int i) const { return sqlite3_column_name(stmt_, i); }
    Value column(int i) const { return columnValue(stmt_, i); }

  private:
    void bind(int index, const Value& value) { bindValue(db_, stmt_, index, value); }

    Connection& connection_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
};

bool valuesMatch(const Value& a, const Value& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    if (a.kind() == Value::Kind::Text || b.kind() == Value::Kind::Text)
        return equalsNoCase(a.toText(), b.toText());
    return a.toDouble() == b.toDouble();
}

}  // namespace

// ---- Value ----

long long Value::toInteger() const {
    switch (kind()) {
        case Kind::Integer:
            return std::get<long long>(data_);
        case Kind::Double:
            return std::llround(std::get<double>(data_));
        case Kind::Text:
            return std::atoll(std::get<std::string>(data_).c_str());
        default:
            return 0;
    }
}

double Value::toDouble() const {
    switch (kind()) {
        case Kind::Integer:
            return static_cast<double>(std::get<long long>(data_));
        case Kind::Double:
            return std::get<double>(data_);
        case Kind::Text:
            return platform::leadingNumber(std::get<std::string>(data_));
        default:
            return 0.0;
    }
}

std::string Value::toText() const {
    switch (kind()) {
        case Kind::Integer:
            return std::to_string(std::get<long long>(data_));
        case Kind::Double:
            return platform::numberText(std::get<double>(data_));
        case Kind::Text:
            return std::get<std::string>(data_);
        default:
            return {};
    }
}

std::chrono::milliseconds setBusyWait(std::chrono::milliseconds wait) {
    return std::exchange(busyWait, wait);
}

void deleteSideFiles(const std::string& path) {
    for (const char* side : {"-journal", "-wal", "-shm"}) {
        std::error_code ec;
        std::filesystem::remove(path + side, ec);
    }
}

DbError::DbError(int number, const std::string& description)
    : std::runtime_error(description), number_(number) {}

std::string quoteIdentifier(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

// ---- Database ----

Database::Database(std::shared_ptr<Connection> connection) : connection_(std::move(connection)) {}

Database::~Database() { close(); }

std::unique_ptr<Database> Database::open(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        platform::throwFailure<DbError>(platform::err::kCouldNotFindFile,
                                        "Could not find file '" + path + "'.");
    auto connection = std::make_shared<Connection>();
    connection->path = path;
    int rc = openHandle(path, SQLITE_OPEN_READWRITE, connection->handle);
    if (rc == SQLITE_OK) rc = probe(connection->handle);
    if (rc != SQLITE_OK && needsSharedMemoryFile(rc, path)) {
        connection->closeAll();
        rc = openWithoutSharedMemoryFile(path, connection->handle);
    }
    if (rc != SQLITE_OK) failFromSqlite(connection->handle, rc);
    const char* opened = sqlite3_db_filename(connection->handle, "main");
    connection->filePath = opened && *opened ? opened : path;
    knowOpenedFile(*connection);
    return std::unique_ptr<Database>(new Database(std::move(connection)));
}

const std::string& Database::path() const { return connection_->path; }

WriteBlock Database::writeBlock() const {
    if (!isOpen()) return WriteBlock::None;
    // A file overwritten with other bytes has changed as well: that it is no catalog any more is
    // the cause the user can act on, so damage is told before a change by another program.
    const FileLook look = lookAtFile(*connection_);
    if (look.block == WriteBlock::FileGone || look.block == WriteBlock::WriteProtected)
        return look.block;
    // Locked by another program, the file cannot be read to the end either: nothing is known
    // against it, and the change meets the lock itself.
    if (look.locked) return look.block;
    return damaged() ? WriteBlock::Damaged : look.block;
}

bool Database::damaged() const { return isOpen() && damagedFile(connection_->handle); }

bool Database::diskFullAtLastChange() const { return isOpen() && connection_->diskFull; }

bool Database::isOpen() const { return connection_ && connection_->handle; }

bool Database::inTransaction() const {
    return isOpen() && sqlite3_get_autocommit(connection_->handle) == 0;
}

void Database::close() {
    // Opened again, the file is read again.
    if (connection_) connection_->closeAll();
}

void Database::takeWritesWhereAllowed() {
    if (!isOpen() || sqlite3_db_readonly(connection_->handle, "main") != 1) return;
    const platform::FileStatus status = platform::fileStatus(connection_->filePath);
    if (sameFile(*connection_, status)) takeWritableHandle(*connection_, status);
}

int Database::execute(const std::string& sql, const std::vector<Value>& params) {
    Statement statement(*connection_, sql, params);
    while (statement.step()) {
    }
    return sqlite3_changes(connection_->handle);
}

std::unique_ptr<Recordset> Database::openTable(const std::string& table) {
    return openDynaset(table, "", {}, "");
}

std::unique_ptr<Recordset> Database::openDynaset(const std::string& table, const std::string& where,
                                                 const std::vector<Value>& params,
                                                 const std::string& orderBy) {
    std::string sql = "SELECT rowid AS \"__rowid__\", * FROM " + quoteIdentifier(table);
    if (!where.empty()) sql += " WHERE " + where;
    sql += " ORDER BY " + (orderBy.empty() ? std::string("rowid") : orderBy);
    std::unique_ptr<Recordset> rs(new Recordset(connection_, table, true));
    rs->load(sql, params);
    return rs;
}

std::unique_ptr<Recordset> Database::openSnapshot(const std::string& sql,
                                                  const std::vector<Value>& params) {
    std::unique_ptr<Recordset> rs(new Recordset(connection_, "", false));
    rs->load(sql, params);
    return rs;
}

bool Database::tableExists(const std::string& table) {
    Statement statement(*connection_,
                        "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? "
                        "COLLATE NOCASE",
                        {Value(table)});
    return statement.step();
}

bool Database::columnExists(const std::string& table, const std::string& column) {
    Statement statement(*connection_,
                        "SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE",
                        {Value(table), Value(column)});
    return statement.step();
}

std::unique_ptr<Query> Database::prepare(const std::string& sql) {
    return std::unique_ptr<Query>(new Query(connection_, sql));
}

// ---- Query ----

Query::Query(std::shared_ptr<Connection> connection, const std::string& sql)
    : connection_(std::move(connection)), sql_(sql) {
    sqlite3* handle = db();
    const int rc = sqlite3_prepare_v2(handle, sql.c_str(), -1, &stmt_, nullptr);
    if (rc != SQLITE_OK) failFromSqlite(handle, sqlite3_extended_errcode(handle));
    preparedOn_ = handle;
    for (int i = 0; i < sqlite3_column_count(stmt_); ++i)
        columns_.emplace_back(sqlite3_column_name(stmt_, i));
}

Query::~Query() { sqlite3_finalize(stmt_); }

sqlite3* Query::db() const {
    if (!connection_ || !connection_->handle)
        platform::throwFailure<DbError>(kObjectClosed, "Object invalid or no longer set.");
    return connection_->handle;
}

void Query::start(const std::vector<Value>& params) {
    sqlite3* handle = db();
    // A run left part-way would keep a read open that the check below must not wait for.
    sqlite3_reset(stmt_);
    refuseChangeToBlockedFile(*connection_, stmt_);
    // The check may have given the connection a handle that writes.
    handle = db();
    if (preparedOn_ != handle) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        if (sqlite3_prepare_v2(handle, sql_.c_str(), -1, &stmt_, nullptr) != SQLITE_OK)
            failFromSqlite(handle, sqlite3_extended_errcode(handle));
        preparedOn_ = handle;
    }
    sqlite3_clear_bindings(stmt_);
    for (size_t i = 0; i < params.size(); ++i)
        bindValue(handle, stmt_, static_cast<int>(i) + 1, params[i]);
}

bool Query::next() {
    sqlite3* handle = db();
    const int rc = sqlite3_step(stmt_);
    endOfStep(*connection_, rc);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    failFromSqlite(handle, sqlite3_extended_errcode(handle));
}

int Query::execute(const std::vector<Value>& params) {
    start(params);
    while (next()) {
    }
    const int changed = sqlite3_changes(db());
    sqlite3_reset(stmt_);
    return changed;
}

int Query::columnCount() const { return static_cast<int>(columns_.size()); }

int Query::columnIndex(const std::string& name) const {
    for (size_t i = 0; i < columns_.size(); ++i)
        if (equalsNoCase(columns_[i], name)) return static_cast<int>(i);
    return -1;
}

Value Query::column(int index) const {
    if (index < 0 || index >= columnCount()) return Value();
    return columnValue(stmt_, index);
}

bool Query::isNull(int index) const {
    return index < 0 || index >= columnCount() || sqlite3_column_type(stmt_, index) == SQLITE_NULL;
}

// ---- Recordset ----

Recordset::Recordset(std::shared_ptr<Connection> connection, std::string table, bool editable)
    : connection_(std::move(connection)), table_(std::move(table)), editable_(editable) {}

Recordset::~Recordset() = default;

sqlite3* Recordset::db() const { return connection().handle; }

Connection& Recordset::connection() const {
    if (!connection_ || !connection_->handle)
        platform::throwFailure<DbError>(kObjectClosed, "Object invalid or no longer set.");
    return *connection_;
}

void Recordset::load(const std::string& sql, const std::vector<Value>& params) {
    Statement statement(connection(), sql, params);
    const int count = statement.columnCount();
    const int first = editable_ ? 1 : 0;
    for (int i = first; i < count; ++i) columns_.push_back(statement.columnName(i));
    while (statement.step()) {
        Row row;
        row.rowid = editable_ ? statement.column(0).toInteger() : 0;
        for (int i = first; i < count; ++i) row.values.push_back(statement.column(i));
        rows_.push_back(std::move(row));
    }
    position_ = 0;
}

void Recordset::close() {
    connection_.reset();
    rows_.clear();
    mode_ = EditMode::None;
}

bool Recordset::eof() const { return position_ >= static_cast<long>(rows_.size()); }

long Recordset::recordCount() const {
    long count = 0;
    for (const Row& row : rows_) count += row.deleted ? 0 : 1;
    return count;
}

void Recordset::skipDeletedForward() {
    while (!eof() && position_ >= 0 && rows_[position_].deleted) ++position_;
}

void Recordset::skipDeletedBackward() {
    while (position_ >= 0 && !eof() && rows_[position_].deleted) --position_;
}

void Recordset::moveFirst() {
    if (recordCount() == 0)
        platform::throwFailure<DbError>(platform::err::kNoCurrentRecord, "No current record.");
    position_ = 0;
    skipDeletedForward();
}

void Recordset::moveNext() {
    if (eof())
        platform::throwFailure<DbError>(platform::err::kNoCurrentRecord, "No current record.");
    ++position_;
    skipDeletedForward();
}

void Recordset::moveLast() {
    if (recordCount() == 0)
        platform::throwFailure<DbError>(platform::err::kNoCurrentRecord, "No current record.");
    position_ = static_cast<long>(rows_.size()) - 1;
    skipDeletedBackward();
}

bool Recordset::findFirst(const std::string& column, const Value& value) {
    const int index = columnIndex(column);
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (!rows_[i].deleted && valuesMatch(rows_[i].values[index], value)) {
            position_ = static_cast<long>(i);
            noMatch_ = false;
            return true;
        }
    }
    noMatch_ = true;
    return false;
}

bool Recordset::hasField(const std::string& name) const {
    for (const std::string& column : columns_)
        if (equalsNoCase(column, name)) return true;
    return false;
}

int Recordset::columnIndex(const std::string& name) const {
    for (size_t i = 0; i < columns_.size(); ++i)
        if (equalsNoCase(columns_[i], name)) return static_cast<int>(i);
    platform::throwFailure<DbError>(platform::err::kItemNotFound,
                                    "Item not found in this collection: " + name + ".");
}

const Recordset::Row& Recordset::currentRow() const {
    if (position_ < 0 || eof())
        platform::throwFailure<DbError>(platform::err::kNoCurrentRecord, "No current record.");
    const Row& row = rows_[position_];
    if (row.deleted) platform::throwFailure<DbError>(kRecordDeleted, "Record is deleted.");
    return row;
}

const Value& Recordset::valueOf(const std::string& name) const {
    const int index = columnIndex(name);
    if (mode_ != EditMode::None) return buffer_[index];
    return currentRow().values[index];
}

const Value& Recordset::nonNull(const std::string& name) const {
    const Value& value = valueOf(name);
    if (value.isNull())
        platform::throwFailure<DbError>(platform::err::kInvalidUseOfNull,
                                        "Invalid use of Null (" + name + ").");
    return value;
}

Value Recordset::field(const std::string& name) const { return valueOf(name); }

bool Recordset::isNull(const std::string& name) const { return valueOf(name).isNull(); }

long long Recordset::getLong(const std::string& name) const { return nonNull(name).toInteger(); }

int Recordset::getInteger(const std::string& name) const {
    const long long value = nonNull(name).toInteger();
    if (value < -32768 || value > 32767)
        platform::throwFailure<DbError>(platform::err::kOverflow, "Overflow (" + name + ").");
    return static_cast<int>(value);
}

double Recordset::getDouble(const std::string& name) const { return nonNull(name).toDouble(); }

std::string Recordset::getText(const std::string& name) const { return nonNull(name).toText(); }

bool Recordset::getBool(const std::string& name) const { return nonNull(name).toDouble() != 0.0; }

void Recordset::addNew() {
    if (!editable_)
        platform::throwFailure<DbError>(kReadOnly,
                                        "Cannot update. Database or object is read-only.");
    db();
    mode_ = EditMode::Add;
    buffer_.assign(columns_.size(), Value());
    touched_.assign(columns_.size(), false);
}

void Recordset::edit() {
    if (!editable_)
        platform::throwFailure<DbError>(kReadOnly,
                                        "Cannot update. Database or object is read-only.");
    db();
    buffer_ = currentRow().values;
    touched_.assign(columns_.size(), false);
    mode_ = EditMode::Edit;
}

void Recordset::setField(const std::string& name, const Value& value) {
    if (mode_ == EditMode::None)
        platform::throwFailure<DbError>(kUpdateWithoutEdit,
                                        "Update or CancelUpdate without AddNew or Edit.");
    const int index = columnIndex(name);
    buffer_[index] = value;
    touched_[index] = true;
}

Recordset::Row Recordset::fetchRow(long long rowid) const {
    Statement statement(connection(),
                        "SELECT * FROM " + quoteIdentifier(table_) + " WHERE rowid = ?",
                        {Value(rowid)});
    Row row;
    row.rowid = rowid;
    if (!statement.step()) return row;
    // Match by name: the table may have gained columns since this recordset was opened.
    for (const std::string& column : columns_) {
        Value value;
        for (int i = 0; i < statement.columnCount(); ++i)
            if (equalsNoCase(statement.columnName(i), column)) value = statement.column(i);
        row.values.push_back(value);
    }
    return row;
}

void Recordset::update() {
    if (mode_ == EditMode::None)
        platform::throwFailure<DbError>(kUpdateWithoutEdit,
                                        "Update or CancelUpdate without AddNew or Edit.");
    std::vector<Value> params;
    std::string names;
    std::string placeholders;
    for (size_t i = 0; i < columns_.size(); ++i) {
        if (!touched_[i]) continue;
        if (!names.empty()) {
            names += ", ";
            placeholders += ", ";
        }
        if (mode_ == EditMode::Add) {
            names += quoteIdentifier(columns_[i]);
            placeholders += "?";
        } else {
            names += quoteIdentifier(columns_[i]) + " = ?";
        }
        params.push_back(buffer_[i]);
    }
    const std::string table = quoteIdentifier(table_);
    if (mode_ == EditMode::Add) {
        const std::string sql = names.empty() ? "INSERT INTO " + table + " DEFAULT VALUES"
                                              : "INSERT INTO " + table + " (" + names +
                                                    ") VALUES (" + placeholders + ")";
        Statement statement(connection(), sql, params);
        statement.step();
        lastModified_ = sqlite3_last_insert_rowid(db());
        rows_.push_back(fetchRow(lastModified_));
        // The row was appended after the current one; an end position stays the end.
        if (position_ == static_cast<long>(rows_.size()) - 1) ++position_;
    } else {
        const long long rowid = currentRow().rowid;
        if (!names.empty()) {
            params.emplace_back(rowid);
            Statement statement(connection(),
                                "UPDATE " + table + " SET " + names + " WHERE rowid = ?", params);
            statement.step();
        }
        lastModified_ = rowid;
        rows_[position_] = fetchRow(rowid);
    }
    mode_ = EditMode::None;
}

void Recordset::cancelUpdate() { mode_ = EditMode::None; }

void Recordset::deleteRecord() {
    if (!editable_)
        platform::throwFailure<DbError>(kReadOnly,
                                        "Cannot update. Database or object is read-only.");
    const long long rowid = currentRow().rowid;
    Statement statement(connection(), "DELETE FROM " + quoteIdentifier(table_) + " WHERE rowid = ?",
                        {Value(rowid)});
    statement.step();
    rows_[position_].deleted = true;
    mode_ = EditMode::None;
}

// Savepoints stack by name: the innermost one of that name is the one released or rolled back.
constexpr const char* kNestedChange = "nested_change";

Transaction::Transaction(Database& db) : db_(db), nested_(db.inTransaction()) {
    // A transaction begun on a handle that only reads would hold it to its end.
    if (!nested_) db_.takeWritesWhereAllowed();
    db_.execute(nested_ ? std::string("SAVEPOINT ") + kNestedChange : std::string("BEGIN"));
}

Transaction::~Transaction() {
    if (!open_) return;
    try {
        if (nested_) {
            db_.execute(std::string("ROLLBACK TO ") + kNestedChange);
            db_.execute(std::string("RELEASE ") + kNestedChange);
        } else {
            db_.execute("ROLLBACK");
        }
    } catch (const DbError&) {
        // The failure that ended the change is the one reported; this one adds nothing.
    }
}

void Transaction::commit() {
    db_.execute(nested_ ? std::string("RELEASE ") + kNestedChange : std::string("COMMIT"));
    open_ = false;
}

}  // namespace dao
