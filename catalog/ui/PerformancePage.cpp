/*
 * Lets the user view and edit one speed/torque curve at a time. The list performance_ is the curve
 * itself: grid and graph are drawn from a converted copy of it, and an edited cell is read back
 * into it before both are drawn again. The members peakCurve_ and performanceDriveID_ tell which
 * curve the list holds, while the radio buttons and the drive list tell which one is chosen;
 * between a choice and the end of curveChanged the two differ. The held curve must therefore be
 * written before the members follow the controls. Until performanceLoaded_ is set, a choice of
 * curve or drive stores and reads nothing.
 */
#include "catalog/ui/PerformancePage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

#include "catalog/data/CatalogRows.h"
#include "catalog/data/basMotorItemReaders.h"
#include "catalog/ui/MotorEntryGrid.h"
#include "catalog/ui/MotorPageParts.h"
#include "catalog/ui/frmCopyPerformance.h"
#include "common/ClsMessageSystem.h"
#include "common/UnitCodes.h"
#include "common/basCatalogLists.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/basUnitSystem.h"
#include "common/ui/ChartGraph.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "platform/Seams.h"
#include "platform/ui/QtPlatform.h"

namespace {

// Filling the grid and reading it back both stop at this row. Points of a longer curve stay in
// performance_ without a row and are still handed over when the curve is stored.
constexpr int kPointRows = 20;

}  // namespace

