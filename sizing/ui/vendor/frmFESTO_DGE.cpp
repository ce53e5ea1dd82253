/*
 * Builds a fixed-size dialog in which an actuator is picked from database records, fitted with
 * options and handed over with its application data. The filters lead to refreshChoices, which
 * refills actuators_ and the grid in the same order, so the grid's current row is the index of the
 * chosen record. A new row rebuilds the ordering code, the stroke entry and the option boxes;
 * later changes update the code slots, the inertia or both. Entry boxes keep their last taken text
 * in a property, and a refused entry falls back to it. Okay commits the entries once more before
 * it builds the product key from what the labels show.
 */
#include "sizing/ui/vendor/frmFESTO_DGE.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/ClsMessageSystem.h"
#include "common/EntryCheck.h"
#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/ProgramPictures.h"
#include "platform/ui/QtPlatform.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/ui/frame/RefusedKeys.h"
#include "sizing/ui/vendor/VendorWindowParts.h"

namespace {

constexpr int kNoFestoAddressText = 608;
// The property of an entry box that holds the text it took last.
constexpr const char* kTakenText = "takenText";

// Selected cells of the choices grid with and without the focus: light blue and light yellow.
const QColor kFocusedSelection(192, 192, 255);
const QColor kUnfocusedSelection(255, 255, 192);

// Shares of the grid's width for the number, description and size columns; the others take
// what their texts need.
constexpr double kNumberShare = 0.04;
constexpr double kDescriptionShare = 0.15;
constexpr double kSizeShare = 0.1;

// A picture of the images folder drawn into the size given in twips, stretched to fill it.
QLabel* headerPicture(const char* file, const char* name, int widthTwips, int heightTwips) {
    QPixmap picture(px(widthTwips), px(heightTwips));
    // A new pixmap holds undefined pixels, so it is cleared first. A picture file that cannot be
    // read leaves a transparent picture of the same size, and the header keeps its layout.
    picture.fill(Qt::transparent);
    QSvgRenderer renderer(QString::fromStdString(gsImagesPath + file));
    if (renderer.isValid()) {
        QPainter painter(&picture);
        renderer.render(&painter, QRectF(picture.rect()));
    }
    return pictureLabel(picture, name);
}

QLabel* codeBox(const QString& name) {
    auto* box = new QLabel;
    box->setObjectName(name);
    box->setAlignment(Qt::AlignCenter);
    box->setFrameShape(QFrame::Box);
    QFont font = box->font();
    font.setBold(true);
    box->setFont(font);
    box->setMinimumSize(px(735), px(315));
    return box;
}

QComboBox* optionBox(const char* name) {
    auto* box = new QComboBox;
    box->setObjectName(name);
    box->addItem("None");
    // The enabled state doubles as the mark that the actuator offers this option: showOptionSlots
    // reads it as such.
    box->setEnabled(false);
    return box;
}

// A box for a number of at most `length` characters (0: no limit).
QLineEdit* entryBox(const char* name, const char* text, int length) {
    auto* box = new QLineEdit(text);
    box->setObjectName(name);
    // takeBoxText asks the same RefusedKeys attachment, through endEntry, whether the entry kept
    // to this limit.
    if (length > 0) RefusedKeys::of(*box).holdAtMost(length);
    box->setMinimumWidth(px(1000));
    return box;
}

// A control under its heading, with its unit beside it when it has one.
QWidget* headed(const char* heading, QWidget* control, const char* unit = nullptr,
                QWidget* second = nullptr) {
    auto* cell = new QWidget;
    auto* grid = new QGridLayout(cell);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(heading), 0, 0);
    grid->addWidget(control, 1, 0);
    // Both controls share one grid cell. This works because one of them is hidden at any time:
    // showChosenActuator swaps the stroke box and the stroke list.
    if (second) grid->addWidget(second, 1, 0);
    if (unit) grid->addWidget(new QLabel(unit), 1, 1);
    return cell;
}

}  // namespace

