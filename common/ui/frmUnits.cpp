#include "common/ui/frmUnits.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>

#include "common/HelpPage.h"
#include "common/basEnvironment.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/ProgramPictures.h"
#include "common/ui/UnitCombo.h"
#include "platform/Seams.h"
#include "platform/ui/WindowPlacement.h"

namespace {

// The unit types of the quantities: the three rotary ones, then the eight of each unit system.
constexpr std::array<int, 3> kRotaryTypes{2, 5, 8};
constexpr std::array<int, 8> kSystemTypes{3, 6, 9, 10, 11, 12, 13, 17};
constexpr int kLogoSize = 64;

// The numbers of the dialog's texts in the running program's string table; the two programs
// keep the same wording under different numbers, and the catalog program calls the first unit
// system "US Standard".
struct DialogTexts {
    int caption;
    int selectedUnit;
    int help;
    int english;
    int metric;
    std::array<int, 3> rotary;
    std::array<int, 8> system;
    std::array<int, 3> buttons;  // Okay, Cancel, Default
};
constexpr DialogTexts kSizingTexts{
    57, 56, 245, 54, 55, {43, 45, 47}, {44, 46, 48, 49, 50, 51, 52, 53}, {19, 20, 42}};
constexpr DialogTexts kCatalogTexts{
    74, 76, 19, 72, 73, {77, 78, 80}, {84, 79, 85, 81, 67, 82, 83, 66}, {6, 16, 75}};

const DialogTexts& textsOf(Program program) {
    return program == Program::Catalog ? kCatalogTexts : kSizingTexts;
}

QComboBox* newCombo(QWidget* parent, const QString& name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(false);
    combo->setMinimumWidth(px(1800));
    return combo;
}

QLabel* newLabel(QWidget* parent, const QString& name, int number) {
    auto* label = new QLabel(uiText(number), parent);
    label->setObjectName(name);
    return label;
}

// One page of system units: a form of label and combo per quantity.
QWidget* systemPage(std::array<QComboBox*, 8>& combos, const char* comboName, const char* labelName,
                    const std::array<int, 8>& labelTexts) {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    for (std::size_t k = 0; k < kSystemTypes.size(); ++k) {
        const QString suffix = QStringLiteral("_%1").arg(k);
        combos[k] = newCombo(page, QString::fromLatin1(comboName) + suffix);
        form->addRow(newLabel(page, QString::fromLatin1(labelName) + suffix, labelTexts[k]),
                     combos[k]);
    }
    return page;
}

}  // namespace

frmUnits::frmUnits(Program program, std::function<void()> unitSystemChanged, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      program_(program),
      unitSystemChanged_(std::move(unitSystemChanged)) {
    const DialogTexts& texts = textsOf(program_);
    setObjectName("frmUnits");
    setWindowTitle(uiText(texts.caption));
    setWindowIcon(programIcon());

    auto* unitsArea = new QVBoxLayout;
    auto* systemRow = new QFormLayout;
    cboUnit = newCombo(this, "cboUnit");
    systemRow->addRow(newLabel(this, "lblSelectedUnit", texts.selectedUnit), cboUnit);
    for (std::size_t k = 0; k < kRotaryTypes.size(); ++k) {
        const QString suffix = QStringLiteral("_%1").arg(k);
        cboGeneralUnits[k] = newCombo(this, "cboGeneralUnits" + suffix);
        systemRow->addRow(newLabel(this, "lblGeneralUnits" + suffix, texts.rotary[k]),
                          cboGeneralUnits[k]);
    }
    unitsArea->addLayout(systemRow);
    tabMain = new QTabWidget(this);
    tabMain->setObjectName("tabMain");
    tabMain->addTab(systemPage(cboUSUnits, "cboUSUnits", "lblUSLabel", texts.system),
                    "&" + uiText(texts.english));
    tabMain->addTab(systemPage(cboMetricUnits, "cboMetricUnits", "lblMetricLabel", texts.system),
                    "&" + uiText(texts.metric));
    unitsArea->addWidget(tabMain);

    auto* picSideBar = new QWidget(this);
    picSideBar->setObjectName("picSideBar");
    auto* side = new QVBoxLayout(picSideBar);
    auto* imgLogo = new QLabel(picSideBar);
    imgLogo->setObjectName("imgLogo");
    imgLogo->setPixmap(programLogo(kLogoSize));
    imgLogo->setAlignment(Qt::AlignCenter);
    side->addWidget(imgLogo);
    auto* lblHelp = newLabel(picSideBar, "lblHelp", texts.help);
    lblHelp->setAlignment(Qt::AlignCenter);
    lblHelp->setWordWrap(true);
    side->addWidget(lblHelp);
    side->addStretch();
    for (std::size_t i = 0; i < cmdCommand.size(); ++i) {
        cmdCommand[i] = new QPushButton(uiText(texts.buttons[i]), picSideBar);
        cmdCommand[i]->setObjectName(QStringLiteral("cmdCommand_%1").arg(i));
        cmdCommand[i]->setAutoDefault(false);
        side->addWidget(cmdCommand[i]);
        connect(cmdCommand[i], &QPushButton::clicked, this,
                [this, i] { cmdCommand_Click(static_cast<int>(i)); });
    }

    auto* whole = new QHBoxLayout(this);
    whole->addLayout(unitsArea, 1);
    whole->addWidget(picSideBar);
    whole->setSizeConstraint(QLayout::SetFixedSize);

    // Picking a system turns the tab to its page; nothing else changes before Okay.
    connect(cboUnit, &QComboBox::activated, this, [this] { showSelectedSystemPage(); });

    if (mbFctUseGreyScheme()) {
        paintBackground(*this, kGreyWindow);
        paintBackground(*picSideBar, kGreyWindow);
        for (QPushButton* button : cmdCommand) paintBackground(*button, kGreyButton);
    }
    tabMain->setCurrentIndex(gnUnitSystem == 0 ? 0 : 1);
}

void frmUnits::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform::centreOnScreen(*this);
    if (firstActivation_) {
        platform::setMousePointer(platform::kPointerHourglass);
        platform::doEvents();
        mSubFillUnitCombos();
        firstActivation_ = false;
    }
    platform::setMousePointer(platform::kPointerDefault);
}