PerformancePage::PerformancePage(std::vector<tDrive>& drives, RowDeleteButtons& deleteButtons,
                                 catalog_ui::MotorPageHooks hooks, QWidget* parent)
    : QWidget(parent), drives_(drives), hooks_(std::move(hooks)), pointRowAfterTake_(kPointRows) {
    // Each row stands for itself until an edit moves a point, so Enter works before the first edit
    // too.
    std::iota(pointRowAfterTake_.begin(), pointRowAfterTake_.end(), 0);
    setObjectName("vseMotorData_4");
    auto* layout = new QGridLayout(this);
    layout->addWidget(catalog_ui::pageHeading("lblHeading_4", 119), 0, 0, 1, 2);
    auto* driveRow = new QHBoxLayout;
    driveRow->addWidget(catalog_ui::label("lblDrives", 123));
    cboDrives = catalog_ui::named<QComboBox>("cboDrives");
    cboDrives->setMinimumWidth(px(3390));
    driveRow->addWidget(cboDrives, 1);
    layout->addLayout(driveRow, 1, 0);

    auto* vsePerformance = catalog_ui::named<QWidget>("vsePerformance");
    auto* points = new QVBoxLayout(vsePerformance);
    points->setContentsMargins(0, 0, 0, 0);
    // The unit lists head the speed and torque columns.
    auto* unitRow = new QHBoxLayout;
    unitRow->addSpacing(px(450));
    cboSpeed = catalog_ui::named<QComboBox>("cboSpeed");
    cboTorque = catalog_ui::named<QComboBox>("cboTorque");
    unitRow->addWidget(cboSpeed, 1);
    unitRow->addWidget(cboTorque, 1);
    points->addLayout(unitRow);
    vsfPerformance =
        new MotorEntryGrid("vsfPerformance", kPointRows, MotorEntryGrid::gridTitles(126), {1, 2});
    // The unit lists are asked each time the delegate wants a factor, so a newly chosen unit
    // counts from the next entry on. Column 0 holds the row number and has no factor.
    auto* pointCells = new CellEditDelegate(
        vsfPerformance,
        [this](int, int c) -> std::optional<double> {
            if (c == 1)
                return mnFctGetBasicUnitFactor(-1,
                                               catalog_ui::selectedUnit(*cboSpeed, speedUnits_));
            if (c == 2)
                return mnFctGetBasicUnitFactor(
                    -1, catalog_ui::selectedUnit(*cboTorque, curveTorqueUnits_));
            return std::nullopt;
        },
        [this](int r, int c, const QString& t) {
            if (c >= 1) pointCellEdited(r, c, t);
        });
    // Enter moves on from where the edited point stands once its edit was taken.
    pointCells->setEnterMove([this](int row, int column) {
        // With three points held and a new one typed in row 6, the point now stands in row 3 and
        // the map gives 3 for 6, so Enter goes on from row 3 and not from the emptied row 6.
        const int at = row >= 0 && row < kPointRows ? pointRowAfterTake_[row] : row;
        const auto [nextRow, nextColumn] = vsfPerformance->cellAfterEnter(at, column);
        vsfPerformance->setCurrentCell(nextRow, nextColumn);
    });
    vsfPerformance->setItemDelegate(pointCells);
    vsfPerformance->setMinimumHeight(px(2265));
    points->addWidget(vsfPerformance);
    layout->addWidget(vsePerformance, 2, 0);

    auto* side = new QVBoxLayout;
    for (int i = 0; i < 2; ++i) {
        optPeak[i] = catalog_ui::named<QRadioButton>(("optPeak_" + std::to_string(i)).c_str());
        side->addWidget(optPeak[i]);
    }
    optPeak[0]->setChecked(true);
    vseCopyPerformance = catalog_ui::named<QPushButton>("vseCopyPerformance");
    vseClearPerformance = catalog_ui::named<QPushButton>("vseClearPerformance");
    vseDeletePerformance = catalog_ui::named<QPushButton>("vseDeletePerformance");
    vseDeletePerformance->setEnabled(false);
    deleteButtons.follow(*vsfPerformance, *vseDeletePerformance);
    for (QPushButton* b : {vseCopyPerformance, vseClearPerformance, vseDeletePerformance})
        side->addWidget(b);
    side->addStretch(1);
    layout->addLayout(side, 2, 1);

    auto* vseGraph = catalog_ui::named<QGroupBox>("vseGraph");
    auto* graphLayout = new QVBoxLayout(vseGraph);
    grpGraph = catalog_ui::named<ChartGraph>("grpGraph");
    grpGraph->setLegendVisible(false);
    grpGraph->setMinimumSize(px(6000), px(3075));
    graphLayout->addWidget(grpGraph);
    layout->addWidget(vseGraph, 3, 0, 1, 2);
    layout->setRowStretch(3, 1);

    vseDeletePerformance->setText(uiText(116));
    vseClearPerformance->setText(uiText(152));
    vseCopyPerformance->setText(uiText(177));
    optPeak[0]->setText(uiText(172));
    optPeak[1]->setText(uiText(171));
    // The signals are connected after the controls have their first state, so that building the
    // page runs none of these slots.
    connect(cboSpeed, &QComboBox::currentIndexChanged, this, &PerformancePage::speedUnitChosen);
    connect(cboTorque, &QComboBox::currentIndexChanged, this,
            &PerformancePage::curveTorqueUnitChosen);
    connect(cboDrives, &QComboBox::currentIndexChanged, this, &PerformancePage::driveChosen);
    // The two buttons exclude each other, so a change between them toggles this one exactly once.
    // With both connected, each choice would store and read the curve twice.
    connect(optPeak[1], &QRadioButton::toggled, this, &PerformancePage::curveChanged);
    connect(vseClearPerformance, &QPushButton::clicked, this, &PerformancePage::clearPerformance);
    connect(vseDeletePerformance, &QPushButton::clicked, this, &PerformancePage::deletePoint);
    connect(vsfPerformance, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int previousRow) {
                pointRowChanged(row, column, previousRow);
            });
    connect(vseCopyPerformance, &QPushButton::clicked, this, &PerformancePage::copyPerformance);
    applyGreyButtons({vseCopyPerformance, vseClearPerformance, vseDeletePerformance});
}

void PerformancePage::pageShown() {
    if (!performanceLoaded_) {
        mSubLoadPerformance(false);
        performanceLoaded_ = true;
    }
    // A page filled while the motor had no drives holds drive ID 0. Once there are drives, the ID
    // is taken from the list, so that the curve is held for a real drive.
    if (performanceDriveID_ <= 0 && !drives_.empty()) performanceDriveID_ = selectedDriveID();
}