frmFESTO_DGE::frmFESTO_DGE(QWidget* parent) : QDialog(parent) {
    setObjectName("frmFESTO_DGE");
    setWindowTitle(" FESTO DGE Linear Actuators ");
    setWindowIcon(programIcon());
    // setWindowFlags replaces the whole set of flags, so the title bar and the close button have
    // to be asked for again beside the fixed size.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    paintBackground(*this, Qt::white);

    auto* title = new QLabel("DGE Linear Actuators");
    QFont titleFont = title->font();
    titleFont.setPointSizeF(18);
    titleFont.setBold(true);
    title->setFont(titleFont);
    QLabel* sample = sampleFiguresNote();
    auto* rule = new QFrame;
    rule->setObjectName("linHeader");
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Plain);
    rule->setLineWidth(3);
    lblCatalog = new QLabel("Online Catalog");
    lblCatalog->setObjectName("lblCatalog");
    QFont linkFont = lblCatalog->font();
    linkFont.setPointSizeF(9.75);
    linkFont.setUnderline(true);
    lblCatalog->setFont(linkFont);
    lblCatalog->setStyleSheet("color: blue; background: transparent;");
    lblCatalog->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal; eventFilter turns the mouse release on it into the opening of
    // the catalog.
    lblCatalog->installEventFilter(this);
    auto* header = new QGridLayout;
    header->addWidget(headerPicture("ActuatorBelt.svg", "imgHeader", 1935, 495), 0, 0,
                      Qt::AlignLeft | Qt::AlignVCenter);
    header->addWidget(title, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
    header->addWidget(rule, 1, 0, 1, 3);
    header->addWidget(sample, 2, 0, 1, 2);
    header->addWidget(lblCatalog, 2, 2, Qt::AlignRight | Qt::AlignVCenter);
    header->addWidget(headerPicture("ActuatorAxis.svg", "imgActuator", 1335, 960), 0, 3, 3, 1,
                      Qt::AlignRight | Qt::AlignTop);
    header->setColumnStretch(1, 1);

    ActiveBar1 = new QFrame(this);
    ActiveBar1->setObjectName("ActiveBar1");
    paintBackground(*ActiveBar1, kGreyButton);
    auto* bar = new QHBoxLayout(ActiveBar1);
    bar->setContentsMargins(px(45), px(30), px(45), px(30));
    for (const char* key : {"Okay", "Cancel"}) {
        auto* action = new QAction(key, this);
        action->setObjectName(key);
        auto* button = new QToolButton;
        button->setAutoRaise(true);
        button->setDefaultAction(action);
        bar->addWidget(button);
        // key is a plain character pointer, so it becomes a QString to compare the texts and not
        // the addresses.
        if (QString(key) == "Okay")
            connect(action, &QAction::triggered, this, &frmFESTO_DGE::transferActuator);
        else
            connect(action, &QAction::triggered, this, &QDialog::reject);
    }
    bar->addStretch();

    // Ordering data: module and design, size, stroke, drive function, five option aSlots.
    auto* fraOrderingData = new QGroupBox(" Ordering Data ");
    auto* code = new QHBoxLayout(fraOrderingData);
    // The label index is not the place on screen: txtStroke is laid out between labels 2 and 3, so
    // label 3, the drive function, stands fifth. Labels 4 to 8 are the option slots.
    for (int i = 0; i < 9; ++i) {
        lblData[static_cast<std::size_t>(i)] = codeBox(QString("lblData_%1").arg(i));
    }
    // Mirrors the stroke from whichever stroke control is in use; transferActuator takes the
    // stroke from here, so both controls have to write to it.
    txtStroke = new QLineEdit("500");
    txtStroke->setObjectName("txtStroke");
    txtStroke->setReadOnly(true);
    txtStroke->setAlignment(Qt::AlignCenter);
    txtStroke->setMinimumSize(px(735), px(315));
    txtStroke->setMaximumWidth(px(1000));
    // These texts stand until showChosenActuator finds its first record, and stay when the
    // database yields none.
    lblData[0]->setText("193742");
    lblData[1]->setText("DGE");
    lblData[2]->setText("25");
    for (int i = 0; i < 3; ++i) code->addWidget(lblData[static_cast<std::size_t>(i)]);
    code->addWidget(txtStroke);
    for (int i = 3; i < 9; ++i) code->addWidget(lblData[static_cast<std::size_t>(i)]);
    // An option slot appears once showOptionSlots has a text for it.
    for (int i = 4; i < 9; ++i) lblData[static_cast<std::size_t>(i)]->hide();

    // Selection parameters and choices.
    auto* fraSelection = new QGroupBox(" Selection Parameters ");
    auto* selection = new QVBoxLayout(fraSelection);
    selection->addWidget(new QLabel("Drive Type"));
    const char* drives[] = {"Belt", "Ball Screw", "All"};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(drives[i]);
        option->setObjectName(QString("optDrive_%1").arg(i));
        optDrive[static_cast<std::size_t>(i)] = option;
        selection->addWidget(option);
        // clicked comes from the user alone; toggled would also fire for the button that loses its
        // mark and for the setChecked below, before the choices grid exists.
        connect(option, &QRadioButton::clicked, this, [this, i] { chooseDrive(i); });
    }
    optDrive[2]->setChecked(true);
    cboSize = new QComboBox;
    cboSize->setObjectName("cboSize");
    cboStroke = new QComboBox;
    cboStroke->setObjectName("cboStroke");
    selection->addWidget(new QLabel("Size"));
    selection->addWidget(cboSize);
    selection->addWidget(new QLabel("Stroke"));
    selection->addWidget(cboStroke);
    selection->addStretch();
    // activated reports the user's choice and not changes made by the program, so filling the
    // lists in fillFilterLists does not query the database again.
    connect(cboSize, &QComboBox::activated, this, &frmFESTO_DGE::chooseSize);
    connect(cboStroke, &QComboBox::activated, this, &frmFESTO_DGE::chooseStroke);

    fraChoices = new QGroupBox(" Choices: 0");
    fraChoices->setObjectName("fraChoices");
    vsfChoices = new QTableWidget(0, 6);
    vsfChoices->setObjectName("vsfChoices");
    vsfChoices->setHorizontalHeaderLabels(
        {"#", "Description", "Module No.", "Design", "Size", "Stroke"});
    vsfChoices->verticalHeader()->hide();
    // Rows of the designed 270 twips, or what the font needs.
    vsfChoices->verticalHeader()->setDefaultSectionSize(
        std::max(px(270), vsfChoices->fontMetrics().height() + 6));
    vsfChoices->setSelectionBehavior(QAbstractItemView::SelectRows);
    vsfChoices->setSelectionMode(QAbstractItemView::SingleSelection);
    vsfChoices->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vsfChoices->horizontalHeader()->setStretchLastSection(true);
    vsfChoices->setMinimumSize(px(9120), px(2700));
    vsfChoices->installEventFilter(this);
    showChoicesFocus(false);
    auto* choices = new QVBoxLayout(fraChoices);
    choices->addWidget(vsfChoices);
    connect(vsfChoices, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int previous, int) {
                // Moving along the columns of one row keeps the actuator, and refreshChoices moves
                // the current cell while the grid is being refilled. Neither may get through,
                // since showChosenActuator resets the options to their first entries.
                if (row != previous && !refilling_) showChosenActuator();
            });

    // Options, on screen in this order; the ordering code takes the guide first.
    auto* fraOptions = new QGroupBox(" Options ");
    auto* options = new QHBoxLayout(fraOptions);
    cboDriveHead = optionBox("cboDriveHead");
    cboGuide = optionBox("cboGuide");
    cboDriveShaftLeft = optionBox("cboDriveShaftLeft");
    cboDriveShaftRight = optionBox("cboDriveShaftRight");
    cboSlide = optionBox("cboSlide");
    cboAddSlide = optionBox("cboAddSlide");
    chkAddDriveHead = new QCheckBox("ZWK");
    chkAddDriveHead->setObjectName("chkAddDriveHead");
    chkAddDriveHead->setEnabled(false);
    options->addWidget(headed("Drive Head", cboDriveHead));
    options->addWidget(headed("Drive Shaft on Left", cboDriveShaftLeft));
    options->addWidget(headed("Drive Shaft on Right", cboDriveShaftRight));
    options->addWidget(headed("Guide", cboGuide));
    options->addWidget(headed("Slide", cboSlide));
    options->addWidget(headed("Add. Drive Head", chkAddDriveHead));
    options->addWidget(headed("Additional Slide", cboAddSlide));
    // These four options enter the ordering code only; actuatorInertia does not read them, so the
    // inertia stays as it is.
    for (QComboBox* box : {cboDriveHead, cboGuide, cboDriveShaftLeft, cboDriveShaftRight}) {
        connect(box, &QComboBox::activated, this, &frmFESTO_DGE::showOptionSlots);
    }
    // The slides, like the additional drive head below, are arguments of the inertia calculation
    // as well as parts of the code, so both are brought up to date.
    for (QComboBox* box : {cboSlide, cboAddSlide}) {
        connect(box, &QComboBox::activated, this, [this] {
            showOptionSlots();
            recalculateInertia();
        });
    }
    connect(chkAddDriveHead, &QCheckBox::clicked, this, [this] {
        showOptionSlots();
        recalculateInertia();
    });

    // Application data.
    auto* fraApplication = new QGroupBox(" Application Data");
    auto* application = new QHBoxLayout(fraApplication);
    txtStrokeInput = entryBox("txtStrokeInput", "0", 4);
    cboStrokeInput = new QComboBox;
    cboStrokeInput->setObjectName("cboStrokeInput");
    cboStrokeInput->hide();
    txtLoadInput = entryBox("txtLoadInput", "0", 4);
    // The dash stays until recalculateInertia first runs with a chosen actuator.
    txtInertia = entryBox("txtInertia", "-", 0);
    // A result of the chosen actuator, its options, stroke and load: the record takes the
    // actuator's own share from the same coefficients, so a typed figure would be one that
    // nothing uses.
    txtInertia->setReadOnly(true);
    txtThrustForce = entryBox("txtThrustForce", "0", 4);
    txtAngle = entryBox("txtAngle", "0", 4);
    application->addWidget(headed("Stroke Length", txtStrokeInput, "mm", cboStrokeInput));
    application->addWidget(headed("Applied Load", txtLoadInput, "kg"));
    application->addWidget(headed("Calculated Inertia", txtInertia, "kg-cm^2"));
    application->addWidget(headed("Thrust Force", txtThrustForce, "kg"));
    application->addWidget(headed("Application Angle", txtAngle, "deg."));
    // textChanged also fires for setText, so the stroke limited by commitStroke reaches txtStroke
    // by this path, as does each keystroke before it is checked.
    connect(txtStrokeInput, &QLineEdit::textChanged, this,
            [this](const QString& text) { txtStroke->setText(text); });
    // The commit comes first, so the inertia is worked out from the limited stroke and not from
    // the typed one.
    connect(txtStrokeInput, &QLineEdit::editingFinished, this, [this] {
        commitStroke();
        recalculateInertia();
    });
    // The list holds only strokes of the actuator, so the choice needs no check or limit and goes
    // straight to txtStroke.
    connect(cboStrokeInput, &QComboBox::activated, this, [this] {
        txtStroke->setText(cboStrokeInput->currentText());
        recalculateInertia();
    });
    connect(txtLoadInput, &QLineEdit::editingFinished, this, [this] {
        commitNumber(txtLoadInput, false);
        recalculateInertia();
    });
    // Thrust force and angle are no part of the inertia, so these two boxes are checked without a
    // recalculation.
    connect(txtThrustForce, &QLineEdit::editingFinished, this,
            [this] { commitNumber(txtThrustForce, false); });
    connect(txtAngle, &QLineEdit::editingFinished, this, [this] { commitNumber(txtAngle, true); });
    for (QLineEdit* box : {txtStrokeInput, txtLoadInput, txtThrustForce, txtAngle}) {
        selectWholeTextOnFocus(*box);
        // The starting text counts as taken, so that a refused first entry has something to return
        // to.
        box->setProperty(kTakenText, box->text());
        // Enter leaves the checked value wholly selected, ready to be typed over; leaving the
        // box selects nothing.
        connect(box, &QLineEdit::editingFinished, this, [box] {
            // Slots run in the order they were connected, so this one follows the commits above.
            // Selecting before them would be lost, because their setText drops the selection.
            if (box->hasFocus()) box->selectAll();
        });
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(ActiveBar1);
    layout->addWidget(fraOrderingData);
    auto* middle = new QHBoxLayout;
    middle->addWidget(fraSelection);
    middle->addWidget(fraChoices, 1);
    layout->addLayout(middle, 1);
    layout->addWidget(fraOptions);
    layout->addWidget(fraApplication);
    openAtMinimumSize(*this, 11640, 8340);

    // The database has to be open before refreshChoices reads from it. Path and file name are
    // joined without a separator, so gsAppPath must end with one.
    database_.mbFctOpenFestoDatabase(gsAppPath + "FESTO_DGE.mdb");
    // Every opening starts unfiltered on the first row; the lists are filled once.
    refreshChoices();
    // The filter lists are drawn from actuators_, which holds the unfiltered records only at this
    // point. Filled after a filter was set, they would offer just the sizes and strokes that the
    // filter left over.
    fillFilterLists();
}

