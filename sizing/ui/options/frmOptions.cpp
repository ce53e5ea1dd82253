#include "sizing/ui/options/frmOptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "common/EntryCheck.h"
#include "common/basGlobalFunctions.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/ProgramPictures.h"
#include "platform/ui/QtPlatform.h"
#include "platform/ui/WindowPlacement.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/foundation/basOptions.h"
#include "sizing/foundation/basVBHTML.h"
#include "sizing/ui/frame/AxisNotifier.h"
#include "sizing/ui/frame/RefusedKeys.h"
#include "sizing/ui/frame/basScreenControl.h"

namespace {

constexpr int kLogoSize = 64;
constexpr int kFactorBoxLength = 4;
constexpr int kSampleLines = 10;
const std::array kSwitchTexts{114, 115, 117, 116, 118};
const std::array kFactorTexts{315, 316, 360, 317, 318, 319, 320};
// The inertia ratios (boxes 2 to 4) read as "x : 1".
constexpr int kFirstRatioBox = 2;
constexpr int kRatioBoxes = 3;
const std::array kHelpTopics{"MiscellaneousOptions.htm", "SafetyFactors.htm", "ReportOptions.htm"};

std::array<bool*, 5> switchOptions() {
    return {&gbShowTaskbar, &gbShowMessageBar, &gbCreateBackupFile, &gbLoadDefaultAxis,
            &gbPromptForDeleteAxis};
}

QPushButton* button(QWidget* parent, const QString& name, int textNumber) {
    auto* created = new QPushButton(uiText(textNumber), parent);
    created->setObjectName(name);
    created->setAutoDefault(false);
    return created;
}

QFrame* greyRule(QWidget* parent) {
    auto* rule = new QFrame(parent);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    return rule;
}

}  // namespace

