#pragma once

// The programs' database engine: table and query recordsets over SQLite files, with the
// behaviour the program logic was written against (stored row order, case-insensitive text,
// Yes/No as -1/0, numbered errors). Every failure throws DbError and is also recorded as the
// run-time error; callers catch at their routine boundary.

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace dao {

// One field value: Null, a whole number, a floating-point number or text.
class Value {
  public:
    enum class Kind { Null, Integer, Double, Text };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(int v) : data_(static_cast<long long>(v)) {}
    Value(long v) : data_(static_cast<long long>(v)) {}
    Value(long long v) : data_(v) {}
    Value(double v) : data_(v) {}
    // Yes/No columns hold -1 for True and 0 for False.
    Value(bool v) : data_(v ? -1LL : 0LL) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(const char* v) : data_(std::string(v)) {}

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    // Conversions for non-Null values; Null converts to 0 or "".
    long long toInteger() const;
    double toDouble() const;
    std::string toText() const;

    bool operator==(const Value&) const = default;

  private:
    std::variant<std::monostate, long long, double, std::string> data_;
};

// A failed database operation, with the error number the program logic reacts to.
class DbError : public std::runtime_error {
  public:
    DbError(int number, const std::string& description);
    int number() const { return number_; }

  private:
    int number_;
};

// The collation that compares text without regard to letter case for every letter (SQLite's
// NOCASE folds only A to Z), as platform::sameTextIgnoringCase does: "Name = ? COLLATE CASELESS".
// Every connection has it for its queries; no schema names it, so that the files stay readable
// by any SQLite and their indexes keep the order they were built in.
inline constexpr const char* kCaselessCollation = "CASELESS";

// How long a statement waits for another program's lock on the file before it fails, for the
// connections opened from now on; returns the wait it replaces.
std::chrono::milliseconds setBusyWait(std::chrono::milliseconds wait);

// Deletes what SQLite keeps beside a database file: its rollback journal, its write-ahead log and
// its shared-memory file. Left behind, each would be taken for part of the next file of that name.
void deleteSideFiles(const std::string& path);

// Quotes a table or column name so that keywords (Index, Default, From, To) stay names.
std::string quoteIdentifier(const std::string& name);

class Recordset;
class Query;
struct Connection;

// Why an open database file takes no change: every change to it fails before it runs.
enum class WriteBlock {
    None,
    FileGone,        // deleted or moved away since it was opened
    WriteProtected,  // the user may not write it, or it could only be opened for reading
    // The user may not add a file to its folder: every change first writes its journal as a new
    // file beside the database, so none can be made.
    FolderProtected,
    Damaged,  // it no longer reads as a database: overwritten with other bytes, or damaged
    // Another program rewrote it in place or put another file in its place since this program
    // last read or wrote it: what the program shows of it is no longer what it holds. Opening
    // the file again reads it again and ends this.
    ChangedElsewhere,
    // The last change failed for want of room on the disk. Unlike the causes above it is not
    // looked for before a change: the next change is tried, as room may have been made since.
    // writeBlock() never gives it; diskFullAtLastChange() tells it.
    DiskFull,
};

// An open database file.
class Database {
  public:
    // Opens an existing database file for reading and writing. A missing file or a file that is
    // not a database fails; no file is ever created.
    static std::unique_ptr<Database> open(const std::string& path);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::string& path() const;
    // Why the file takes no change now; None while it does (and once it is closed). Whether it
    // is damaged is learnt by reading all of it: asked when a change failed or before one is
    // offered, not before every statement.
    WriteBlock writeBlock() const;
    // True when a part of the file no longer reads as a database: every page is read to know.
    bool damaged() const;
    // True when the last change tried on the file failed because its disk was full; a change
    // begun since clears it.
    bool diskFullAtLastChange() const;

    // Runs a statement (data definition or change) with bound parameters; returns rows changed.
    int execute(const std::string& sql, const std::vector<Value>& params = {});

    // Every row of a table in stored order; rows can be added, edited and deleted.
    std::unique_ptr<Recordset> openTable(const std::string& table);

    // The rows of one table that meet a constant condition with bound parameters, in the given
    // order (stored order when empty); editable like a table recordset.
    std::unique_ptr<Recordset> openDynaset(const std::string& table, const std::string& where,
                                           const std::vector<Value>& params = {},
                                           const std::string& orderBy = "");

    // The result of a constant query with bound parameters; read-only.
    std::unique_ptr<Recordset> openSnapshot(const std::string& sql,
                                            const std::vector<Value>& params = {});

    // A statement prepared once, to be run many times with new values bound.
    std::unique_ptr<Query> prepare(const std::string& sql);

    bool tableExists(const std::string& table);
    // True while a transaction is open on the file.
    bool inTransaction() const;
    bool columnExists(const std::string& table, const std::string& column);

    // Closes the file; recordsets still open fail from now on. Closing twice is harmless.
    void close();
    bool isOpen() const;

  private:
    friend class Transaction;
    explicit Database(std::shared_ptr<Connection> connection);
    // A file opened while its user could not write it takes changes once the user may.
    void takeWritesWhereAllowed();
    std::shared_ptr<Connection> connection_;
};

// Makes the statements run while it lives one change: committed by commit(), rolled back when it
// ends without one, so a failure never leaves half of a written set behind. Begun inside another
// one it is a part of that change: its commit keeps its statements for the outer commit, and its
// end without one undoes only its own statements.
class Transaction {
  public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

  private:
    Database& db_;
    bool open_ = true;
    bool nested_ = false;
};

// A statement prepared once and run again and again, each time with new values bound, its rows
// read straight from the engine column by column: for the many rows of one query or the many
// inserts of one save, without preparing a statement per row or holding every row in memory.
class Query {
  public:
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // Starts a run with the values bound to the parameters in order; a run in progress ends.
    void start(const std::vector<Value>& params = {});
    // Moves to the next row of the run; False when there is none (a change is then done).
    bool next();
    // Runs a change with the values bound and returns the rows changed.
    int execute(const std::vector<Value>& params);

    int columnCount() const;
    // The index of a column of the result by name (ignoring case); -1 when it has none.
    int columnIndex(const std::string& name) const;
    // A field of the current row; Null for a column index out of range.
    Value column(int index) const;
    bool isNull(int index) const;

  private:
    friend class Database;
    Query(std::shared_ptr<Connection> connection, const std::string& sql);
    sqlite3* db() const;

    std::shared_ptr<Connection> connection_;
    std::string sql_;
    sqlite3_stmt* stmt_ = nullptr;
    sqlite3* preparedOn_ = nullptr;
    std::vector<std::string> columns_;
};

// A set of rows with a current row, read and written field by field.
class Recordset {
  public:
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    bool eof() const;
    // Rows not deleted through this recordset.
    long recordCount() const;
    void moveFirst();
    void moveNext();
    void moveLast();
    // Moves to the first row whose column equals the value (text ignoring case); noMatch() tells
    // whether none did, and then the current row stays where it was.
    bool findFirst(const std::string& column, const Value& value);
    bool noMatch() const { return noMatch_; }

    bool hasField(const std::string& name) const;
    const std::vector<std::string>& fieldNames() const { return columns_; }

    // The value of a field of the current row (or of the row being added or edited).
    Value field(const std::string& name) const;
    bool isNull(const std::string& name) const;
    // Typed reads: Null fails with error 94, a missing field with 3265, no current row with 3021.
    long long getLong(const std::string& name) const;
    // A 16-bit whole number; values outside -32768..32767 fail with error 6.
    int getInteger(const std::string& name) const;
    double getDouble(const std::string& name) const;
    std::string getText(const std::string& name) const;
    // Yes/No: any non-zero value is True.
    bool getBool(const std::string& name) const;

    void addNew();
    void edit();
    void setField(const std::string& name, const Value& value);
    // Writes the row being added or edited; a new row joins the end of the recordset and the
    // current row stays where it was.
    void update();
    void cancelUpdate();
    void deleteRecord();
    // The ID (row id) of the row last written by update().
    long long lastModifiedId() const { return lastModified_; }

    void close();

  private:
    friend class Database;
    struct Row {
        long long rowid = 0;
        std::vector<Value> values;
        bool deleted = false;
    };
    enum class EditMode { None, Edit, Add };

    Recordset(std::shared_ptr<Connection> connection, std::string table, bool editable);
    void load(const std::string& sql, const std::vector<Value>& params);
    int columnIndex(const std::string& name) const;
    const Row& currentRow() const;
    const Value& valueOf(const std::string& name) const;
    const Value& nonNull(const std::string& name) const;
    void skipDeletedForward();
    void skipDeletedBackward();
    Row fetchRow(long long rowid) const;
    sqlite3* db() const;
    Connection& connection() const;

    std::shared_ptr<Connection> connection_;
    std::string table_;
    bool editable_;
    std::vector<std::string> columns_;
    std::vector<Row> rows_;
    long position_ = 0;
    bool noMatch_ = false;
    EditMode mode_ = EditMode::None;
    std::vector<Value> buffer_;
    std::vector<bool> touched_;
    long long lastModified_ = 0;
};

}  // namespace dao