frmFESTO_DGE::~frmFESTO_DGE() = default;

void frmFESTO_DGE::chooseDrive(int index) {
    // The index follows the order of the drive buttons in the constructor: 0 belt, 1 ball screw, 2
    // all.
    filters_.drive = index == 0   ? ActuatorDrive::Belt
                     : index == 1 ? ActuatorDrive::BallScrew
                                  : ActuatorDrive::All;
    refreshChoices();
}

void frmFESTO_DGE::chooseSize() {
    // Entry 0 is "All" and -1 means that nothing is selected; both give an empty text, which
    // stands for no filter.
    filters_.size = cboSize->currentIndex() <= 0 ? "" : cboSize->currentText().toStdString();
    refreshChoices();
}

void frmFESTO_DGE::chooseStroke() {
    // Besides narrowing the records, this filter is passed to strokeEntryFor when the chosen
    // actuator's stroke is shown.
    filters_.stroke = cboStroke->currentIndex() <= 0 ? "" : cboStroke->currentText().toStdString();
    refreshChoices();
}

// Takes the grid's current row as the index into actuators_. Without a match the grid still shows
// blank rows with row 0 current, so the check against the size of the list is what yields null
// then. The pointer leads into actuators_ and must not be kept across refreshChoices, which
// refills that list.
const tActuatorData* frmFESTO_DGE::chosenActuator() const {
    const int row = vsfChoices->currentRow();
    if (row < 0 || row >= static_cast<int>(actuators_.size())) return nullptr;
    return &actuators_[static_cast<std::size_t>(row)];
}

