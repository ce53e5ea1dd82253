// The two tables of the velocity profile window: the Quick Setup and the motion segments.

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <algorithm>
#include <vector>

#include "common/ClsMessageSystem.h"
#include "common/EntryCheck.h"
#include "common/UnitCodes.h"
#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitSystem.h"
#include "common/ui/FormHelpers.h"
#include "sizing/engine/QuickSetupUnits.h"
#include "sizing/engine/SegmentEntry.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basQuickSetup.h"
#include "sizing/engine/basVelocityProfile.h"
#include "sizing/ui/profile/EntryGrid.h"
#include "sizing/ui/profile/frmProfile.h"

namespace {

// Columns of the Quick Setup table.
constexpr int kQuickParameter = 0;
constexpr int kQuickEntry = 1;
constexpr int kQuickCalculated = 2;
constexpr int kQuickUnit = 3;
// Columns of the segment table.
constexpr int kSegmentNumber = 0;
constexpr int kSegmentParameter = 1;
constexpr int kSegmentEntry = 2;
constexpr int kSegmentCalculated = 3;
constexpr int kSegmentUnit = 4;
// The grid shows each segment as a block of kSegmentColumns consecutive rows, one row for each of
// its values. A grid row is therefore segment * kSegmentColumns + value column, which segmentOf
// and columnOf take apart again.
constexpr int kSegmentRows = kProfileSegments * kSegmentColumns;
constexpr int kRowTwips = 270;

QString formatted(double value) { return QString::fromStdString(msFctFormatValue(value)); }
double localeValue(const QString& value) { return mnFctLocaleVal(value.toStdString()); }

// A key typed into a value cell, by the rule of every numeric cell; Backspace and Delete come
// without a key text.
bool typeKey(QLineEdit& editor, const QString& key, bool& firstKey, bool minusAdmitted) {
    // An empty key text stands for Backspace or Delete and goes to the filter as kBackspaceKey.
    // firstKey belongs to the caller, which keeps one such flag for each table.
    const KeyVerdict verdict =
        filterDataKey(editor.text().toStdString(),
                      key.isEmpty() ? kBackspaceKey : key.toStdString(), firstKey, minusAdmitted);
    // The editor is emptied before the verdict is returned, so an accepted key then lands in an
    // empty field instead of behind the old text.
    if (verdict.clearText) editor.clear();
    return verdict.accepted;
}

// Lays a grid out from a header format: "|" separates the columns, a leading "<" aligns left
// and "^" centres; widths are percentages of the grid's designed width.
void formatGrid(EntryGrid& grid, const QString& header, std::initializer_list<int> percent,
                int widthTwips, int parameterColumn) {
    // The first title decides nothing special: each one is read alone, and at most one marker is
    // taken off. "^Unit" becomes a centred "Unit", "<Unit" and a plain "Unit" both become a
    // left-aligned "Unit".
    const QStringList columns = header.split('|');
    grid.setColumnCount(static_cast<int>(columns.size()));
    int column = 0;
    for (QString title : columns) {
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        if (title.startsWith('^')) alignment = Qt::AlignCenter;
        if (title.startsWith('^') || title.startsWith('<')) title.remove(0, 1);
        auto* head = new QTableWidgetItem(title);
        head->setTextAlignment(alignment);
        grid.setHorizontalHeaderItem(column++, head);
    }
    // The columns up to the parameter labels fit their texts; the value and unit columns share
    // the rest of the panel.
    column = 0;
    QHeaderView& heading = *grid.horizontalHeader();
    for (int share : percent) {
        // The product comes before the division because this is integer arithmetic: 4875 * 40 /
        // 100 gives 1950 twips, while 40 / 100 on its own would be 0. A fraction is dropped, so
        // 4875 * 35 / 100 gives 1706.
        grid.setColumnWidth(column, px(widthTwips * share / 100));
        heading.setSectionResizeMode(column++, QHeaderView::Stretch);
    }
    // This must follow the loop above, which has set every listed column to Stretch. With
    // parameterColumn 0 only the first column fits its texts, with 1 the first two do.
    for (int fitted = 0; fitted <= parameterColumn; ++fitted) {
        heading.setSectionResizeMode(fitted, QHeaderView::ResizeToContents);
    }
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.verticalHeader()->setDefaultSectionSize(px(kRowTwips));
}

// Each cell written into a shown grid makes its header fit the text-fitted columns again, over
// every row; while a whole table is written they stay as they are and are fitted once at the end.
class ColumnFittingDeferred {
  public:
    // Only the columns that fit their contents at this moment are remembered and switched off. A
    // second guard on the same grid inside the life of the first finds none, so its end restores
    // nothing and the outer guard still does the single fitting.
    explicit ColumnFittingDeferred(QTableWidget& grid) : heading_(*grid.horizontalHeader()) {
        for (int column = 0; column < heading_.count(); ++column) {
            if (heading_.sectionResizeMode(column) != QHeaderView::ResizeToContents) continue;
            fitted_.push_back(column);
            heading_.setSectionResizeMode(column, QHeaderView::Interactive);
        }
    }
    // Setting the mode back makes the header measure the contents, so the guard has to live until
    // the last cell is written. It also runs on an early return.
    ~ColumnFittingDeferred() {
        for (int column : fitted_)
            heading_.setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    ColumnFittingDeferred(const ColumnFittingDeferred&) = delete;
    ColumnFittingDeferred& operator=(const ColumnFittingDeferred&) = delete;

  private:
    QHeaderView& heading_;
    std::vector<int> fitted_;
};

// A cell the user may not type into.
QTableWidgetItem* fixedCell(const QString& value = QString()) {
    // The cell has no owner until setItem hands it to the table, which then deletes it. The same
    // holds for the two functions below.
    auto* cell = new QTableWidgetItem(value);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return cell;
}

QTableWidgetItem* entryCell(const QString& value = QString()) {
    auto* cell = new QTableWidgetItem(value);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    return cell;
}

// Without the editable flag no text editor opens on the cell; the user can only toggle its check
// box.
QTableWidgetItem* checkCell(bool checked) {
    auto* cell = new QTableWidgetItem;
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    cell->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return cell;
}

// Row kSegmentColumns + 2 gives segment 1 here, counted from 0, and value column 2 in columnOf.
int segmentOf(int row) { return row / kSegmentColumns; }
int columnOf(int row) { return row % kSegmentColumns; }
// Flag rows hold a yes/no value as a check box. They are kept out of the text editing path and
// stored through segmentCheckChanged instead.
bool isFlagRow(int row) {
    return columnOf(row) == kColumnLoadWeightApplied || columnOf(row) == kColumnThrustForcesApplied;
}

}  // namespace

// --- Quick Setup ----------------------------------------------------------------------------

void frmProfile::mSubFormatQuickSetupTable() {
    // The number of rows is left as it is; every row gets fresh fixed cells, so rows the chosen
    // mode doesn't use stay blank and closed to typing.
    vsfQuickSetup->clearContents();
    vseQuickSetup->setTitle(uiText(127));
    formatGrid(*vsfQuickSetup, uiText(247), {40, 20, 20, 20}, 4875, kQuickParameter);
    for (int row = 0; row < vsfQuickSetup->rowCount(); ++row) {
        for (int column = 0; column < 4; ++column) {
            vsfQuickSetup->setItem(row, column, fixedCell());
        }
    }
    vsfQuickSetup->setCurrentCell(0, kQuickEntry);
}

void frmProfile::mSubSetQuickSetupTable() {
    // The old state is kept and put back at the end, so a caller that is itself filling a table
    // doesn't find the flag cleared. While it is set, quickSetupAfterEdit ignores changes to the
    // cells.
    const bool wasFilling = filling_;
    filling_ = true;
    mSubFormatQuickSetupTable();
    const int index = cboProfileMode->currentIndex();
    // A triangular move has three solved values and the dwell, a trapezoidal one five and the
    // dwell. Any other mode uses no rows and leaves the table blank.
    const int rows = index == kTriangular ? 4 : index == kTrapezoidal ? 6 : 0;
    for (int row = 0; row < rows; ++row) {
        tParameter record;
        mSubGetQuickSetupParameter(axis(), row, record);
        vsfQuickSetup->setItem(row, kQuickParameter, fixedCell(uiText(record.TextID)));
        vsfQuickSetup->setItem(row, kQuickEntry, entryCell(formatted(record.Data)));
        vsfQuickSetup->setItem(row, kQuickCalculated, fixedCell("0"));
        // The unit cell is editable by its flags, but quickSetupCanEdit has the final word and
        // admits it only when there is a choice of units.
        vsfQuickSetup->setItem(row, kQuickUnit, entryCell(QString::fromStdString(record.UnitText)));
    }
    // From here on this count bounds editing, cursor moves and the calculated column, so it has to
    // match the rows just filled.
    quickSetupRows_ = rows;
    filling_ = wasFilling;
}

// Solves the entries held by the engine, not the texts in the grid, so an edit must be stored
// before this is called. The result stays in quickSetupResult_, from where vseTransfer_Click
// passes it on.
bool frmProfile::mbFctCalculateQuickSetup(bool bShowMessages) {
    const int mode = cboProfileMode->currentIndex();
    const bool solved = mbFctSolveQuickSetup(axis(), mode, quickSetupResult_, bShowMessages);
    // These are the rows ahead of the dwell. The loop is also bounded by quickSetupRows_, so a
    // mode without rows writes nothing even though this gives 3 for it.
    const int solvedRows = mode == kTrapezoidal ? 5 : 3;
    for (int row = 0; row < solvedRows && row < quickSetupRows_; ++row) {
        if (!solved) {
            // Entries that cannot be solved give no move: the column keeps what was entered and
            // claims no calculated value, so it never reads as a move of zeros.
            const QString entry = cellText(*vsfQuickSetup, row, kQuickEntry);
            // An entry of 0 leaves the calculated cell empty, while an entry such as 12.5 is
            // repeated as it stands.
            setCell(*vsfQuickSetup, row, kQuickCalculated,
                    localeValue(entry) == 0 ? QString() : entry);
            continue;
        }
        // A result shorter than the table reads as 0 for the rows it doesn't reach, instead of
        // being indexed past its end.
        const double value =
            row < static_cast<int>(quickSetupResult_.size()) ? quickSetupResult_[row] : 0;
        setCell(*vsfQuickSetup, row, kQuickCalculated, formatted(value));
    }
    // The dwell is entered, never solved: its calculated cell repeats the entry.
    const int dwellRow = mode == kTrapezoidal ? 5 : 3;
    if (dwellRow < quickSetupRows_) {
        setCell(*vsfQuickSetup, dwellRow, kQuickCalculated,
                cellText(*vsfQuickSetup, dwellRow, kQuickEntry));
    }
    return solved;
}

// The mode is stored first because the table is filled from the engine's parameters, and the
// calculated column comes last because filling the table resets it to "0".
void frmProfile::profileModeChosen(int index) {
    if (firstActivation_) return;
    mSubSetQuickSetupMode(axis(), index);
    mSubSetQuickSetupTable();
    mbFctCalculateQuickSetup(false);
}

// Units can be edited on the current row only, since quickSetupUnitList returns an empty list for
// every other row. A single unit offers no choice, so at least two are required.
bool frmProfile::quickSetupCanEdit(int row, int column) const {
    if (row >= quickSetupRows_) return false;
    if (column == kQuickEntry) return true;
    return column == kQuickUnit && quickSetupUnitList(row).size() >= 2;
}

// Works on the table's current row, not on a row given by the caller. The motion mode is needed as
// well because the unit type of a parameter depends on whether the axis moves linearly.
int frmProfile::mnFctGetQuickSetupUnitList(std::vector<int>& unitIndexes) const {
    tParameter record;
    mSubGetQuickSetupParameter(axis(), vsfQuickSetup->currentRow(), record);
    const bool linear = mnFctGetMotionMode(axis()) == kLinearMotion;
    return mnFctGetUnitsOfType(unitTypeOfKind(record.UnitType, linear), unitIndexes);
}

QStringList frmProfile::quickSetupUnitList(int row) const {
    // The list below is made for the current row, so for another row it would offer the units of
    // the wrong parameter.
    if (row != vsfQuickSetup->currentRow()) return {};
    std::vector<int> indexes;
    const int count = mnFctGetQuickSetupUnitList(indexes);
    QStringList names;
    // Both the returned count and the size of the vector bound the loop, so a count larger than
    // the list can't read past it.
    for (int i = 0; i < count && i < static_cast<int>(indexes.size()); ++i) {
        names << QString::fromStdString(gaUnits[static_cast<std::size_t>(indexes[i])].Text);
    }
    return names;
}

bool frmProfile::quickSetupKey(int row, const QString& key, QLineEdit& editor) {
    // Only the velocity may be negative.
    return typeKey(editor, key, quickSetupFirstKey_, row == 0);
}

// Takes the typed text through the check, stores the number in the engine, writes it back in the
// standard format and then solves again. Changes made while the table is being filled are ignored.
void frmProfile::quickSetupAfterEdit(int row, int column) {
    if (column != kQuickEntry || filling_) return;
    const int nAxis = axis();
    tParameter record;
    mSubGetQuickSetupParameter(nAxis, row, record);
    double value = 0;
    // Only the velocity may be negative; a refused entry leaves the value as it was.
    if (!mbFctTakeEntry(cellText(*vsfQuickSetup, row, kQuickEntry).toStdString(), row == 0,
                        record.Factor, value)) {
        setCell(*vsfQuickSetup, row, kQuickEntry, formatted(record.Data));
        return;
    }
    // Storing comes before the calculation at the end, which reads the engine's values. The cell
    // is rewritten from the number, so it shows the accepted value and not the text as typed.
    mSubSetQuickSetupValue(nAxis, row, value);
    setCell(*vsfQuickSetup, row, kQuickEntry, formatted(value));
    // A ramp time entered while the other ramp is still 0 sets both: a symmetric move is the
    // usual case.
    if (cboProfileMode->currentIndex() == kTrapezoidal && (row == 3 || row == 4)) {
        // Rows 3 and 4 are the two ramp times. If row 3 receives 0.2 while row 4 shows 0, both the
        // cell and the stored value of row 4 become 0.2; if row 4 already shows 0.1, it is kept.
        const int other = row == 3 ? 4 : 3;
        if (localeValue(cellText(*vsfQuickSetup, other, kQuickEntry)) == 0) {
            setCell(*vsfQuickSetup, other, kQuickEntry, cellText(*vsfQuickSetup, row, kQuickEntry));
            mSubSetQuickSetupValue(nAxis, other, value);
        }
    }
    mbFctCalculateQuickSetup(false);
}

// The row has to be the current one, because the unit list is made for the current row. Whatever
// the outcome, both cells are rewritten from the engine's record at the end.
void frmProfile::quickSetupUnitChosen(int row, const QString& unitName) {
    const int nAxis = axis();
    tParameter record;
    mSubGetQuickSetupParameter(nAxis, row, record);
    std::vector<int> indexes;
    const int count = mnFctGetQuickSetupUnitList(indexes);
    int position = -1;
    for (int i = 0; i < count && i < static_cast<int>(indexes.size()); ++i) {
        // Units are matched by their displayed text, and the first match wins. The position then
        // leads through indexes to the entry in gaUnits whose ID the engine is given.
        if (QString::fromStdString(gaUnits[static_cast<std::size_t>(indexes[i])].Text) ==
            unitName) {
            position = i;
            break;
        }
    }
    // The record is captured by reference: called before the new read below, this puts the old
    // value and unit back, and called after it, it shows what the engine holds by then.
    const auto rewrite = [&] {
        setCell(*vsfQuickSetup, row, kQuickEntry, formatted(record.Data));
        setCell(*vsfQuickSetup, row, kQuickUnit, QString::fromStdString(record.UnitText));
    };
    // A name outside the list changes nothing in the engine; the cell just gets its former unit
    // back.
    if (position < 0) {
        rewrite();
        return;
    }
    const QuickSetupUnitChange change =
        changeQuickSetupUnit(nAxis, row, gaUnits[static_cast<std::size_t>(indexes[position])].ID);
    // A limit that was passed is reported with that limit. The general message is left for a
    // change that failed for another reason, with an extra text when the engine names one.
    if (change.beyondLimit) {
        mSubWarnValueTooLarge(*change.beyondLimit);
    } else if (change.belowLimit) {
        mSubWarnValueTooSmall(*change.belowLimit);
    } else if (!change.converted) {
        showMessage({.level = platform::kLevelWarning,
                     .buttons = platform::kButtonsOk,
                     .textNumber = 140,
                     .extraText = change.missingFactorText ? msFctResText(change.missingFactorText)
                                                           : std::string(),
                     .code = 2002});
    }
    // The conversion may have changed the value along with the unit, so both are read again before
    // they are shown.
    mSubGetQuickSetupParameter(nAxis, row, record);
    rewrite();
    if (change.converted) mbFctCalculateQuickSetup(false);
}

// Keeps the cursor on cells the user can work with. With six rows in use, a move to row 8 of the
// calculated column ends on row 5 of the entry column; the unit column is left alone.
void frmProfile::quickSetupCellChanged(int row, int column) {
    if (navigating_ || row < 0) return;
    int newRow = row;
    int newColumn = column;
    if (column == kQuickParameter || column == kQuickCalculated) newColumn = kQuickEntry;
    if (quickSetupRows_ > 0 && row >= quickSetupRows_) newRow = quickSetupRows_ - 1;
    if (newRow == row && newColumn == column) return;
    // Setting the current cell raises the same notification again; the flag makes that nested call
    // return at once.
    navigating_ = true;
    vsfQuickSetup->setCurrentCell(newRow, newColumn);
    navigating_ = false;
}

void frmProfile::quickSetupClicked(int row, int) {
    // A click below the rows in use only moves the cursor onto the last of them.
    if (row >= quickSetupRows_) {
        if (quickSetupRows_ > 0) vsfQuickSetup->setCurrentCell(quickSetupRows_ - 1, kQuickEntry);
        return;
    }
    // The current column is used, not the clicked one, because quickSetupCellChanged may have
    // moved the cursor. A click on a calculated value thus opens the entry beside it.
    const int column = vsfQuickSetup->currentColumn();
    if (column == kQuickEntry || column == kQuickUnit) vsfQuickSetup->startEdit();
}

void frmProfile::vseTransfer_Click() {
    // The solve runs again with messages on, so the user learns why a transfer isn't possible. On
    // failure the segments stay untouched; on success quickSetupResult_ is fresh for the transfer.
    if (!mbFctCalculateQuickSetup(true)) return;
    mSubTransferQuickSetup(axis(), quickSetupResult_);
    // The segment table is rebuilt from the engine, with its calculated column, only after the
    // transfer has changed the segments there.
    mSubSetVelProfileTable(true);
    redrawGraphs();
}

// --- Segments -------------------------------------------------------------------------------

void frmProfile::mSubFormatVelProfileTable(int nRows) {
    vsfVelProfile->clearContents();
    velProfileRows_ = nRows;
    vseVelProfile->setTitle(uiText(126));
    formatGrid(*vsfVelProfile, uiText(248), {6, 35, 19, 19, 22}, 4875, kSegmentParameter);
    vsfVelProfile->setRowCount(nRows);
    if (nRows > 1) {
        // The flag keeps segmentCellChanged from acting while the cells are still empty, which is
        // why the last row is set by hand below. Row 0 is passed over, as the cursor never rests
        // on the first initial velocity.
        navigating_ = true;
        vsfVelProfile->setCurrentCell(1, kSegmentEntry);
        navigating_ = false;
        velProfileLastRow_ = 1;
    }
}

// With bWithCalculated the calculated column is solved and filled in; without it the value rows
// show "0" there until a calculation is written.
void frmProfile::mSubSetVelProfileTable(bool bWithCalculated) {
    const bool wasFilling = filling_;
    filling_ = true;
    mSubFormatVelProfileTable(kSegmentRows);
    // This stands after the formatting call, which sets the fitted columns to ResizeToContents;
    // made earlier, the guard's work would be undone by it.
    const ColumnFittingDeferred fitting(*vsfVelProfile);
    const int nAxis = axis();
    for (int row = 0; row < kSegmentRows; ++row) {
        tParameter record;
        mSubGetSegmentParameter(nAxis, segmentOf(row), columnOf(row), record);
        vsfVelProfile->setItem(row, kSegmentNumber, fixedCell());
        vsfVelProfile->setItem(row, kSegmentParameter, fixedCell(uiText(record.TextID)));
        if (isFlagRow(row)) {
            // Only a stored value of exactly 1.0 shows as checked, in line with the 1.0 and 0.0
            // that segmentCheckChanged stores.
            vsfVelProfile->setItem(row, kSegmentEntry, checkCell(record.Data == 1.0));
            vsfVelProfile->setItem(row, kSegmentCalculated, fixedCell());
        } else {
            vsfVelProfile->setItem(row, kSegmentEntry, entryCell(formatted(record.Data)));
            vsfVelProfile->setItem(row, kSegmentCalculated,
                                   fixedCell(bWithCalculated ? QString() : QString("0")));
        }
        vsfVelProfile->setItem(row, kSegmentUnit,
                               fixedCell(QString::fromStdString(record.UnitText)));
        // The last row of a segment closes it off from the next one.
        if (columnOf(row) == kSegmentColumns - 1) {
            vsfVelProfile->item(row, kSegmentEntry)->setBackground(QColor(235, 235, 235));
        }
    }
    for (int segment = 0; segment < kProfileSegments; ++segment) {
        // The number stands only on the first row of each block and counts from 1, so segment 0
        // shows "1".
        QTableWidgetItem* number = vsfVelProfile->item(segment * kSegmentColumns, kSegmentNumber);
        number->setText(QString::number(segment + 1));
        number->setTextAlignment(Qt::AlignCenter);
    }
    // This has to follow the loop, which puts a new calculated cell into every row.
    if (bWithCalculated) mSubWriteCalculatedSegments();
    velProfileRows_ = kSegmentRows;
    filling_ = wasFilling;
}

void frmProfile::mSubWriteCalculatedSegments() {
    std::vector<double> solved;
    mSubGetSolvedSegments(axis(), -1, solved, false, false);
    // Only segments that are both in use and solved are written; the loop also stops at the number
    // of segments the table has room for.
    const int count = std::min(mnFctGetNumberOfMotionSegments(axis()), solvedSegmentCount(solved));
    const ColumnFittingDeferred fitting(*vsfVelProfile);
    for (int i = 0; i < count && i < kProfileSegments; ++i) {
        for (int j = 0; j < kSolvedValues; ++j) {
            // The solved values lie in one flat list, kSolvedValues for each segment, while the
            // grid steps by kSegmentColumns. The first value of the second segment, at index
            // kSolvedValues, goes to row kSegmentColumns.
            setCell(*vsfVelProfile, kSegmentColumns * i + j, kSegmentCalculated,
                    formatted(solved[static_cast<std::size_t>(kSolvedValues * i + j)]));
        }
    }
}

bool frmProfile::segmentCanEdit(int row, int column) const {
    return row < velProfileRows_ && column == kSegmentEntry && !isFlagRow(row);
}

// A minus sign is admitted in every row except the duration, the same rule segmentAfterEdit
// applies to the finished entry.
bool frmProfile::segmentKey(int row, const QString& key, QLineEdit& editor) {
    return typeKey(editor, key, velProfileFirstKey_, columnOf(row) != kColumnDuration);
}

void frmProfile::segmentCheckChanged(int row, int column) {
    // The filling check matters here because putting check cells into the table also counts as a
    // change; without it a refill would store its own values back and redraw the graphs each time.
    if (filling_ || column != kSegmentEntry || !isFlagRow(row)) return;
    const QTableWidgetItem* cell = vsfVelProfile->item(row, column);
    const double value = cell && cell->checkState() == Qt::Checked ? 1.0 : 0.0;
    mSubSetSegmentValue(axis(), segmentOf(row), columnOf(row), value);
    redrawGraphs();
}

void frmProfile::segmentAfterEdit(int row, int column) {
    if (filling_ || column != kSegmentEntry || isFlagRow(row)) return;
    const int nAxis = axis();
    const int segment = segmentOf(row);
    const int k = columnOf(row);
    tParameter entered;
    mSubGetSegmentParameter(nAxis, segment, k, entered);
    double value = 0;
    // The cells written below must not be taken for new entries. The rollback puts the flag back
    // on every return path, including the early ones.
    const QScopedValueRollback<bool> filling(filling_, true);
    // A duration is never negative; a refused entry leaves the value as it was.
    if (!mbFctTakeEntry(cellText(*vsfVelProfile, row, kSegmentEntry).toStdString(),
                        k != kColumnDuration, entered.Factor, value)) {
        setCell(*vsfVelProfile, row, kSegmentEntry, formatted(entered.Data));
        return;
    }
    // The engine decides what becomes of the value, so the cell is written from the result, which
    // can differ from what was typed.
    const SegmentEntryResult entry = enterSegmentValue(nAxis, segment, k, value);
    setCell(*vsfVelProfile, row, kSegmentEntry, formatted(entry.value));
    // A value carried into the next segment belongs in the first row of that segment's block, its
    // initial velocity.
    if (entry.carried) {
        setCell(*vsfVelProfile, kSegmentColumns * (segment + 1), kSegmentEntry,
                formatted(*entry.carried));
    }
    switch (entry.outcome) {
        case SegmentEntryOutcome::Taken:
            break;
        // Both cases show the same warning, but they part ways afterwards: a zeroed reversal is a
        // change and goes on to the calculation, a carry that reverses is taken back and ends
        // below.
        case SegmentEntryOutcome::ReversalZeroed:
        case SegmentEntryOutcome::CarryReverses:
            showMessage({.level = platform::kLevelWarning,
                         .buttons = platform::kButtonsOk,
                         .textNumber = 630,
                         .extraText = msFctResText(631),
                         .code = 3002});
            break;
        case SegmentEntryOutcome::CarryBeyondLimit:
            mSubWarnValueTooLarge(entry.beyond.value_or(0));
            break;
    }
    // A taken-back entry changed nothing.
    if (entry.outcome == SegmentEntryOutcome::CarryReverses ||
        entry.outcome == SegmentEntryOutcome::CarryBeyondLimit)
        return;
    // The edit may change the segments after this one (their initial velocity), so every
    // segment's calculated values are written anew, as the graphs and the report show them.
    mSubWriteCalculatedSegments();
    // The table writes are finished, so the flag is lowered before the graphs are redrawn. It was
    // false on entry, so the rollback at the end only confirms this.
    filling_ = false;
    redrawGraphs();
}

// Turns every cursor move into a move to an entry cell that can be typed into or checked, and
// remembers the row so that the next move has a direction.
void frmProfile::segmentCellChanged(int row, int column) {
    if (navigating_ || firstActivation_ || row < 0) return;
    // A row past the end becomes the last one. Row 0 has nothing above it to move to, so it leads
    // to row 1 from either direction.
    int newRow = std::min(row, velProfileRows_ - 1);
    if (newRow == 0) {
        newRow = 1;
    } else if (columnOf(newRow) == kColumnInitialVelocity) {
        // The initial velocity is carried, never typed: the cursor passes over it in the
        // direction it travels.
        newRow += newRow > velProfileLastRow_ ? 1 : -1;
    }
    if (newRow != row || column != kSegmentEntry) {
        navigating_ = true;
        vsfVelProfile->setCurrentCell(newRow, kSegmentEntry);
        navigating_ = false;
    }
    vsfVelProfile->scrollToItem(vsfVelProfile->item(newRow, kSegmentEntry));
    velProfileLastRow_ = newRow;
}

// The clicked position is ignored in favour of the current cell, which segmentCellChanged may have
// moved. Flag rows open no editor, as their check box takes the click.
void frmProfile::segmentClicked(int, int) {
    const int row = vsfVelProfile->currentRow();
    if (vsfVelProfile->currentColumn() == kSegmentEntry && !isFlagRow(row)) {
        vsfVelProfile->startEdit();
    }
}

// Steps down one row. The navigating flag stays unset, so segmentCellChanged can still carry the
// cursor over an initial velocity row. On the last row the cursor wraps to the top only when no
// editor is open.
void frmProfile::segmentEnter(int row, bool inEditor) {
    if (row < velProfileRows_ - 1) {
        vsfVelProfile->setCurrentCell(row + 1, kSegmentEntry);
    } else if (!inEditor) {
        vsfVelProfile->setCurrentCell(0, kSegmentEntry);
        // The cursor itself moves on from row 0 to row 1, so the table is scrolled separately to
        // keep the very first row in view.
        vsfVelProfile->scrollToTop();
    }
}

// --- Focus of the tables ----------------------------------------------------------------------

void frmProfile::showSelection(QWidget& grid, bool bFocused) {
    // Without focus the selection takes the colour of the background and black text: it is hidden,
    // but the current cell is kept. The inactive group is set too, so the look doesn't change when
    // the window loses activation.
    QPalette palette = grid.palette();
    const QColor background = palette.color(QPalette::Base);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, bFocused ? QColor(224, 224, 224) : background);
        palette.setColor(group, QPalette::HighlightedText,
                         bFocused ? QColor(0, 0, 128) : QColor(Qt::black));
    }
    grid.setPalette(palette);
}

void frmProfile::gridFocusChanged(EntryGrid& grid, bool bFocused) {
    // An editor taking the focus is still the table's own edit.
    if (grid.isEditing()) return;
    showSelection(grid, bFocused);
    const int row = grid.currentRow();
    const int column = grid.currentColumn();
    if (&grid == vsfQuickSetup) {
        // A table entered on a label, on a calculated value or without a current row starts in the
        // entry column, on row 0 if there was none.
        if (bFocused && (column == kQuickParameter || column == kQuickCalculated || row < 0)) {
            grid.setCurrentCell(std::max(row, 0), kQuickEntry);
        } else if (!bFocused && column == kQuickUnit) {
            navigating_ = true;
            grid.setCurrentCell(row, kQuickEntry);
            navigating_ = false;
        }
    } else if (bFocused) {
        // With no current row the cursor starts on row 1, and on an initial velocity row it goes
        // one further. As navigating_ mutes segmentCellChanged here, the last row is recorded by
        // hand.
        const int target = row < 0 ? 1 : row + (columnOf(row) == kColumnInitialVelocity ? 1 : 0);
        navigating_ = true;
        grid.setCurrentCell(target, kSegmentEntry);
        navigating_ = false;
        velProfileLastRow_ = target;
    }
}