// On a page already filled, the flag passed keeps the chosen curve, the drive and the entries of
// the unit lists. The points are read from the catalog again in either case and replace those
// held.
void PerformancePage::unitsChanged() {
    mSubLoadPerformance(performanceLoaded_);
    performanceLoaded_ = true;
}

void PerformancePage::orderHeldCurve() {
    if (performanceLoaded_) orderPoints();
}

void PerformancePage::addEditsTo(tMotorEdits& edits, bool inShownOrder) const {
    edits.PerformanceLoaded = performanceLoaded_;
    edits.Points = performance_;
    if (inShownOrder) maFctSortPointsBySpeed(edits.Points);
    edits.PointsRead = pointsRead_;
    edits.PeakCurve = peakCurve_;
    edits.PerformanceDriveID = performanceDriveID_;
}

void PerformancePage::keepHeldCurveBeforeDriveEdit() {
    // The curve page is set up again from the catalog after a drive edit: its edits go there
    // first. A curve that cannot be stored stays held, to be stored with the motor.
    if (performanceLoaded_ && !writeHeldCurve()) return;
    performanceLoaded_ = false;
}

// Removing the drive whose curve is held only marks the page as not filled, and the next pageShown
// reads everything anew. Removing another drive leaves the curve alone and rebuilds the list. The
// test for 1 or more keeps ID 0, which stands for no drive, from matching a page that holds none.
void PerformancePage::forgetDrive(int driveID) {
    if (driveID >= 1 && driveID == performanceDriveID_) performanceLoaded_ = false;
    if (performanceLoaded_) fillDrivesList();
}

void PerformancePage::mSubInitPerformanceGrid() {
    vsfPerformance->clearContents();
    for (int r = 0; r < kPointRows; ++r) {
        vsfPerformance->setCell(r, 0, QString::number(r + 1), false);
        // The text "0" in both cells marks a row without a point. The edit methods compare the
        // cell text with it, so an empty row must hold exactly this.
        vsfPerformance->setCell(r, 1, "0", true);
        vsfPerformance->setCell(r, 2, "0", true);
    }
    vsfPerformance->setCurrentCell(0, 1);
}

// Rebuilds the list around the drive ID rather than the position: with drives 3, 5 and 9 and 5
// chosen, removing 3 moves the choice from index 1 to index 0. An ID no longer found gives the
// first entry, an empty list gives -1. Signals are blocked because the rebuild is no choice of a
// drive and must not run driveChosen. The IDs must be added in the same order as the entries.
void PerformancePage::fillDrivesList() {
    const int keep = selectedDriveID();
    QSignalBlocker block(cboDrives);
    cboDrives->clear();
    driveListIDs_.clear();
    for (const tDrive& d : drives_) {
        cboDrives->addItem(
            QString::fromStdString(d.Name + " - " + msFctFormatValue(d.SupplyVoltage) + " V"));
        driveListIDs_.push_back(d.ID);
    }
    const auto at = std::find(driveListIDs_.begin(), driveListIDs_.end(), keep);
    cboDrives->setCurrentIndex(driveListIDs_.empty()       ? -1
                               : at == driveListIDs_.end() ? 0
                                                           : int(at - driveListIDs_.begin()));
}