void frmUnits::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        showHelpPage("UnitsSetup");
        return;
    }
    QDialog::keyPressEvent(event);  // Escape rejects: the same as Cancel
}

void frmUnits::mSubFillUnitCombos() {
    cboUnit->clear();
    const DialogTexts& texts = textsOf(program_);
    cboUnit->addItem(uiText(texts.english));
    cboUnit->addItem(uiText(texts.metric));
    cboUnit->setCurrentIndex(gnUnitSystem == 0 ? 0 : 1);
    fillUnitCombos(false);
}

void frmUnits::mSubResetUnitCombos() { fillUnitCombos(true); }

// Fills each unit combo from the unit list; the stored choice itself goes in, so a default
// (-1) or a position past its list is resolved into the default unit's position already here.
void frmUnits::fillUnitCombos(bool bDefaults) {
    for (std::size_t k = 0; k < kRotaryTypes.size(); ++k) {
        int reset = -1;
        mbFctFillUnitCombo(*cboGeneralUnits[k], kRotaryTypes[k], "NA",
                           bDefaults ? reset : gaRotaryUnits[k]);
    }
    for (std::size_t k = 0; k < kSystemTypes.size(); ++k) {
        int resetEnglish = -1;
        int resetMetric = -1;
        mbFctFillUnitCombo(*cboUSUnits[k], kSystemTypes[k], "EE",
                           bDefaults ? resetEnglish : gaEEUnits[k]);
        mbFctFillUnitCombo(*cboMetricUnits[k], kSystemTypes[k], "M",
                           bDefaults ? resetMetric : gaMetricUnits[k]);
    }
}

void frmUnits::showSelectedSystemPage() {
    if (firstActivation_) return;
    tabMain->setCurrentIndex(cboUnit->currentIndex() == 1 ? 1 : 0);
}

void frmUnits::mSubStoreUnitSettings() {
    gnUnitSystem = cboUnit->currentIndex() == 1 ? 1 : 0;
    for (std::size_t k = 0; k < kRotaryTypes.size(); ++k)
        gaRotaryUnits[k] = cboGeneralUnits[k]->currentIndex();
    for (std::size_t k = 0; k < kSystemTypes.size(); ++k) {
        gaEEUnits[k] = cboUSUnits[k]->currentIndex();
        gaMetricUnits[k] = cboMetricUnits[k]->currentIndex();
    }
}

void frmUnits::cmdCommand_Click(int index) {
    switch (index) {
        case 0: {
            const int previousSystem = gnUnitSystem;
            mSubStoreUnitSettings();
            if (!mbFctLoadParameterSetup()) {
                // The reader has shown why; without a parameter catalogue nothing can go on.
                platform::endProgramAtOnce(1);
                return;
            }
            if (program_ == Program::Sizing && gnUnitSystem != previousSystem && unitSystemChanged_)
                unitSystemChanged_();
            accept();
            return;
        }
        case 1:
            reject();
            return;
        case 2:
            mSubResetUnitCombos();
            return;
        default:
            return;
    }
}

#include "moc_frmUnits.cpp"