frmOptions::frmOptions(std::function<void()> refitMainWindow, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      refitMainWindow_(std::move(refitMainWindow)) {
    setObjectName("frmOptions");
    setWindowTitle(uiText(112));
    setWindowIcon(programIcon());

    tabMain = new QTabWidget(this);
    tabMain->setObjectName("tabMain");
    tabMain->addTab(buildMiscPage(), uiText(113));
    tabMain->addTab(buildSafetyFactorsPage(), uiText(312));
    tabMain->addTab(buildReportPage(), uiText(313));

    auto* side = new QVBoxLayout;
    side->addWidget(pictureLabel(programLogo(kLogoSize), "imgLogo", this), 0, Qt::AlignHCenter);
    auto* lblHelp = new QLabel(uiText(245), this);
    lblHelp->setObjectName("lblHelp");
    lblHelp->setAlignment(Qt::AlignCenter);
    lblHelp->setWordWrap(true);
    side->addWidget(lblHelp);
    side->addStretch();
    cmdCommand[0] = button(this, "cmdCommand_0", 19);
    cmdCommand[1] = button(this, "cmdCommand_1", 20);
    side->addWidget(cmdCommand[0]);
    side->addWidget(cmdCommand[1]);
    setCommonMinimumSize({cmdCommand[0], cmdCommand[1]}, 1215, 390);

    auto* whole = new QHBoxLayout(this);
    whole->addWidget(tabMain, 1);
    whole->addLayout(side);
    whole->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdCommand[0], &QPushButton::clicked, this, &frmOptions::okay);
    connect(cmdCommand[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdCommand[2], &QPushButton::clicked, this, &frmOptions::setFactorDefaults);
    connect(cmdReport[0], &QPushButton::clicked, this, [this] { pickSampleColor(true); });
    connect(cmdReport[1], &QPushButton::clicked, this, [this] { pickSampleColor(false); });
    connect(cmdReport[2], &QPushButton::clicked, this, &frmOptions::setReportDefaults);
    connect(cboFontSize, &QComboBox::currentIndexChanged, this,
            [this] { setSampleFontSize(cboFontSize->currentText().toDouble()); });

    if (mbFctUseGreyScheme()) {
        paintBackground(*this, kGreyWindow);
        paintBackground(*tabMain, kGreyWindow);
        for (int page = 0; page < tabMain->count(); ++page)
            paintBackground(*tabMain->widget(page), kGreyButton);
        for (QPushButton* each : cmdCommand) paintBackground(*each, kGreyButton);
        for (QPushButton* each : cmdReport) paintBackground(*each, kGreyButton);
        for (QCheckBox* each : chkOptions) paintBackground(*each, kGreyButton);
    }
    Form_Load();
    // Centred at the size its layout gives it, not at the size it had before.
    adjustSize();
    platform::centreOnScreen(*this);
}

QWidget* frmOptions::buildMiscPage() {
    auto* page = new QWidget;
    page->setObjectName("vseIndex_0");
    auto* layout = new QVBoxLayout(page);
    for (std::size_t i = 0; i < chkOptions.size(); ++i) {
        chkOptions[i] = new QCheckBox(uiText(kSwitchTexts[i]), page);
        chkOptions[i]->setObjectName(QStringLiteral("chkOptions_%1").arg(i));
        layout->addWidget(chkOptions[i]);
    }
    layout->addStretch();
    return page;
}

QWidget* frmOptions::buildSafetyFactorsPage() {
    auto* page = new QWidget;
    page->setObjectName("vseIndex_1");
    auto* grid = new QGridLayout(page);
    for (std::size_t i = 0; i < txtData.size(); ++i) {
        const int row = static_cast<int>(i) * 2;
        auto* lblData = new QLabel(uiText(kFactorTexts[i]), page);
        lblData->setObjectName(QStringLiteral("lblData_%1").arg(i));
        txtData[i] = new QLineEdit(page);
        txtData[i]->setObjectName(QStringLiteral("txtData_%1").arg(i));
        txtData[i]->setAlignment(Qt::AlignRight);
        // Values the program writes into a box may be longer than what a user may type.
        RefusedKeys::of(*txtData[i]).holdAtMost(kFactorBoxLength);
        txtData[i]->setFixedWidth(px(600));
        txtData[i]->installEventFilter(this);
        selectWholeTextOnFocus(*txtData[i]);
        grid->addWidget(lblData, row, 0);
        grid->addWidget(txtData[i], row, 1);
        const int ratio = static_cast<int>(i) - kFirstRatioBox;
        if (ratio >= 0 && ratio < kRatioBoxes) {
            auto* lblRatio = new QLabel(QStringLiteral(": 1"), page);
            lblRatio->setObjectName(QStringLiteral("lblRatio_%1").arg(ratio));
            grid->addWidget(lblRatio, row, 2);
        }
        grid->addWidget(greyRule(page), row + 1, 0, 1, 3);
    }
    cmdCommand[2] = button(page, "cmdCommand_2", 311);
    grid->addWidget(cmdCommand[2], static_cast<int>(txtData.size()) * 2, 0, 1, 3, Qt::AlignRight);
    grid->setColumnStretch(0, 1);
    grid->setVerticalSpacing(2);
    return page;
}

QWidget* frmOptions::buildReportPage() {
    auto* page = new QWidget;
    page->setObjectName("vseIndex_2");
    auto* lblFontSize = new QLabel(uiText(324), page);
    lblFontSize->setObjectName("lblFontSize");
    cboFontSize = new QComboBox(page);
    cboFontSize->setObjectName("cboFontSize");
    txtSample = new QPlainTextEdit(page);
    txtSample->setObjectName("txtSample");
    txtSample->setReadOnly(true);
    txtSample->setMinimumSize(px(3200), px(2000));
    txtSample->setFont(fixedPitchFont(QStringLiteral("Courier New")));
    cmdReport[0] = button(page, "cmdReport_0", 322);
    cmdReport[1] = button(page, "cmdReport_1", 323);
    cmdReport[2] = button(page, "cmdReport_2", 311);
    cmdReport[0]->setVisible(false);

    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(lblFontSize);
    fontRow->addWidget(cboFontSize);
    fontRow->addStretch();
    auto* buttons = new QVBoxLayout;
    for (QPushButton* each : cmdReport) buttons->addWidget(each);
    buttons->addStretch();
    auto* sampleRow = new QHBoxLayout;
    sampleRow->addWidget(txtSample, 1);
    sampleRow->addLayout(buttons);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(fontRow);
    layout->addLayout(sampleRow, 1);
    return page;
}

void frmOptions::Form_Load() {
    QStringList lines;
    for (int i = 0; i < kSampleLines; ++i) lines << uiText(321);
    txtSample->setPlainText(lines.join('\n'));
    cboFontSize->addItems({QStringLiteral("8"), QStringLiteral("10")});
    cboFontSize->setCurrentIndex(gnReportFontSize == 8 ? 0 : 1);
    const std::array<bool*, 5> switches = switchOptions();
    for (std::size_t i = 0; i < chkOptions.size(); ++i) chkOptions[i]->setChecked(*switches[i]);
    for (int i = 0; i < kSafetyFactorCount; ++i) {
        txtData[static_cast<std::size_t>(i)]->setText(
            QString::fromStdString(msFctFormatValue(factorOption(i))));
        takenText_[static_cast<std::size_t>(i)] = txtData[static_cast<std::size_t>(i)]->text();
    }
    setSampleColors(colorOfValue(gnReportBackColor), colorOfValue(gnReportTextColor));
    // A size the list does not offer (from a hand-edited settings file) is kept as it stands.
    setSampleFontSize(gnReportFontSize);
}

void frmOptions::selectTab(int nTab) { tabMain->setCurrentIndex(nTab); }

bool frmOptions::mbFctValidateSafetyFactors(bool bStrict) {
    SafetyFactorTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = txtData[i]->text().toStdString();
    const std::vector<int> invalid = invalidSafetyFactors(texts);
    for (int box : invalid) {
        QLineEdit* entry = txtData[static_cast<std::size_t>(box)];
        if (bStrict) {
            QApplication::beep();
            tabMain->setCurrentIndex(kSafetyFactorsTab);
            entry->setFocus();
        } else {
            entry->setText(QString::fromStdString(msFctFormatValue(mdFctFactorDefault(box))));
        }
    }
    return invalid.empty();
}

void frmOptions::okay() {
    // A text that is no plain number is refused whole before the range check, which only beeps.
    for (int box = 0; box < kSafetyFactorCount; ++box) {
        if (takeFactorText(box)) continue;
        tabMain->setCurrentIndex(kSafetyFactorsTab);
        txtData[static_cast<std::size_t>(box)]->setFocus();
        return;
    }
    if (!mbFctValidateSafetyFactors(true)) return;
    const std::array<bool*, 5> switches = switchOptions();
    for (std::size_t i = 0; i < chkOptions.size(); ++i) *switches[i] = chkOptions[i]->isChecked();
    mbFctValidateSafetyFactors(false);
    SafetyFactorTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = txtData[i]->text().toStdString();
    mSubStoreSafetyFactors(texts);
    gnReportBackColor = mnFctColorValue(sampleBack_);
    gnReportTextColor = mnFctColorValue(sampleText_);
    gnReportFontSize = static_cast<int>(std::lround(txtSample->font().pointSizeF()));
    mSubUpdateAllReqOverviewTables();
    if (refitMainWindow_) refitMainWindow_();
    accept();
}

void frmOptions::setFactorDefaults() {
    for (int i = 0; i < kSafetyFactorCount; ++i) {
        txtData[static_cast<std::size_t>(i)]->setText(
            QString::fromStdString(msFctFormatValue(mdFctFactorDefault(i))));
        takenText_[static_cast<std::size_t>(i)] = txtData[static_cast<std::size_t>(i)]->text();
    }
}

void frmOptions::setReportDefaults() {
    setSampleColors(colorOfValue(mnFctOptionDefault(gnReportBackColor)),
                    colorOfValue(mnFctOptionDefault(gnReportTextColor)));
    cboFontSize->setCurrentIndex(1);
    // Selecting the entry already shown changes nothing by itself; the sample still takes 10.
    setSampleFontSize(cboFontSize->currentText().toDouble());
}

void frmOptions::pickSampleColor(bool bBackColor) {
    QColorDialog dialog(bBackColor ? sampleBack_ : sampleText_, this);
    dialog.setObjectName("CMDialog");
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (platform::runModalDialog(dialog) != QDialog::Accepted) return;
    const QColor chosen = dialog.selectedColor();
    if (!chosen.isValid()) return;
    if (bBackColor)
        setSampleColors(chosen, sampleText_);
    else
        setSampleColors(sampleBack_, chosen);
}

void frmOptions::setSampleFontSize(double dSize) {
    if (dSize <= 0) return;
    QFont font = txtSample->font();
    font.setPointSizeF(dSize);
    txtSample->setFont(font);
}

void frmOptions::setSampleColors(const QColor& back, const QColor& text) {
    sampleBack_ = back;
    sampleText_ = text;
    QPalette palette = txtSample->palette();
    palette.setColor(QPalette::Base, back);
    palette.setColor(QPalette::Text, text);
    txtSample->setPalette(palette);
}

void frmOptions::moveToFactorBox(int nBox, int nStep) {
    const int next = (nBox + nStep + kSafetyFactorCount) % kSafetyFactorCount;
    txtData[static_cast<std::size_t>(next)]->setFocus();
    mbFctValidateSafetyFactors(true);
}

bool frmOptions::takeFactorText(int nBox) {
    QLineEdit* box = txtData[static_cast<std::size_t>(nBox)];
    double value = 0;
    if (RefusedKeys::of(*box).endEntry() &&
        mbFctTakeEntry(box->text().toStdString(), factorRule(nBox) == FactorRule::Any, 1, value))
        return true;
    box->setText(takenText_[static_cast<std::size_t>(nBox)]);
    box->selectAll();
    return false;
}

void frmOptions::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        const int tab = tabMain->currentIndex();
        mSubShowHelpTopic(tab >= 0 && tab < static_cast<int>(kHelpTopics.size())
                              ? kHelpTopics[static_cast<std::size_t>(tab)]
                              : "FileOptions.htm");
        return;
    }
    QDialog::keyPressEvent(event);  // Escape rejects: the same as Cancel
}

