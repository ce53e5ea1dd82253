/*
 * Turns the axes held in memory into rows of an application file's axis, value and mechanism
 * tables. writeApplicationRows opens the file and one transaction, prepares an insert for each
 * table and hands each axis in use to appendAxis, which checks the counts first and then writes
 * the axis row, followed by the motor, mechanism, load, segment and Quick Setup values. Values of
 * all these parts go into one table, each under the identifier of its owner. A failed check or a
 * refused row is thrown, so the commit at the end is not reached.
 */
#include "sizing/appfile/ApplicationFileWriter.h"

#include <memory>
#include <string>
#include <vector>

#include "common/basResText.h"
#include "platform/Db.h"
#include "platform/RunTimeError.h"
#include "sizing/appfile/ApplicationFileFormat.h"
#include "sizing/appfile/ApplicationFileSupport.h"
#include "sizing/appfile/StagedSave.h"

namespace appfile {

namespace {

// An insert into one table, prepared once for every row of the save.
class Inserter {
  public:
    // Builds the statement with one mark for each column: for the columns a and b the text lists
    // both quoted names and ends in VALUES (?, ?). An empty string so far means the first column,
    // which gets no comma before it.
    Inserter(dao::Database& database, const char* table, std::vector<const char*> columns)
        : table_(table), width_(columns.size()) {
        std::string names;
        std::string marks;
        for (const char* column : columns) {
            names += (names.empty() ? "" : ", ") + dao::quoteIdentifier(column);
            marks += marks.empty() ? "?" : ", ?";
        }
        query_ = database.prepare("INSERT INTO " + dao::quoteIdentifier(table) + " (" + names +
                                  ") VALUES (" + marks + ")");
    }
    // The values in the order of the columns.
    void insert(const std::vector<dao::Value>& values) {
        // Values meet their columns by position alone, so a column added to a list in
        // TableInserters needs its value at the same place in the matching insert call.
        if (values.size() != width_)
            platform::throwFailure<FileFailure>(platform::err::kDatabaseGeneral,
                                                "Internal error: a row of the wrong width.");
        // The gate has already set the run-time error when it refuses; its number and text are
        // thrown on unchanged, so the failure shown is the disk-full one.
        if (!saveWriteGoesAhead(SaveWrite::Row, table_))
            platform::throwFailure<FileFailure>(platform::lastRunTimeError().number,
                                                platform::lastRunTimeError().description);
        query_->execute(values);
    }