void PerformancePage::mSubLoadPerformance(bool bLoaded) {
    const tMotorNames names = hooks_.shownMotor();
    if (!bLoaded) {
        {
            QSignalBlocker block(optPeak[1]);
            optPeak[0]->setChecked(true);
        }
        peakCurve_ = false;
        catalog_ui::fillUnitList(*cboTorque, kUnitTypeTorque, curveTorqueUnits_);
        catalog_ui::fillUnitList(*cboSpeed, kUnitTypeRotaryVelocity, speedUnits_);
        mSubInitPerformanceGrid();
        // The drives are shared with the window, so a list already filled is used as it stands;
        // only an empty one is read from the catalog.
        if (drives_.empty()) {
            mnFctReadMotorDrives(names.Database, gaUserDbNames, gaUserDbs, names.Manufacturer,
                                 names.Family, names.ProductKey, drives_);
        }
        performanceDriveID_ = drives_.empty() ? 0 : drives_[0].ID;
        {
            // With the old entries gone, fillDrivesList finds no drive to keep and starts at the
            // first one, which matches performanceDriveID_ set above.
            QSignalBlocker block(cboDrives);
            cboDrives->clear();
            driveListIDs_.clear();
        }
        fillDrivesList();
        {
            QSignalBlocker block(cboDrives);
            if (cboDrives->count() > 0) cboDrives->setCurrentIndex(0);
        }
    }
    mnFctReadMotorPerformance(names.Database, gaUserDbNames, gaUserDbs, names.Manufacturer,
                              names.Family, names.ProductKey, performance_, optPeak[1]->isChecked(),
                              selectedDriveID());
    // The points as read are kept beside the held ones and go with them when the curve is stored,
    // so this copy has to be made before any edit.
    pointsRead_ = performance_;
    const std::pair<QComboBox*, int> defaults[] = {
        {cboTorque, mnFctFindUnit(kUnitTypeTorque, mnFctSelectedUnit(kUnitTypeTorque),
                                  catalog_ui::systemClass())},
        {cboSpeed,
         mnFctFindUnit(kUnitTypeRotaryVelocity, mnFctSelectedUnit(kUnitTypeRotaryVelocity), "NA")}};
    for (const auto& [list, unit] : defaults) {
        // Blocked so that the grid is filled once, after both units are set, and not in between
        // with one new and one old unit. A unit missing from the list falls back to the first
        // entry, or to none when the list is empty.
        QSignalBlocker block(list);
        const int at = list->findText(QString::fromStdString(msFctGetUnitText(unit)),
                                      Qt::MatchExactly | Qt::MatchCaseSensitive);
        list->setCurrentIndex(at >= 0 ? at : (list->count() > 0 ? 0 : -1));
    }
    mSubFillPerformanceGrid();
}

int PerformancePage::selectedDriveID() const {
    const int at = cboDrives->currentIndex();
    if (at < 0 || at >= static_cast<int>(driveListIDs_.size())) return 0;
    return driveListIDs_[at];
}

// The voltage is stamped on points as they are edited or copied; without a chosen drive it is 0.
double PerformancePage::selectedDriveVoltage() const {
    const int id = selectedDriveID();
    for (const tDrive& d : drives_)
        if (d.ID == id) return d.SupplyVoltage;
    return 0;
}

// The conversion works on a copy. The held points keep their stored values, so switching the units
// back and forth adds no rounding to them.
std::vector<tMotorPerformance> PerformancePage::shownPoints() const {
    std::vector<tMotorPerformance> shown = performance_;
    mSubConvertPointUnits(shown, catalog_ui::selectedUnit(*cboSpeed, speedUnits_),
                          catalog_ui::selectedUnit(*cboTorque, curveTorqueUnits_));
    return shown;
}

// Writes all the rows, so that cells left over from a longer curve or a row that moved go back to
// the empty mark. With three points held, rows 0 to 2 show them and rows 3 to 19 show "0".
void PerformancePage::mSubFillPerformanceGrid() {
    const std::vector<tMotorPerformance> shown = shownPoints();
    for (int r = 0; r < kPointRows; ++r) {
        const bool held = r < static_cast<int>(shown.size());
        vsfPerformance->setCell(
            r, 1, held ? QString::fromStdString(msFctFormatValue(shown[r].Speed)) : "0", true);
        vsfPerformance->setCell(
            r, 2, held ? QString::fromStdString(msFctFormatValue(shown[r].Torque)) : "0", true);
    }
    mSubDrawPerformanceGraph();
}