void frmFESTO_DGE::refreshChoices() {
    // Holds back the row-change slot until the grid and actuators_ agree again.
    refilling_ = true;
    database_.mbFctLoadMatchingActuators(filters_, actuators_);
    vsfChoices->clearContents();
    // Without a match the grid shows 19 blank rows instead of an empty area; they have no records
    // behind them.
    vsfChoices->setRowCount(actuators_.empty() ? 19 : static_cast<int>(actuators_.size()));
    for (int i = 0; i < static_cast<int>(actuators_.size()); ++i) {
        const tActuatorData& record = actuators_[static_cast<std::size_t>(i)];
        const QString cells[] = {QString::number(i + 1),
                                 QString::fromStdString(record.sDescription),
                                 QString::fromStdString(record.sModuleNo),
                                 QString::fromStdString(record.sDesign),
                                 QString::fromStdString(record.sSize),
                                 QString::fromStdString(record.sStroke)};
        for (int column = 0; column < 6; ++column) {
            // The table takes ownership of the items, and clearContents above deletes those of the
            // previous filling.
            vsfChoices->setItem(i, column, new QTableWidgetItem(cells[column]));
        }
    }
    sizeChoiceColumns();
    vsfChoices->setCurrentCell(0, 0);
    vsfChoices->scrollToTop();
    refilling_ = false;
    fraChoices->setTitle(QString(" Choices: %1").arg(actuators_.size()));
    // Called directly because the row signal cannot be relied on here: it is held back during the
    // refill, and row 0 may have been current before, now with another record behind it.
    showChosenActuator();
}