  private:
    // Names the table in the error of a refused row, where the other writes of a save name a file.
    std::string table_;
    std::size_t width_;
    std::unique_ptr<dao::Query> query_;
};

// The rows of the file go in through one inserter for each of its tables.
struct TableInserters {
    explicit TableInserters(dao::Database& database)
        : axes(database, kAxisData,
               {kNumber,
                kDescription,
                kParentAxis,
                kChildAxis,
                kMotorDefined,
                kMotorIdentifier,
                kMotorManufacturer,
                kMotorProductFamily,
                kMotorProductKey,
                kDrive,
                kMotorDataNumber,
                kNumberOfMechanisms,
                kLoadDefined,
                kLoadIdentifier,
                kLoadDataNumber,
                kMotionMode,
                kBrakeAppliedAtZeroSpeed,
                kNumberOfMotionSegments,
                kQuickSetupDefined,
                kQuickSetupMode,
                kJerkLimitationActive,
                kJerkLimitation}),
          values(database, kDataType,
                 {kMechanismID, kData, kUnitType, kUnitID, kFactor, kStatus, kTextID, kUnitText,
                  kHelpID}),
          mechanisms(database, kMechData,
                     {kIdentifier, kMechTextID, kManufacturer, kProductKey, kDataNumber,
                      kFromConfigurator}) {}
    Inserter axes;
    Inserter values;
    Inserter mechanisms;
};

// What a saved value is called in a refusal: "axis 2, load: Weight".
std::string valueName(int number, const std::string& part, const tParameter& parameter) {
    return "axis " + std::to_string(number) + ", " + part + ": " + msFctResText(parameter.TextID);
}

// A value the reader would refuse is refused here, before the file takes its place.
void appendParameter(Inserter& values, int owner, const tParameter& parameter,
                     const std::string& name) {
    checkStoredParameter(parameter, name);
    // The row has no column for the axis or the slot. Segment and Quick Setup values carry the
    // same constant owner for every axis, so the order of the inserts is what tells them apart and
    // must be kept.
    values.insert({owner, parameter.Data, parameter.UnitType, parameter.UnitID, parameter.Factor,
                   parameter.Status, parameter.TextID, parameter.UnitText, parameter.HelpID});
}

// Slots 0 to count - 1; the counts were checked against the slots before.
template <std::size_t N>
void appendParameters(Inserter& values, int owner, const std::array<tParameter, N>& slots,
                      int count, int number, const std::string& part) {
    // A count of 0 writes nothing.
    for (int k = 0; k < count; ++k) {
        const tParameter& parameter = slots[static_cast<std::size_t>(k)];
        appendParameter(values, owner, parameter, valueName(number, part, parameter));
    }
}

void appendAxisRow(Inserter& axes, const tAxis& axis, int number) {
    // The jerk limitation is a plain number of the axis row, not a tParameter, so it does not pass
    // through appendParameter and needs its own check.
    checkStoredValue(axis.JerkLimitation, "axis " + std::to_string(number) + ", jerk limitation");
    // The two list counts come from the lists themselves, and the running number takes the place
    // of AxisID, which is not stored.
    axes.insert({number,
                 axis.Description,
                 axis.ParentAxis,
                 axis.ChildAxis,
                 axis.MotorDefined,
                 axis.MotorIdentifier,
                 axis.MotorManufacturer,
                 axis.MotorProductFamily,
                 axis.MotorProductKey,
                 axis.Drive,
                 axis.MotorDataNumber,
                 countOf(axis.Mechanisms),
                 axis.LoadDefined,
                 axis.LoadIdentifier,
                 axis.LoadDataNumber,
                 axis.MotionMode,
                 axis.BrakeAppliedAtZeroSpeed,
                 countOf(axis.MotionSegments),
                 axis.QuickSetupDefined,
                 axis.QuickSetupMode,
                 axis.JerkLimitationActive,
                 axis.JerkLimitation});
}

void appendMechanism(TableInserters& tables, const tMechanism& mechanism, int number,
                     int position) {
    // Must come before the values are appended: DataNumber bounds the loop over the fixed slots of
    // MechanismData, and a larger count would read past their end.
    checkMechanismCount(mechanism);
    tables.mechanisms.insert({mechanism.Identifier, mechanism.TextID, mechanism.Manufacturer,
                              mechanism.ProductKey, mechanism.DataNumber,
                              mechanism.FromConfigurator});
    // The values go under the mechanism's own identifier, the same one its row carries; position
    // only serves the name shown in a refusal.
    appendParameters(
        tables.values, mechanism.Identifier, mechanism.MechanismData, mechanism.DataNumber, number,
        "mechanism " + std::to_string(position) + " " + msFctResText(mechanism.TextID));
}

void appendAxis(TableInserters& tables, const tAxis& axis, int number) {
    // Nothing of the axis is written before its counts pass, as MotorDataNumber and LoadDataNumber
    // later bound loops over fixed arrays.
    checkAxisCounts(axis, {countOf(axis.Mechanisms), countOf(axis.MotionSegments)});
    appendAxisRow(tables.axes, axis, number);
    appendParameters(tables.values, axis.MotorIdentifier, axis.MotorParameters,
                     axis.MotorDataNumber, number, "motor");
    // Counts from 1 through the increment in the call, so a refusal names the first mechanism
    // "mechanism 1".
    int position = 0;
    for (const tMechanism& mechanism : axis.Mechanisms)
        appendMechanism(tables, mechanism, number, ++position);
    appendParameters(tables.values, axis.LoadIdentifier, axis.LoadData, axis.LoadDataNumber, number,
                     "load");
    int segment = 0;
    // A segment has no row of its own: it is stored as seven value rows, so an axis with 2
    // segments adds 14, and the count in the axis row says how many segments there are.
    for (const tSegment& each : axis.MotionSegments) {
        const std::string part = "segment " + std::to_string(++segment);
        for (const tParameter* value : segmentValues(each))
            appendParameter(tables.values, kSegmentOwner, *value, valueName(number, part, *value));
    }
    // Written for each axis with a fixed count, whether or not QuickSetupDefined is set.
    appendParameters(tables.values, kQuickSetupOwner, axis.QuickSetupData, kStoredQuickSetupValues,
                     number, "Quick Setup");
}

// An AxisID of -1 marks a free slot, so the size of the array says nothing about how many axes are
// in use.
int axesInUse(const std::vector<tAxis>& axes) {
    int count = 0;
    for (const tAxis& axis : axes) count += axis.AxisID != -1 ? 1 : 0;
    return count;
}

}  // namespace

void writeApplicationRows(const std::string& file, const std::vector<tAxis>& axes) {
    // Checked before the file is opened, so too many axes are refused without a row being written.
    if (axesInUse(axes) > kMaxAxes)
        platform::throwFailure<FileFailure>(
            platform::err::kSubscriptOutOfRange,
            "Subscript out of range: more than " + std::to_string(kMaxAxes) + " axes.");
    auto database = dao::Database::open(file);
    // The file is a private staged copy until it is renamed into place, and a failed save throws
    // it away: it needs no rollback journal, and the save flushes it to disk itself, once, before
    // the rename.
    database->execute("PRAGMA journal_mode = OFF");
    database->execute("PRAGMA synchronous = OFF");
    // One transaction: the rows are written together, not one write per row. The inserts are
    // finalized before the guard ends the transaction.
    dao::Transaction write(*database);
    TableInserters tables(*database);
    int number = 0;
    // The number rises only for axes in use: slots with the AxisIDs 3, -1 and 5 are stored as axes
    // 1 and 2.
    for (const tAxis& axis : axes)
        if (axis.AxisID != -1) appendAxis(tables, axis, ++number);
    write.commit();
    database->close();
}

}  // namespace appfile