void PerformancePage::mSubDrawPerformanceGraph() {
    const tCurveGraph graph = mtFctCurveGraph(shownPoints());
    const QStringList titles = MotorEntryGrid::gridTitles(126);
    grpGraph->setAxisTitles(titles.value(1) + " [" + cboSpeed->currentText() + "]",
                            titles.value(2) + " [" + cboTorque->currentText() + "]");
    // Without a line to draw, the ranges are cleared along with the points, so that the axes of
    // the curve shown before do not stay behind.
    if (!graph.Drawn) {
        grpGraph->setXRange(std::nullopt);
        grpGraph->setYRange(std::nullopt);
        grpGraph->setSets({});
        return;
    }
    // The speed axis starts at 0 although the line starts at the first point.
    grpGraph->setXRange(GraphRange{0, graph.SpeedMax});
    grpGraph->setYRange(GraphRange{graph.TorqueMin, graph.TorqueMax});
    GraphSet set;
    set.legend = uiText(peakCurve_ ? 171 : 172);
    set.colour = graphPaletteColour(1);
    set.markers = true;
    for (size_t i = 0; i < graph.Speeds.size(); ++i)
        set.points.emplace_back(graph.Speeds[i], graph.Torques[i]);
    grpGraph->setSets({set});
}

void PerformancePage::pointCellEdited(int row, int column, const QString& typed) {
    // Reset first, because the early returns below skip the take that fills the map. Otherwise
    // Enter would follow a move made by an earlier edit.
    std::iota(pointRowAfterTake_.begin(), pointRowAfterTake_.end(), 0);
    double value = mnFctLocaleVal(typed.toStdString());
    bool refused = false;
    if (column == 1) {
        std::vector<std::pair<std::string, std::string>> rows;
        for (int k = 0; k < kPointRows; ++k)
            rows.emplace_back(vsfPerformance->cell(k, 1).toStdString(),
                              vsfPerformance->cell(k, 2).toStdString());
        refused = mbFctSpeedTaken(rows, row, typed.toStdString());
    }
    if (refused) {
        showMessage({.level = platform::kLevelWarning, .textNumber = 174, .code = 2012});
        value = 0;
    }
    // The cell is written before the take, since mSubGetPointsFromGrid reads the cells and not the
    // typed text.
    vsfPerformance->setCell(row, column, QString::fromStdString(msFctFormatValue(value)), true);
    if (refused) return;
    if (vsfPerformance->cell(row, 1) == "0" && vsfPerformance->cell(row, 2) == "0") return;
    mSubGetPointsFromGrid();
}