void frmFESTO_DGE::fillFilterLists() {
    cboSize->clear();
    // "All" has to be the first entry, since chooseSize and chooseStroke take index 0 as no
    // filter.
    cboSize->addItem("All");
    for (const std::string& size : sizeFilterList(actuators_))
        cboSize->addItem(QString::fromStdString(size));
    cboStroke->clear();
    cboStroke->addItem("All");
    for (const std::string& stroke : strokeFilterList(actuators_))
        cboStroke->addItem(QString::fromStdString(stroke));
}

// Rebuilds everything that depends on the chosen record: code labels, stroke control, option
// boxes, slots and inertia. Options picked for the previous actuator are dropped, even where the
// new one offers the same.
void frmFESTO_DGE::showChosenActuator() {
    const tActuatorData* actuator = chosenActuator();
    if (!actuator) return;  // nothing matches: the previous actuator stays shown
    lblData[0]->setText(QString::fromStdString(actuator->sModuleNo));
    lblData[1]->setText(QString::fromStdString(actuator->sDesign));
    lblData[2]->setText(QString::fromStdString(actuator->sSize));

    // The record's stroke text decides the control: a range is typed into the box, a list is
    // picked from the combo box.
    const ActuatorStrokeEntry stroke = strokeEntryFor(actuator->sStroke, filters_.stroke);
    switch (stroke.kind) {
        case ActuatorStrokeEntry::Kind::Range:
            cboStrokeInput->hide();
            txtStrokeInput->show();
            break;
        case ActuatorStrokeEntry::Kind::List:
            txtStrokeInput->hide();
            cboStrokeInput->clear();
            for (const std::string& item : stroke.aList)
                cboStrokeInput->addItem(QString::fromStdString(item));
            cboStrokeInput->setCurrentIndex(static_cast<int>(stroke.nSelected));
            cboStrokeInput->show();
            break;
        // Neither control is switched, so the one used for the previous actuator stays in place;
        // the texts below are still replaced.
        case ActuatorStrokeEntry::Kind::Empty:
            break;
    }
    txtStroke->setText(QString::fromStdString(stroke.sStroke));
    // Written in list mode too, although the box is hidden then; actuatorInertia therefore has to
    // ask which control is in use and cannot simply read this one.
    txtStrokeInput->setText(QString::fromStdString(stroke.sStroke));
    // A refused entry brings back the stroke the actuator was shown with.
    txtStrokeInput->setProperty(kTakenText, txtStrokeInput->text());

    // Options depend on the actuator's group and size only, so two records that differ just in
    // stroke offer the same ones.
    const auto list = [&](ActuatorOptionGroup group) {
        return database_.mnFctGetOptionList(actuator->sGroup, actuator->sSize, group);
    };
    const auto function = list(ActuatorOptionGroup::DriveFunction);
    // The drive function has no box to choose from: the first entry is taken, shown in label 3 and
    // later put into the product key.
    driveFunction_ = function.empty() ? "" : function.front();
    lblData[3]->setText(QString::fromStdString(driveFunction_));
    const struct {
        QComboBox* box;
        ActuatorOptionGroup group;
    } boxes[] = {{cboDriveHead, ActuatorOptionGroup::DriveHead},
                 {cboGuide, ActuatorOptionGroup::Guide},
                 {cboDriveShaftLeft, ActuatorOptionGroup::DriveShaftOnLeft},
                 {cboDriveShaftRight, ActuatorOptionGroup::DriveShaftOnRight},
                 {cboSlide, ActuatorOptionGroup::Slide},
                 {cboAddSlide, ActuatorOptionGroup::AdditionalSlide}};
    // An option without entries shows "None" in a disabled box. Otherwise the box is enabled, and
    // the first item added after clear becomes the current one.
    for (const auto& entry : boxes) {
        const auto items = list(entry.group);
        entry.box->clear();
        if (items.empty()) {
            entry.box->addItem("None");
            entry.box->setEnabled(false);
        } else {
            for (const std::string& item : items) entry.box->addItem(QString::fromStdString(item));
            entry.box->setEnabled(true);
        }
    }
    // The tick is removed as well as the box disabled, because actuatorInertia reads the tick
    // without asking whether the option is offered.
    chkAddDriveHead->setChecked(false);
    chkAddDriveHead->setEnabled(!list(ActuatorOptionGroup::AddDriveHead).empty());
    // Filling the boxes by program raises no activated signal, so slots and inertia are updated by
    // hand, and only after all the boxes are set, since both read them.
    showOptionSlots();
    recalculateInertia();
}

