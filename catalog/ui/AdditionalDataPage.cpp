/*
 * Edits the free data rows of one motor, each a description, a value and an optional unit. The
 * rows live in addData_, and line n of the list shows row n, so a change to one must reach the
 * other. Submit, modify and delete work in memory only: addEditsTo hands out the rows together
 * with the rows as last read, and editsStored takes over the new comparison state. The three
 * option buttons decide which form a row's unit takes, and setAddDataState keeps the buttons and
 * the list in step with whether a row is being modified.
 */
#include "catalog/ui/AdditionalDataPage.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "catalog/data/basMotorItemReaders.h"
#include "catalog/ui/MotorPageParts.h"
#include "catalog/ui/NameDialogParts.h"
#include "common/basCatalogLists.h"
#include "common/basGlobalFunctions.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "platform/Seams.h"

namespace {

// The unit types the additional data page offers, by entry of its unit type list.
struct AddDataUnitType {
    // The number of the entry's display text, which is unrelated to its unit type.
    int text;
    int type;
    int metricUnit;  // fixed unit of the entry in Metric; 0: the unit setting of the type
    int usUnit;      // fixed unit of the entry in US units; 0: the unit setting
};
// Power offers kW (72) in Metric and hp (73) in US units, as the unit list classes them.
constexpr AddDataUnitType kAddDataUnitTypes[] = {
    {77, 2, 0, 0},     {78, 5, 0, 0},     {80, 8, 0, 0},     {84, 3, 0, 0},
    {79, 6, 0, 0},     {85, 9, 0, 0},     {81, 10, 0, 0},    {67, 11, 0, 0},
    {82, 12, 0, 0},    {83, 13, 0, 0},    {66, 17, 0, 0},    {137, 14, 62, 63},
    {133, 15, 64, 64}, {134, 16, 66, 66}, {135, 18, 72, 73}, {136, 22, 77, 77},
};

// These types look up their default unit under the class "NA" instead of the class of the current
// unit system.
bool rotaryType(int type) { return type == 2 || type == 5 || type == 8; }

// Only metricUnit is tested, so an entry must fix both units or neither. Type 14 gives 62 when
// gnUnitSystem is 1 and 63 otherwise; type 2 has 0 there and takes the unit selected in the
// settings.
int defaultAddDataUnit(const AddDataUnitType& entry) {
    if (entry.metricUnit != 0) return gnUnitSystem == 1 ? entry.metricUnit : entry.usUnit;
    return mnFctFindUnit(entry.type, mnFctSelectedUnit(entry.type),
                         rotaryType(entry.type) ? "NA" : catalog_ui::systemClass());
}

}  // namespace