bool frmOptions::eventFilter(QObject* watched, QEvent* event) {
    const auto found = std::find(txtData.begin(), txtData.end(), watched);
    if (found == txtData.end()) return QDialog::eventFilter(watched, event);
    QLineEdit* box = *found;
    const int index = static_cast<int>(found - txtData.begin());
    if (event->type() == QEvent::FocusIn) {
        // What a refusal brings back: the box's text when it is a number the box takes, so a
        // refused text left in the box is never brought back.
        double value = 0;
        if (judgeEntry(box->text().toStdString(), factorRule(index) == FactorRule::Any, 1, value) ==
                EntryVerdict::Taken &&
            !RefusedKeys::of(*box).anyRefused())
            takenText_[static_cast<std::size_t>(index)] = box->text();
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
            moveToFactorBox(index, -1);
            return true;
        case Qt::Key_Down:
            moveToFactorBox(index, 1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A text that is no plain number is never rewritten into another number.
            if (!takeFactorText(index)) return true;
            box->setText(QString::fromStdString(
                msFctFormatValue(mnFctLocaleVal(box->text().toStdString()))));
            takenText_[static_cast<std::size_t>(index)] = box->text();
            moveToFactorBox(index, 1);
            return true;
        default:
            return false;
    }
}

void mSubUpdateAllReqOverviewTables() {
    for (std::size_t slot = 1; slot < gaSelectFormClosed.size(); ++slot) {
        if (!gaSelectFormClosed[slot])
            notifyAxisChanged(static_cast<int>(slot), AxisChange::SafetyFactors);
    }
}

#include "moc_frmOptions.cpp"