// Collects for each option whether it is offered and what is chosen, lets optionSlots turn that
// into code texts and writes them to the slot labels. transferActuator reads the labels back, so
// this has to run after each change of an option.
void frmFESTO_DGE::showOptionSlots() {
    ActuatorOptionChoices choices;
    const auto chosen = [](QComboBox* box, bool& offered, std::string& option) {
        offered = box->isEnabled();
        option = box->currentText().toStdString();
    };
    chosen(cboDriveHead, choices.bDriveHead, choices.sDriveHead);
    chosen(cboGuide, choices.bGuide, choices.sGuide);
    chosen(cboDriveShaftLeft, choices.bDriveShaftLeft, choices.sDriveShaftLeft);
    chosen(cboDriveShaftRight, choices.bDriveShaftRight, choices.sDriveShaftRight);
    chosen(cboSlide, choices.bSlide, choices.sSlide);
    chosen(cboAddSlide, choices.bAddSlide, choices.sAddSlide);
    choices.bAddDriveHead = chkAddDriveHead->isEnabled();
    choices.bAddDriveHeadTicked = chkAddDriveHead->isChecked();
    const auto aSlots = optionSlots(choices);
    for (int i = 0; i < kOptionSlotCount; ++i) {
        QLabel* box = lblData[static_cast<std::size_t>(kFirstOptionSlot + i)];
        // The text is written even when it is empty and the label gets hidden; otherwise a former
        // option would linger in the hidden label and end up in the product key.
        box->setText(QString::fromStdString(aSlots[static_cast<std::size_t>(i)]));
        box->setVisible(!aSlots[static_cast<std::size_t>(i)].empty());
    }
}