// Brings the held list into line with the grid. Rows below the held count are compared with the
// values they were showing and replaced in place when changed; later rows that are not empty
// become new points at the end of the list. With 20 or more points held, each row is already
// listed and no point can be added.
void PerformancePage::mSubGetPointsFromGrid() {
    // Fixed before the loop, because the list grows inside it. Against the growing size, a later
    // empty row would pass for a listed one and index past the end of shown.
    const int held = static_cast<int>(performance_.size());
    const bool peak = optPeak[1]->isChecked();
    const double voltage = selectedDriveVoltage();
    const int speedUnit = catalog_ui::selectedUnit(*cboSpeed, speedUnits_);
    const int torqueUnit = catalog_ui::selectedUnit(*cboTorque, curveTorqueUnits_);
    const std::vector<tMotorPerformance> shown = shownPoints();
    bool movedUp = false;
    // The list place of the point each grid row holds, for the cursor to follow it below.
    std::vector<int> rowPoint(kPointRows, -1);
    for (int r = 0; r < held && r < kPointRows; ++r) rowPoint[r] = r;
    for (int r = 0; r < kPointRows; ++r) {
        const bool listed = r < held;
        if (!listed && vsfPerformance->cell(r, 1) == "0" && vsfPerformance->cell(r, 2) == "0")
            continue;
        tMotorPerformance p =
            listed ? performance_[r] : mtFctNewCurvePoint(performance_, speedUnit, torqueUnit);
        const tMotorPerformance seen = listed ? shown[r] : tMotorPerformance{};
        // Each cell is taken in a statement of its own. Joined by || in one condition, a changed
        // speed would keep the torque from being taken.
        const bool speedChanged = mbFctTakeCellValue(p.Speed, p.SpeedUnitID, seen.Speed, speedUnit,
                                                     vsfPerformance->cell(r, 1).toStdString());
        const bool torqueChanged =
            mbFctTakeCellValue(p.Torque, p.TorqueUnitID, seen.Torque, torqueUnit,
                               vsfPerformance->cell(r, 2).toStdString());
        // A point the user did not change keeps all it was stored with.
        if (listed && !speedChanged && !torqueChanged) continue;
        p.PeakCurve = peak;
        p.BusVoltage = voltage;
        if (listed) {
            performance_[r] = p;
            continue;
        }
        // With three points held, one typed in row 3 gets place 3 and stays there, while one typed
        // in row 6 also gets place 3 and so moves up.
        rowPoint[r] = static_cast<int>(performance_.size());
        movedUp = movedUp || rowPoint[r] != r;
        performance_.push_back(p);
    }
    // A point keeps its place in the list while it is entered; only one typed below the first
    // empty row moves up into it, the cursor with it.
    for (int r = 0; r < kPointRows; ++r) pointRowAfterTake_[r] = rowPoint[r] >= 0 ? rowPoint[r] : r;
    mSubFillPerformanceGrid();
    if (movedUp) vsfPerformance->moveToRowLater(static_cast<int>(performance_.size()) - 1);
}

// Entry i of the result is the new place of the point that stood at i: speeds 1000, 3000 and 2000
// give 0, 2, 1.
std::vector<int> PerformancePage::orderPoints() {
    const std::vector<int> place = maFctSortPointsBySpeed(performance_);
    // The grid is filled again only when a point moved, so that the cells keep their state.
    for (int i = 0; i < static_cast<int>(place.size()); ++i) {
        if (place[i] == i) continue;
        mSubFillPerformanceGrid();
        break;
    }
    return place;
}

void PerformancePage::pointRowChanged(int row, int column, int previousRow) {
    // A point keeps its row while it is being entered. Leaving the row of a point entered puts
    // the curve in order of speed, and the cursor goes with the point it was put on, so that a
    // click into another row edits the point it showed.
    const int points = static_cast<int>(performance_.size());
    // Nothing is ordered when there was no row before, when only the column changed, when the row
    // left holds no point, or while its point is not fully entered.
    if (previousRow < 0 || previousRow == row || previousRow >= points ||
        !mbFctPointEntered(performance_[previousRow]))
        return;
    const std::vector<int> place = orderPoints();
    // With speeds 1000, 3000 and 2000, going from row 2 to row 1 is a click on 3000, which
    // ordering puts in row 2, so the cursor is set there. That call raises the signal again, but
    // the list is in order by then and nothing more moves.
    if (row >= 0 && row < points && place[row] != row)
        vsfPerformance->setCurrentCell(place[row], column);
}

// The points are shown in the units chosen; each keeps the units it is stored in.
void PerformancePage::speedUnitChosen() { mSubFillPerformanceGrid(); }

void PerformancePage::curveTorqueUnitChosen() { mSubFillPerformanceGrid(); }

// Stores the curve under peakCurve_ and performanceDriveID_ and not under the state of the
// controls, which may already show the next choice. Returns false when the write fails, and
// pointsRead_ then stays as it was.
bool PerformancePage::writeHeldCurve() {
    orderPoints();
    tMotorEdits curve;
    curve.Names = hooks_.shownMotor();
    curve.PerformanceLoaded = true;
    curve.Points = performance_;
    curve.PointsRead = pointsRead_;
    curve.PeakCurve = peakCurve_;
    curve.PerformanceDriveID = performanceDriveID_;
    // Asked before the write, because the points read are part of the edits and are taken back
    // from them afterwards.
    const bool stores = mbFctStoresDrivesOrCurve(curve);
    // Has to live until the write below has returned, so it is a named local and not a temporary.
    const catalog_rows::FailureNote editsKept(catalog_ui::kEditsKeptText);
    if (!mbFctWriteHeldCurve(curve)) return false;
    if (stores) emit curveStored();
    pointsRead_ = curve.PointsRead;
    return true;
}