// Builds the page with no motor and an empty unit type list; fillUnitTypes and
// mSubReadAdditionalData supply the contents later.
AdditionalDataPage::AdditionalDataPage(QWidget* parent) : QWidget(parent) {
    setObjectName("vseMotorData_1");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(catalog_ui::pageHeading("lblHeading_1", 99));
    auto* fields = new QGridLayout;
    const int lengths[] = {35, 15, 15};
    for (int i = 0; i < 3; ++i) {
        txtDescription[i] =
            catalog_ui::named<QLineEdit>(("txtDescription_" + std::to_string(i)).c_str());
        catalog_ui::limitLength(*txtDescription[i], lengths[i]);
        selectWholeTextOnFocus(*txtDescription[i]);
        // The page watches its three fields to turn the Enter key into a move to the next one.
        txtDescription[i]->installEventFilter(this);
    }
    fields->addWidget(catalog_ui::label("lblLabel_3", 110), 0, 0);
    fields->addWidget(txtDescription[0], 0, 1, 1, 2);
    fields->addWidget(catalog_ui::label("lblLabel_4", 111), 1, 0);
    fields->addWidget(txtDescription[1], 1, 1);
    // The index is the unit option used throughout: 0 a typed unit text, 1 a unit from the two
    // lists, 2 no unit. The grid below shows them in the order 0, 2, 1.
    for (int i = 0; i < 3; ++i) {
        optUnitSetup[i] =
            catalog_ui::named<QRadioButton>(("optUnitSetup_" + std::to_string(i)).c_str());
    }
    fields->addWidget(optUnitSetup[0], 2, 0);
    fields->addWidget(txtDescription[2], 2, 1);
    fields->addWidget(optUnitSetup[2], 3, 0);
    fields->addWidget(optUnitSetup[1], 4, 0);
    layout->addLayout(fields);
    fraUnitSetup = catalog_ui::named<QGroupBox>("fraUnitSetup");
    auto* units = new QGridLayout(fraUnitSetup);
    for (int i = 0; i < 2; ++i) {
        cboUnitSetup[i] =
            catalog_ui::named<QComboBox>(("cboUnitSetup_" + std::to_string(i)).c_str());
        units->addWidget(
            i == 0 ? catalog_ui::label("lblLabel_5", 120) : catalog_ui::label("lblLabel_6", 112), 0,
            i);
        units->addWidget(cboUnitSetup[i], 1, i);
    }
    layout->addWidget(fraUnitSetup);
    auto* buttons = new QHBoxLayout;
    vseSubmit = catalog_ui::named<QPushButton>("vseSubmit");
    vseModify[0] = catalog_ui::named<QPushButton>("vseModify_0");
    vseModify[1] = catalog_ui::named<QPushButton>("vseModify_1");
    vseDelete = catalog_ui::named<QPushButton>("vseDelete");
    for (QPushButton* b : {vseSubmit, vseModify[0], vseModify[1], vseDelete}) buttons->addWidget(b);
    layout->addLayout(buttons);
    lstData = catalog_ui::named<QListWidget>("lstData");
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(9);
    lstData->setFont(fixed);
    layout->addWidget(lstData, 1);

    vseSubmit->setText(uiText(115));
    vseDelete->setText(uiText(116));
    vseModify[0]->setText(uiText(121));
    vseModify[1]->setText(uiText(16));
    optUnitSetup[0]->setText(uiText(113));
    optUnitSetup[1]->setText(uiText(114));
    optUnitSetup[2]->setText(uiText(166));
    // The page starts with a unit from the lists, hence the typed unit field is disabled to match.
    optUnitSetup[1]->setChecked(true);
    txtDescription[2]->setEnabled(false);
    setAddDataState(false, false);

    // This signal also fires when code changes the index, which is why the methods that set the
    // entry themselves block it and call unitTypeChosen once.
    connect(cboUnitSetup[0], &QComboBox::currentIndexChanged, this,
            &AdditionalDataPage::unitTypeChosen);
    // Only the user's click raises this signal, so the setChecked inside unitOptionChosen does not
    // call it again.
    for (int i = 0; i < 3; ++i)
        connect(optUnitSetup[i], &QRadioButton::clicked, this, [this, i] { unitOptionChosen(i); });
    connect(vseSubmit, &QPushButton::clicked, this, &AdditionalDataPage::submitAddData);
    connect(vseModify[0], &QPushButton::clicked, this, &AdditionalDataPage::modifyAddData);
    connect(vseModify[1], &QPushButton::clicked, this, &AdditionalDataPage::cancelAddData);
    connect(vseDelete, &QPushButton::clicked, this, &AdditionalDataPage::deleteAddData);
    connect(lstData, &QListWidget::itemClicked, this, [this] { setAddDataState(false, true); });
    connect(lstData, &QListWidget::itemDoubleClicked, this, [this] {
        // During a modification modifyAddData would store the row, so a double click may only
        // begin one.
        if (!vseModify[1]->isEnabled()) modifyAddData();
    });
    applyGreyButtons({vseSubmit, vseModify[0], vseModify[1], vseDelete});
}

// The entries follow the order of kAddDataUnitTypes, so an index in the list is also an index in
// that table. Signals are blocked because clearing the list and adding its first entry would each
// change the current index.
void AdditionalDataPage::fillUnitTypes() {
    {
        QSignalBlocker block(cboUnitSetup[0]);
        cboUnitSetup[0]->clear();
        for (const AddDataUnitType& entry : kAddDataUnitTypes)
            cboUnitSetup[0]->addItem(uiText(entry.text));
        cboUnitSetup[0]->setCurrentIndex(0);
    }
    unitTypeChosen(0);
}

void AdditionalDataPage::addEditsTo(tMotorEdits& edits) const {
    edits.AddData = addData_;
    edits.AddDataRead = addDataRead_;
}

// Only the comparison state is taken over; the rows on the page stay as they are.
void AdditionalDataPage::editsStored(const tMotorEdits& edits) { addDataRead_ = edits.AddDataRead; }