// Shows the inertia including the applied load. Without a chosen actuator the box keeps its former
// figure.
void frmFESTO_DGE::recalculateInertia() {
    const tActuatorData* actuator = chosenActuator();
    if (!actuator) return;
    const double dLoad = mnFctLocaleVal(txtLoadInput->text().toStdString());
    txtInertia->setText(
        QString::fromStdString(msFctFormatValue(actuatorInertia(*actuator, dLoad))));
}

// Works out the inertia from the options and stroke now on screen and from the load passed in. The
// load is a parameter because the display wants it included, while transferActuator passes 0.
double frmFESTO_DGE::actuatorInertia(const tActuatorData& actuator, double dLoadKg) {
    // isVisibleTo tells whether the list would show once the dialog does. isVisible would be false
    // during the constructor, where the first inertia is worked out, and the list would be passed
    // over.
    const QString strokeText =
        cboStrokeInput->isVisibleTo(this) ? cboStrokeInput->currentText() : txtStrokeInput->text();
    // The stroke is entered in millimetres and used in metres: 500 becomes 0.5.
    const double dStroke = mnFctLocaleVal(strokeText.toStdString()) / 1000;
    const tActuatorInertia coefficients = database_.mSubReadInertiaCoefficients(actuator);
    return mdFctActuatorInertia(
        actuator.sGroup, coefficients, cboSlide->currentText().toStdString(),
        cboAddSlide->currentText().toStdString(), chkAddDriveHead->isChecked(), dStroke, dLoadKg);
}

// Judges the text of a box and returns true when it may be used; otherwise the last taken text is
// put back. While one judgement runs, a second one, such as from an editingFinished raised in the
// middle of it, returns false at once and leaves the box untouched. The rollback clears the mark
// on every way out.
bool frmFESTO_DGE::takeBoxText(QLineEdit* box) {
    if (judging_) return false;
    const QScopedValueRollback<bool> judging(judging_, true);
    // Needed for the call only: the callers read the number from the box text again.
    double value = 0;
    // An entry holding a refused key or more characters than the box holds is refused whole,
    // as a text that is no number is.
    if (RefusedKeys::of(*box).endEntry() &&
        mbFctTakeEntry(box->text().toStdString(), false, 1, value))
        return true;
    // setText does not raise editingFinished, so putting the old text back starts no new check.
    box->setText(box->property(kTakenText).toString());
    return false;
}

// Checks the typed stroke and limits it to what the actuator allows. True also means that there
// was nothing to check, with no actuator chosen or the stroke list in use, so that
// transferActuator can go on; false means the entry was not taken.
bool frmFESTO_DGE::commitStroke() {
    const tActuatorData* actuator = chosenActuator();
    if (!actuator || !txtStrokeInput->isVisibleTo(this)) return true;
    if (!takeBoxText(txtStrokeInput)) return false;
    txtStrokeInput->setText(
        QString::number(mnFctLimitStroke(txtStrokeInput->text().toStdString(), actuator->sStroke)));
    // The limited text becomes the taken one, so a later refusal returns to a stroke within the
    // actuator's limits.
    txtStrokeInput->setProperty(kTakenText, txtStrokeInput->text());
    return true;
}

// Checks a load, force or angle and writes it back corrected and formatted. The flag picks the
// angle check; load and thrust force share the other one. A refused entry returns false with the
// old text restored.
bool frmFESTO_DGE::commitNumber(QLineEdit* box, bool angle) {
    if (!takeBoxText(box)) return false;
    const double dValue = mnFctLocaleVal(box->text().toStdString());
    box->setText(QString::fromStdString(
        msFctFormatValue(angle ? mdFctCheckAngle(dValue) : mdFctCheckLoad(dValue))));
    box->setProperty(kTakenText, box->text());
    return true;
}

// Runs the dialog and returns the load handed over. Whether it was accepted is not asked:
// handedOverLoad_ is assigned in transferActuator, which Cancel does not run.
std::optional<double> frmFESTO_DGE::select(QWidget* parent) {
    frmFESTO_DGE dialog(parent);
    platform::runModalDialog(dialog);
    return dialog.handedOverLoad();
}

