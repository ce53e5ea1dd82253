/*
 * Opens the system database and copies its tables into global arrays and switches. Opening and
 * reading run inside runGuarded, which turns exceptions into a run-time error; the calling routine
 * then shows a message and returns false. The readers need an open database, because systemDb
 * throws without one. Table rows gather in a local vector and move into the global array, with its
 * count, only after the whole read succeeded. Loading the parameters also writes resolved
 * positions back into the global unit settings.
 */
#include "common/basSystemDatabase.h"

#include <array>
#include <exception>
#include <functional>
#include <optional>

#include "common/UnitCodes.h"
#include "common/basGlobalFunctions.h"
#include "common/basProgram.h"
#include "common/basResText.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "platform/RunTimeError.h"
#include "platform/Seams.h"

std::unique_ptr<dao::Database> goSystemDb;

std::vector<tUnit> gaUnits;
int gnUnitCount = 0;
std::vector<tConversionFactor> gaConversionFactors;
int gnConversionFactorCount = 0;
std::vector<tParameterSetup> gaParameterSetup;
int gnParameterSetupCount = 0;

bool gbCustomization = false;
bool gbJerkLimitation = false;
bool gbHoldingBrake = false;
bool gbComponentDB = false;

namespace {

// Counts are 16-bit: one row more than this takes the loader's failure path.
constexpr std::size_t kMaxRows = 32767;
// The run-time error of using the database before it was opened.
constexpr int kObjectNotSet = 91;

// What each loader shows when it fails; the two programs word and number them differently.
struct LoaderMessage {
    int sizingText;
    int sizingCode;
    int catalogText;
    int catalogCode;
};
// Each entry holds the sizing text and code, then the catalog text and code. A code is only
// meaningful together with its program: 1002 is the unit list in the sizing program but the
// opening in the catalog program.
constexpr LoaderMessage kOpenMessage{41, 1001, 42, 1002};
constexpr LoaderMessage kUnitListMessage{86, 1002, 70, 1004};
constexpr LoaderMessage kFactorMessage{87, 1004, 69, 1003};
constexpr LoaderMessage kParameterMessage{85, 1003, 71, 1005};
constexpr int kSizingTitleText = 14;
constexpr int kCatalogTitleText = 29;
constexpr int kSwitchesCode = 1016;

bool isCatalog() { return currentProgram() == Program::Catalog; }

std::string errorHead(const platform::RunTimeError& error) {
    return std::to_string(error.number) + " - " + error.description + "\r\n\r\n";
}

void showLoaderFailure(const LoaderMessage& message, const platform::RunTimeError& error) {
    const int text = isCatalog() ? message.catalogText : message.sizingText;
    const int code = isCatalog() ? message.catalogCode : message.sizingCode;
    platform::MessageRequest request;
    request.level = platform::kLevelCritical;
    request.buttons = platform::kButtonsOk;
    request.title = msFctResText(isCatalog() ? kCatalogTitleText : kSizingTitleText) + " - " +
                    std::to_string(code);
    request.text = errorHead(error) + msFctResText(text);
    request.textNumber = text;
    request.code = code;
    platform::presentMessage(request);
}

// Uses fixed wording instead of string-table texts, so textNumber keeps its default.
void showSwitchesFailure(const platform::RunTimeError& error) {
    platform::MessageRequest request;
    request.level = platform::kLevelCritical;
    request.buttons = platform::kButtonsOk;
    request.title = "Critical Error";
    request.text = errorHead(error) + "Code - " + std::to_string(kSwitchesCode);
    request.code = kSwitchesCode;
    platform::presentMessage(request);
}

// Stores the error with the platform first and then reads it back, so the message shows the same
// error that the platform holds as the last one.
platform::RunTimeError recordFailure(int number, const std::string& description) {
    platform::setRunTimeError(number, description);
    return platform::lastRunTimeError();
}

// Runs one loader body and turns any failure into the error it reports; true on success.
bool runGuarded(const std::function<void()>& body, platform::RunTimeError& error) {
    // The database handler comes first so that a DbError keeps its own number; other standard
    // exceptions get the general database number. An exception not derived from std::exception
    // passes through to the caller.
    try {
        body();
        return true;
    } catch (const dao::DbError& failure) {
        error = recordFailure(failure.number(), failure.what());
    } catch (const std::exception& failure) {
        error = recordFailure(platform::err::kDatabaseGeneral, failure.what());
    }
    return false;
}

// Call this inside runGuarded: a null or closed goSystemDb throws error 91 here, which then ends
// as an ordinary loader failure with its message.
dao::Database& systemDb() {
    if (!goSystemDb || !goSystemDb->isOpen()) {
        throw dao::DbError(kObjectNotSet, "Object variable or With block variable not set");
    }
    return *goSystemDb;
}

// Must run before a row is appended: with 32766 rows held one more is accepted, with 32767 held it
// throws, so the later cast of the size to a count stays within 16 bits.
void checkRowLimit(std::size_t rows) {
    if (rows >= kMaxRows) throw dao::DbError(platform::err::kOverflow, "Overflow");
}

// Reading an empty table is a failure like reading past its end.
void failWhenEmpty(std::size_t rows) {
    if (rows == 0) throw dao::DbError(platform::err::kNoCurrentRecord, "No current record.");
}

// An active unit-list row; inactive rows are unknown to the program.
std::optional<tUnit> readActiveUnit(const dao::Recordset& rs) {
    // Tested first, so the other columns of an inactive row are not read; the empty result makes
    // loadWholeTable skip the row.
    if (!rs.getBool("Active")) return std::nullopt;
    tUnit unit;
    unit.ID = rs.getInteger("ID");
    unit.Type = rs.getInteger("Type");
    unit.Class = rs.getText("Class");
    unit.Text = msFctLocalizeUnitText(rs.getText("Text"));
    unit.Default = rs.getBool("Default");
    unit.BasicUnit = rs.getBool("BasicUnit");
    return unit;
}

// Factor -1 marks reciprocal partners whatever the divisor; both 0 marks a pair without a
// proportional relation.
double combinedFactor(double factor, double divisor) {
    // Must precede the division: -1 with a divisor of 4 stays the marker -1 instead of becoming
    // -0.25.
    if (factor == -1.0) return -1.0;
    // A zero on one side counts as not given: factor 0 with divisor 4 gives 0.25, and factor 25.4
    // with divisor 0 stays 25.4.
    if (factor == 0.0) return divisor == 0.0 ? 0.0 : 1.0 / divisor;
    return divisor == 0.0 ? factor : factor / divisor;
}

// Never returns an empty optional; the type only matches what loadWholeTable expects of a row
// reader.
std::optional<tConversionFactor> readFactor(const dao::Recordset& rs) {
    return tConversionFactor{rs.getInteger("From"), rs.getInteger("To"),
                             combinedFactor(rs.getDouble("Factor"), rs.getDouble("Divisor"))};
}

// Reads a whole table in stored order into an array, replacing it only when every row could
// be read and there was at least one; otherwise shows the loader's message.
template <typename Row, typename ReadRow>
bool loadWholeTable(const char* table, const LoaderMessage& message, ReadRow readRow,
                    std::vector<Row>& target, int& count) {
    std::vector<Row> rows;
    platform::RunTimeError error;
    const bool loaded = runGuarded(
        [&] {
            auto rs = systemDb().openTable(table);
            for (; !rs->eof(); rs->moveNext()) {
                std::optional<Row> row = readRow(*rs);
                if (!row) continue;
                checkRowLimit(rows.size());
                rows.push_back(std::move(*row));
            }
            // Counts the rows kept, not the rows stored, so a unit list with only inactive rows
            // fails too.
            failWhenEmpty(rows.size());
        },
        error);
    if (!loaded) {
        showLoaderFailure(message, error);
        return false;
    }
    target = std::move(rows);
    count = static_cast<int>(target.size());
    return true;
}

std::unique_ptr<dao::Recordset> openParameterRows(dao::Database& db) {
    // The catalog program only needs the rows, not their order.
    if (isCatalog()) return db.openTable("ParameterSetup");
    // Index is a reserved word in SQL, so the column name has to be quoted.
    return db.openSnapshot("SELECT * FROM ParameterSetup ORDER BY " +
                           dao::quoteIdentifier("Index"));
}

// Fills the stored columns only; unit IDs, factors and unit texts keep their defaults until
// resolveUnits runs.
tParameterSetup readParameterRow(const dao::Recordset& rs) {
    tParameterSetup row;
    row.MechID = rs.getInteger("MechID");
    row.UnitID = rs.getInteger("UnitID");
    row.Status = rs.getInteger("Status");
    row.TextID = rs.getInteger("TextID");
    row.HelpID = rs.getInteger("HelpID");
    return row;
}

// The unit setting of a type with one, or nullptr; NA types share one setting for both systems.
struct RowSettings {
    int* ee = nullptr;
    int* metric = nullptr;
    bool shared = false;
};

// The pointers lead into the global settings arrays, so resolveUnits changes the user's settings
// through them. The indexes must follow the order of quantities given in basUnitChoices.h. For a
// type not listed both pointers are null.
RowSettings settingsOfType(int type) {
    switch (type) {
        case kUnitTypeRotaryLength:
            return {&gaRotaryUnits[0], nullptr, true};
        case kUnitTypeRotaryVelocity:
            return {&gaRotaryUnits[1], nullptr, true};
        case kUnitTypeRotaryAcceleration:
            return {&gaRotaryUnits[2], nullptr, true};
        case kUnitTypeTime:
            return {&gaRotaryUnits[3], nullptr, true};
        case kUnitTypeLinearLength:
            return {&gaEEUnits[0], &gaMetricUnits[0], false};
        case kUnitTypeLinearVelocity:
            return {&gaEEUnits[1], &gaMetricUnits[1], false};
        case kUnitTypeLinearAcceleration:
            return {&gaEEUnits[2], &gaMetricUnits[2], false};
        case kUnitTypePitch:
            return {&gaEEUnits[3], &gaMetricUnits[3], false};
        case kUnitTypeWeight:
            return {&gaEEUnits[4], &gaMetricUnits[4], false};
        case kUnitTypeTorque:
            return {&gaEEUnits[5], &gaMetricUnits[5], false};
        case kUnitTypeInertia:
            return {&gaEEUnits[6], &gaMetricUnits[6], false};
        case kUnitTypeTorqueConstant:
            return {&gaEEUnits[7], &gaMetricUnits[7], false};
        default:
            return {};
    }
}

// Units fixed by the type alone: EE unit, Metric unit, type whose basic unit the factors use.
struct FixedUnits {
    int type;
    int ee;
    int metric;
    int basicType;
};
constexpr std::array<FixedUnits, 7> kFixedUnits{{{1, 1, 1, 2},
                                                 {4, 11, 11, 5},
                                                 {7, 27, 27, 8},
                                                 {14, 63, 62, 14},
                                                 {19, 74, 74, 19},
                                                 {20, 75, 75, 20},
                                                 {21, 76, 76, 21}}};

// Needs both unit IDs set beforehand. The factors lead to the basic unit of basicType, which may
// differ from the row's own type: a row of type 4 has unit 11 but is converted to the basic unit
// of type 5.
void setFactors(tParameterSetup& row, int basicType) {
    const int basic = mnFctGetBasicUnit(basicType);
    row.EEFactor = mnFctGetConversionFactor(row.EEUnitID, basic);
    row.MetricFactor = mnFctGetConversionFactor(row.MetricUnitID, basic);
    row.EEUnitText = msFctGetUnitText(row.EEUnitID);
    row.MetricUnitText = msFctGetUnitText(row.MetricUnitID);
}

void resolveUnits(tParameterSetup& row) {
    // Fixed types are handled before the settings and ignore them: type 14 gets unit 63 for EE and
    // 62 for Metric whatever the user chose.
    for (const FixedUnits& fixed : kFixedUnits) {
        if (fixed.type != row.UnitID) continue;
        row.EEUnitID = fixed.ee;
        row.MetricUnitID = fixed.metric;
        setFactors(row, fixed.basicType);
        return;
    }
    const RowSettings settings = settingsOfType(row.UnitID);
    if (settings.ee == nullptr) return;  // a value without a unit: units 0, factors 1
    // A default choice (-1) becomes the position of the default unit, so the settings file
    // always stores positions.
    const std::string eeClass = settings.shared ? "NA" : "EE";
    *settings.ee = mnFctResolveUnitSetting(row.UnitID, *settings.ee, eeClass);
    // Looks the unit up after the setting was resolved and stored, so the row and the settings
    // file agree on the same position.
    row.EEUnitID = mnFctFindUnit(row.UnitID, *settings.ee, eeClass);
    if (settings.shared) {
        // A shared type has one unit for both systems; settings.metric is null here and must not
        // be followed.
        row.MetricUnitID = row.EEUnitID;
    } else {
        *settings.metric = mnFctResolveUnitSetting(row.UnitID, *settings.metric, "M");
        row.MetricUnitID = mnFctFindUnit(row.UnitID, *settings.metric, "M");
    }
    setFactors(row, row.UnitID);
}

// Turns the default choices (-1) of the settings without catalogue rows into positions too, so
// that the settings file always stores positions.
void resolveRemainingSettings() {
    // Covers quantities for which the catalogue may have had no row to resolve them. The time
    // entry is absent because it starts at position 0, not at -1.
    gaEEUnits[7] = mnFctResolveUnitSetting(kUnitTypeTorqueConstant, gaEEUnits[7], "EE");
    gaMetricUnits[7] = mnFctResolveUnitSetting(kUnitTypeTorqueConstant, gaMetricUnits[7], "M");
    gaRotaryUnits[0] = mnFctResolveUnitSetting(kUnitTypeRotaryLength, gaRotaryUnits[0], "NA");
    gaRotaryUnits[1] = mnFctResolveUnitSetting(kUnitTypeRotaryVelocity, gaRotaryUnits[1], "NA");
    gaRotaryUnits[2] = mnFctResolveUnitSetting(kUnitTypeRotaryAcceleration, gaRotaryUnits[2], "NA");
}

// A text shorter than the prefix, even an empty one, simply compares unequal.
bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The length test must come first: without it the unsigned subtraction would wrap for a short text
// and compare would throw.
bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

bool mbFctOpenSystemDatabase() {
    platform::RunTimeError error;
    // The assignment happens only once open has returned, so a failed opening leaves goSystemDb as
    // it was.
    const bool opened =
        runGuarded([] { goSystemDb = dao::Database::open(gsSystemDatabase); }, error);
    if (!opened) showLoaderFailure(kOpenMessage, error);
    return opened;
}

bool mbFctLoadUnitList() {
    return loadWholeTable<tUnit>("UnitList", kUnitListMessage, readActiveUnit, gaUnits,
                                 gnUnitCount);
}

bool mbFctLoadConversionFactors() {
    return loadWholeTable<tConversionFactor>("ConversionFactors", kFactorMessage, readFactor,
                                             gaConversionFactors, gnConversionFactorCount);
}

bool mbFctLoadParameterSetup() {
    // Emptied before reading, so a failure leaves no parameters, whereas the unit list and the
    // factors keep their former rows.
    gaParameterSetup.clear();
    gnParameterSetupCount = 0;
    std::vector<tParameterSetup> rows;
    platform::RunTimeError error;
    const bool loaded = runGuarded(
        [&rows] {
            auto rs = openParameterRows(systemDb());
            for (; !rs->eof(); rs->moveNext()) {
                checkRowLimit(rows.size());
                rows.push_back(readParameterRow(*rs));
            }
            // All rows are copied by now, so the recordset can close before the units are resolved
            // on the copies.
            rs->close();
            // Runs in row order and stores settings as it goes, so a later row of the same type
            // starts from the position an earlier one stored.
            for (tParameterSetup& row : rows) resolveUnits(row);
            resolveRemainingSettings();
        },
        error);
    if (!loaded) {
        showLoaderFailure(kParameterMessage, error);
        return false;
    }
    // No test for emptiness comes before this: a table without rows loads successfully with a
    // count of 0.
    gaParameterSetup = std::move(rows);
    gnParameterSetupCount = static_cast<int>(gaParameterSetup.size());
    return true;
}

bool mbFctReadFunctionalitySettings() {
    platform::RunTimeError error;
    const bool read = runGuarded(
        [] {
            // Reads only the row the table opens on. The switches are set one after another, so
            // when a later column throws, those before it already hold their new values.
            auto rs = systemDb().openTable("FunctionalitySettings");
            gbCustomization = rs->getBool("Customization");
            gbJerkLimitation = rs->getBool("JerkLimitation");
            gbHoldingBrake = rs->getBool("HoldingBrake");
            gbComponentDB = rs->getBool("ComponentDB");
        },
        error);
    if (!read) showSwitchesFailure(error);
    return read;
}

void mSubCloseSystemDatabase() {
    try {
        // A null pointer is accepted, so a repeated call does nothing. The pointer is reset below
        // even when close throws, and later readers then get error 91.
        if (goSystemDb) goSystemDb->close();
    } catch (const std::exception&) {
        // Closing at shut-down: nothing left to report to.
    }
    goSystemDb.reset();
}

std::string msFctLocalizeUnitText(const std::string& sText) {
    std::string text = trimBlanks(sText);
    // With another language offset the stored notation is kept and only the blanks around it go.
    if (gnLanguageOffset != 0) return text;
    // The stored texts write a revolution as "n"; English spells it out.
    if (startsWith(text, "n/")) {
        // Only a leading "n/", a trailing "/n" or a lone "n" is replaced, so an n within a longer
        // word stays: "mm/n" becomes "mm/rev".
        text = "rev/" + text.substr(2);
    } else if (endsWith(text, "/n")) {
        text = text.substr(0, text.size() - 2) + "/rev";
    } else if (text == "n") {
        text = "rev";
    }
    // Comes last because it works on the replaced text: "n/min" is first "rev/min" and then "rpm".
    // A text stored as "rev/min" takes the same way.
    return text == "rev/min" ? "rpm" : text;
}