// Returning True consumes the Enter key, so the field does not see it. From the value field the
// focus moves on only with option 0, since the typed unit field is disabled otherwise.
bool AdditionalDataPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && watched == txtDescription[0]) {
            txtDescription[1]->setFocus();
            return true;
        }
        if (enter && watched == txtDescription[1]) {
            if (optUnitSetup[0]->isChecked()) txtDescription[2]->setFocus();
            return true;
        }
        if (enter && watched == txtDescription[2]) {
            txtDescription[0]->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AdditionalDataPage::mSubReadAdditionalData(const tMotorNames& names) {
    for (QLineEdit* field : txtDescription) field->clear();
    {
        QSignalBlocker block(cboUnitSetup[0]);
        cboUnitSetup[0]->setCurrentIndex(0);
    }
    // Called directly because the list may already stand at entry 0 and would then signal nothing,
    // yet the unit must return to its default for the new motor.
    unitTypeChosen(0);
    mnFctReadMotorAddData(names.Database, gaUserDbNames, gaUserDbs, names.Manufacturer,
                          names.Family, names.ProductKey, addData_);
    // A copy of the rows as read, kept apart from addData_, which the user's edits change.
    addDataRead_ = addData_;
    mSubFillAddDataList();
    // Another motor's rows: no line is chosen, so Modify and Delete wait for a choice.
    setAddDataState(false, false);
}

// Rebuilding drops the current line, so a caller that wants a row to stay chosen has to select it
// again.
void AdditionalDataPage::mSubFillAddDataList() {
    lstData->clear();
    for (const tMotorAddData& row : addData_)
        lstData->addItem(
            QString::fromStdString(msFctAddDataLine(row, msFctGetUnitText(row.UnitID))));
}

void AdditionalDataPage::unitTypeChosen(int entry) {
    // A combo box reports -1 when it has no current entry; the type and unit then stay as they
    // were.
    if (entry < 0 || entry >= static_cast<int>(std::size(kAddDataUnitTypes))) return;
    addDataUnitType_ = kAddDataUnitTypes[entry].type;
    addDataUnit_ = defaultAddDataUnit(kAddDataUnitTypes[entry]);
    mSubFillAddDataUnitCombo();
}

// Looks for the default unit by its displayed text, with letter case counting so that units
// differing only in case stay distinct. If the list lacks it, the first unit is shown.
void AdditionalDataPage::mSubFillAddDataUnitCombo() {
    catalog_ui::fillUnitList(*cboUnitSetup[1], addDataUnitType_, addDataUnits_);
    const int at = cboUnitSetup[1]->findText(QString::fromStdString(msFctGetUnitText(addDataUnit_)),
                                             Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at >= 0)
        cboUnitSetup[1]->setCurrentIndex(at);
    else if (cboUnitSetup[1]->count() > 0)
        cboUnitSetup[1]->setCurrentIndex(0);
}

// Sets the type first, because that refills the unit list and addDataUnits_, and only then looks
// for the unit. For type 18 and unit 73 it selects entry 14, whose Metric default is 72, and then
// moves to the line of 73. A unit absent from the list leaves the default showing.
void AdditionalDataPage::mSubShowAddDataUnit(int nUnitType, int nUnitID) {
    for (int entry = 0; entry < static_cast<int>(std::size(kAddDataUnitTypes)); ++entry) {
        if (kAddDataUnitTypes[entry].type != nUnitType) continue;
        {
            QSignalBlocker block(cboUnitSetup[0]);
            cboUnitSetup[0]->setCurrentIndex(entry);
        }
        unitTypeChosen(entry);
        break;
    }
    platform::doEvents();
    // addDataUnits_ holds positions in gaUnits, not unit IDs, and its order is that of the lines
    // in the unit list.
    for (int i = 0; i < static_cast<int>(addDataUnits_.size()); ++i)
        if (gaUnits[addDataUnits_[i]].ID == nUnitID) cboUnitSetup[1]->setCurrentIndex(i);
}

// Also called from code, which is why it checks the button itself. Option 2 leaves the typed field
// and both lists disabled.
void AdditionalDataPage::unitOptionChosen(int option) {
    optUnitSetup[option]->setChecked(true);
    txtDescription[2]->setEnabled(option == 0);
    cboUnitSetup[0]->setEnabled(option == 1);
    cboUnitSetup[1]->setEnabled(option == 1);
}

int AdditionalDataPage::chosenUnitOption() const {
    for (int i = 0; i < 3; ++i)
        if (optUnitSetup[i]->isChecked()) return i;
    return 2;
}

// Trims the fields in place and fills the row only once description and value are both present;
// otherwise it beeps, puts the focus on the empty field and returns False. "Weight", "12" with the
// typed unit "lbs" gives the unit text "lbs" and -1 for both IDs; with unit 73 of type 18 chosen,
// the text is empty and the IDs are 18 and 73.
bool AdditionalDataPage::entryChecked(tMotorAddData& row) {
    for (QLineEdit* field : txtDescription)
        field->setText(QString::fromStdString(trimBlanks(field->text().toStdString())));
    for (int i = 0; i < 2; ++i) {
        if (txtDescription[i]->text().isEmpty()) {
            QApplication::beep();
            txtDescription[i]->setFocus();
            return false;
        }
    }
    // A typed unit left blank counts as no unit. This must happen before the option is read for
    // the row below.
    if (chosenUnitOption() == 0 && txtDescription[2]->text().isEmpty()) unitOptionChosen(2);
    // -1 stands for no unit type and no unit, and at most one of the two unit forms is filled in
    // afterwards.
    row = {txtDescription[0]->text().toStdString(), txtDescription[1]->text().toStdString(), "", -1,
           -1};
    const int option = chosenUnitOption();
    const int unit = cboUnitSetup[1]->currentIndex();
    if (option == 0) row.UnitText = txtDescription[2]->text().toStdString();
    // A unit list showing no entry of its list gives the row no unit.
    if (option == 1 && unit >= 0 && unit < static_cast<int>(addDataUnits_.size())) {
        row.UnitTypeID = addDataUnitType_;
        row.UnitID = gaUnits[addDataUnits_[unit]].ID;
    }
    return true;
}

void AdditionalDataPage::submitAddData() {
    tMotorAddData row;
    if (!entryChecked(row)) return;
    // Row and line are both appended at the end, which keeps their positions equal without a
    // rebuild.
    addData_.push_back(row);
    lstData->addItem(QString::fromStdString(msFctAddDataLine(row, msFctGetUnitText(row.UnitID))));
}

// Serves both steps of a modification: the first call loads the chosen row into the fields, the
// second checks them and stores the row. Whether the cancel button is enabled tells the two apart.
void AdditionalDataPage::modifyAddData() {
    const int at = lstData->currentRow();
    // A list can have a current row that is not selected, so the selection is tested as well.
    if (at < 0 || at >= static_cast<int>(addData_.size()) || !lstData->currentItem() ||
        !lstData->currentItem()->isSelected())
        return;
    if (vseModify[1]->isEnabled()) {
        tMotorAddData row;
        // A failed check leaves the modification running, so the user can complete the fields.
        if (!entryChecked(row)) return;
        addData_[at] = row;
        mSubFillAddDataList();
        setAddDataState(false, true);
        // The rebuilt list has lost its current line; the row count is unchanged, so the same
        // position holds the modified row.
        lstData->setCurrentRow(at);
        return;
    }
    // Disables the list before the fields are filled, so that the current row is still this one
    // when the second call stores it.
    setAddDataState(true, true);
    const tMotorAddData& row = addData_[at];
    txtDescription[0]->setText(QString::fromStdString(row.Data));
    txtDescription[1]->setText(QString::fromStdString(row.Value));
    txtDescription[2]->setText(QString::fromStdString(row.UnitText));
    // A typed text without IDs selects option 0 and two IDs without a text select option 1. Any
    // other combination, including a row with neither, is shown as having no unit.
    if (!row.UnitText.empty() && row.UnitTypeID == -1 && row.UnitID == -1) {
        unitOptionChosen(0);
    } else if (row.UnitText.empty() && row.UnitTypeID != -1 && row.UnitID != -1) {
        unitOptionChosen(1);
        mSubShowAddDataUnit(row.UnitTypeID, row.UnitID);
    } else {
        unitOptionChosen(2);
    }
}

// The row needs no restoring, since addData_ changes only when a modification is stored. The line
// stays chosen, so Modify and Delete remain available.
void AdditionalDataPage::cancelAddData() { setAddDataState(false, true); }

void AdditionalDataPage::deleteAddData() {
    const int at = lstData->currentRow();
    if (at < 0 || at >= static_cast<int>(addData_.size())) return;
    // The rows below move up by one: deleting row 1 of three puts the former row 2 in its place.
    // The list is rebuilt to match, with no line chosen.
    addData_.erase(addData_.begin() + at);
    mSubFillAddDataList();
    setAddDataState(false, false);
}

// Submit and Delete are locked during a modification, and so is the list, because the row to store
// is found by its current line. The first Modify button then carries text 131 instead of 121, and
// the second is enabled only in this state, which modifyAddData relies on.
void AdditionalDataPage::setAddDataState(bool modifying, bool rowChosen) {
    vseSubmit->setEnabled(!modifying);
    vseModify[0]->setText(uiText(modifying ? 131 : 121));
    vseModify[0]->setEnabled(modifying || rowChosen);
    vseModify[1]->setEnabled(modifying);
    vseDelete->setEnabled(!modifying && rowChosen);
    lstData->setEnabled(!modifying);
}

#include "moc_AdditionalDataPage.cpp"