// Hands the chosen actuator over and closes the dialog. Without a chosen actuator it closes as
// well, but nothing is transferred, even though the labels may still show an earlier one.
void frmFESTO_DGE::transferActuator() {
    const tActuatorData* actuator = chosenActuator();
    if (actuator) {
        // What is being typed counts as entered: limited and checked before it is handed on; a
        // refused entry keeps the dialog open on what the boxes show again.
        if (!commitStroke() || !commitNumber(txtLoadInput, false) ||
            !commitNumber(txtThrustForce, false) || !commitNumber(txtAngle, true))
            return;
        // The commits above may have changed stroke and load, and called directly they do not
        // recalculate, so the shown inertia is brought up to date here.
        recalculateInertia();
        std::array<std::string, kOptionSlotCount> aSlots;
        // The slots are taken from the labels, hidden ones included; an unused slot gives an empty
        // text.
        for (int i = 0; i < kOptionSlotCount; ++i) {
            aSlots[static_cast<std::size_t>(i)] =
                lblData[static_cast<std::size_t>(kFirstOptionSlot + i)]->text().toStdString();
        }
        ActuatorApplication application;
        application.sProductKey =
            actuatorProductKey(lblData[0]->text().toStdString(), lblData[1]->text().toStdString(),
                               lblData[2]->text().toStdString(), txtStroke->text().toStdString(),
                               driveFunction_, aSlots);
        // The box shows the inertia with the applied load; the load goes to the axis, and the
        // chain reflects it through the lead, so the record holds the actuator's own inertia.
        application.dInertia = actuatorInertia(*actuator, 0);
        // Read from txtStroke because it holds the stroke whether it was typed or picked. It stays
        // in millimetres here, unlike in actuatorInertia.
        application.dStroke = mnFctLocaleVal(txtStroke->text().toStdString());
        application.dThrustForce = mnFctLocaleVal(txtThrustForce->text().toStdString());
        application.dAngle = mnFctLocaleVal(txtAngle->text().toStdString());
        handedOverLoad_ = mSubTransferActuator(*actuator, application,
                                               mnFctLocaleVal(txtLoadInput->text().toStdString()));
    }
    accept();
}

void frmFESTO_DGE::sizeChoiceColumns() {
    // Fitting to the texts comes first, as the loop below only widens columns and never narrows
    // them.
    vsfChoices->resizeColumnsToContents();
    // The designed shares are the least a column gets; a longer text widens it.
    const int width = std::max(vsfChoices->width(), vsfChoices->minimumWidth());
    // The columns not named here keep the width of their texts, except the last, which stretches
    // over the rest of the grid.
    const struct {
        int column;
        double share;
    } shares[] = {{0, kNumberShare}, {1, kDescriptionShare}, {4, kSizeShare}};
    for (const auto& entry : shares) {
        // At a grid width of 600 pixels the least widths are 24, 90 and 60. A description that
        // needs 130 keeps its 130, while a number column fitted to 15 is widened to 24.
        const int least = static_cast<int>(std::lround(width * entry.share));
        if (vsfChoices->columnWidth(entry.column) < least)
            vsfChoices->setColumnWidth(entry.column, least);
    }
}

void frmFESTO_DGE::showChoicesFocus(bool bFocused) {
    QPalette palette = vsfChoices->palette();
    // Both groups are set, so the colour depends on the grid's own focus and not on whether the
    // window is active. Black text stays readable on the light colours, where a system's white
    // highlight text would not.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight,
                         bFocused ? kFocusedSelection : kUnfocusedSelection);
        palette.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    vsfChoices->setPalette(palette);
}

void frmFESTO_DGE::openOnlineCatalog() {
    openMakerCatalog(gsFestoCatalogAddress, kNoFestoAddressText);
}

// Serves the two watched widgets: a mouse release on the catalog label opens the catalog and is
// consumed, while focus changes of the grid only recolour its selection.
bool frmFESTO_DGE::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblCatalog && event->type() == QEvent::MouseButtonRelease) {
        openOnlineCatalog();
        return true;
    }
    // The focus events are passed on to the base class and not consumed, so the grid still handles
    // them itself.
    if (watched == vsfChoices && event->type() == QEvent::FocusIn) showChoicesFocus(true);
    if (watched == vsfChoices && event->type() == QEvent::FocusOut) showChoicesFocus(false);
    return QDialog::eventFilter(watched, event);
}

#include "moc_frmFESTO_DGE.cpp"