void PerformancePage::curveChanged() {
    if (!performanceLoaded_) return;
    // A curve that cannot be stored stays shown: the choice of curve and drive goes back.
    if (!writeHeldCurve()) {
        // Both controls are blocked while they are put back, or each step back would count as a
        // new choice and try the failed write again.
        QSignalBlocker peak(optPeak[1]);
        QSignalBlocker drives(cboDrives);
        optPeak[peakCurve_ ? 1 : 0]->setChecked(true);
        const auto at = std::find(driveListIDs_.begin(), driveListIDs_.end(), performanceDriveID_);
        if (at != driveListIDs_.end()) cboDrives->setCurrentIndex(int(at - driveListIDs_.begin()));
        return;
    }
    // Only after the old curve is stored do the members move on to the new choice; set earlier,
    // they would file the old points under the new drive or curve.
    peakCurve_ = optPeak[1]->isChecked();
    performanceDriveID_ = selectedDriveID();
    const tMotorNames names = hooks_.shownMotor();
    mnFctReadMotorPerformance(names.Database, gaUserDbNames, gaUserDbs, names.Manufacturer,
                              names.Family, names.ProductKey, performance_, peakCurve_,
                              performanceDriveID_);
    pointsRead_ = performance_;
    mSubFillPerformanceGrid();
}

// A newly chosen drive starts with its continuous curve. The button is changed with its signal
// blocked and curveChanged is called once at the end, so that drive and curve change together in a
// single store and read.
void PerformancePage::driveChosen() {
    if (optPeak[1]->isChecked()) {
        // Choosing the continuous curve runs the change of curve.
        QSignalBlocker block(optPeak[1]);
        optPeak[0]->setChecked(true);
    }
    curveChanged();
}

// Empties the held list only. The catalog is not touched here, and pointsRead_ still has the
// points as read for the next store.
void PerformancePage::clearPerformance() {
    performance_.clear();
    mSubFillPerformanceGrid();
}

void PerformancePage::deletePoint() {
    // A grid row and a list place are the same number, so the row can index the points directly.
    // Rows past the last point have nothing to delete.
    const int row = vsfPerformance->currentRow();
    if (row < 0 || row >= static_cast<int>(performance_.size())) return;
    performance_.erase(performance_.begin() + row);
    mSubFillPerformanceGrid();
}

void PerformancePage::copyPerformance() {
    CurveCopyScope scope = hooks_.copyScope();
    scope.peakCurve = mbGetPeakPerformanceFlag();
    frmCopyPerformance dialog(scope, window());
    if (platform::runModalDialog(dialog) == QDialog::Accepted)
        mSubCopyPerformanceProfile(dialog.curve());
}

bool PerformancePage::mbGetPeakPerformanceFlag() const { return optPeak[1]->isChecked(); }

void PerformancePage::mSubCopyPerformanceProfile(const std::vector<tMotorPerformance>& aPoints) {
    // Nothing is copied to a motor the window does not show.
    if (!hooks_.shownMotor().complete() || !performanceLoaded_) return;
    performance_ = aPoints;
    const double voltage = selectedDriveVoltage();
    // The points take the voltage of the drive shown here, not that of the drive they were copied
    // from.
    for (tMotorPerformance& p : performance_) p.BusVoltage = voltage;
    // Copied points keep the units they were stored in; the page shows them in its own.
    mSubFillPerformanceGrid();
}

#include "moc_PerformancePage.cpp"
