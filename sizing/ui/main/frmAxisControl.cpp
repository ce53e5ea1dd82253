#include "sizing/ui/main/frmAxisControl.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ClsMessageSystem.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/ProgramPictures.h"
#include "platform/Seams.h"
#include "platform/ui/WindowPlacement.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/foundation/basVBHTML.h"
#include "sizing/ui/frame/basScreenControl.h"

namespace {

constexpr int kLogoSize = 80;
constexpr int kTitleLength = 40;
// A line is " <identifier> - <title>"; identifiers are single digits, so the title starts here.
constexpr int kTitleStart = 5;
const QColor kListText(0, 0, 64);
const QColor kIdleTitle(224, 224, 224);
const QColor kEditedTitle(255, 255, 255);

// The kinds in the order the commands visit them.
constexpr std::array kShowOrder{AxisWindowKind::Report, AxisWindowKind::Select,
                                AxisWindowKind::Profile, AxisWindowKind::Design,
                                AxisWindowKind::Graphs};
constexpr std::array kCaptionOrder{AxisWindowKind::Graphs, AxisWindowKind::Report,
                                   AxisWindowKind::Select, AxisWindowKind::Profile,
                                   AxisWindowKind::Design};

struct ModeTexts {
    int mode;
    int button;
    const char* helpTopic;
};
constexpr std::array kModes{ModeTexts{frmAxisControl::kOpenAxis, 105, "OpenAxis.htm"},
                            ModeTexts{frmAxisControl::kCloseAxis, 106, "CloseAxis.htm"},
                            ModeTexts{frmAxisControl::kDeleteAxis, 109, "DeleteAxis.htm"},
                            ModeTexts{frmAxisControl::kModifyTitle, 107, "SetModifyTitle.htm"}};

const ModeTexts* textsOf(int mode) {
    for (const ModeTexts& texts : kModes)
        if (texts.mode == mode) return &texts;
    return nullptr;
}

void setBoxColor(QLineEdit& box, const QColor& color) {
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, color);
    box.setPalette(palette);
}

void showAxisWindows(int nSlot, bool bMinimised) {
    for (AxisWindowKind kind : kShowOrder) {
        AxisWindow* window = axisWindow(kind, nSlot);
        if (!window) continue;
        auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        if (!frame) {
            bMinimised ? window->showMinimized() : window->showNormal();
            continue;
        }
        if (!bMinimised) {
            frame->showNormal();
            continue;
        }
        // Minimising a frame activates it, and the frame area maximises a frame it activates
        // while another is maximised; activated first, the frame goes to an icon as asked.
        if (frame->mdiArea()) frame->mdiArea()->setActiveSubWindow(frame);
        if (frame->isMaximized()) frame->showNormal();
        frame->showMinimized();
    }
}

void unloadAxisWindows(int nSlot) {
    for (AxisWindowKind kind : kShowOrder)
        if (AxisWindow* window = axisWindow(kind, nSlot)) window->unload();
}

}  // namespace

frmAxisControl::frmAxisControl(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("frmAxisControl");
    setWindowIcon(programIcon());

    lstAxes = new QListWidget(this);
    lstAxes->setObjectName("lstAxes");
    lstAxes->setMinimumSize(px(4935), px(2595));
    QPalette listPalette = lstAxes->palette();
    listPalette.setColor(QPalette::Text, kListText);
    lstAxes->setPalette(listPalette);
    txtTitle = new QLineEdit(this);
    txtTitle->setObjectName("txtTitle");
    txtTitle->setMaxLength(kTitleLength);
    txtTitle->setEnabled(false);
    txtTitle->setVisible(false);
    QPalette titlePalette = txtTitle->palette();
    titlePalette.setColor(QPalette::Text, kListText);
    txtTitle->setPalette(titlePalette);
    setBoxColor(*txtTitle, kIdleTitle);
    txtTitle->installEventFilter(this);
    selectWholeTextOnFocus(*txtTitle);

    auto* lblHelp = new QLabel(uiText(245), this);
    lblHelp->setObjectName("lblHelp");
    lblHelp->setAlignment(Qt::AlignCenter);
    lblHelp->setWordWrap(true);
    const std::array captions{0, 20, 108};
    for (std::size_t i = 0; i < cmdCommand.size(); ++i) {
        cmdCommand[i] = new QPushButton(captions[i] ? uiText(captions[i]) : QString(), this);
        cmdCommand[i]->setObjectName(QStringLiteral("cmdCommand_%1").arg(i));
        cmdCommand[i]->setAutoDefault(false);
    }
    // Enter presses the main button once an axis is picked; Escape never does (see keys).
    cmdCommand[0]->setDefault(true);
    cmdCommand[0]->setEnabled(false);
    cmdCommand[2]->setVisible(false);
    cmdCommand[2]->setEnabled(false);
    setCommonMinimumSize({cmdCommand[0], cmdCommand[1], cmdCommand[2]}, 1305, 390);

    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(lstAxes, 1);
    listColumn->addWidget(txtTitle);
    auto* side = new QVBoxLayout;
    side->addWidget(pictureLabel(programLogo(kLogoSize), "imgLogo", this), 0, Qt::AlignHCenter);
    side->addStretch();
    side->addWidget(lblHelp);
    for (QPushButton* button : cmdCommand) side->addWidget(button);
    auto* whole = new QHBoxLayout(this);
    whole->addLayout(listColumn, 1);
    whole->addLayout(side);
    whole->setSizeConstraint(QLayout::SetFixedSize);

    applyGreyScheme(*this, {cmdCommand[0], cmdCommand[1], cmdCommand[2]}, {lstAxes});

    connect(lstAxes, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0) return;
        // The list draws its current line as the picked one (also the line it makes current when
        // it takes the focus): that line is the one the commands take.
        lstAxes->item(row)->setSelected(true);
        lstAxes_Click();
    });
    connect(lstAxes, &QListWidget::itemClicked, this, [this] { lstAxes_Click(); });
    connect(lstAxes, &QListWidget::itemDoubleClicked, this, [this] { runMainCommand(); });
    connect(cmdCommand[0], &QPushButton::clicked, this, [this] { runMainCommand(); });
    connect(cmdCommand[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdCommand[2], &QPushButton::clicked, this, [this] { commitTitles(); });
}

int frmAxisControl::mode() const {
    bool number = false;
    const int value = tag_.trimmed().toInt(&number);
    return number ? value : 0;
}

void frmAxisControl::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (firstActivation_) Form_Activate();
    platform::centreOnScreen(*this);
    platform::setMousePointer(platform::kPointerDefault);
}

void frmAxisControl::Form_Activate() {
    platform::setMousePointer(platform::kPointerHourglass);
    const ModeTexts* texts = textsOf(mode());
    cmdCommand[0]->setText(texts ? uiText(texts->button) : QString());
    if (mode() == kModifyTitle) {
        cmdCommand[2]->setVisible(true);
        txtTitle->setVisible(true);
    }
    mSubReadAxisTitles();
    mSubFillAxisList();
    firstActivation_ = false;
}

void frmAxisControl::mSubReadAxisTitles() {
    mnFctGetAxisIDs(axisNumbers_);
    axisTitles_.clear();
    for (int axis : axisNumbers_) axisTitles_.push_back(msFctGetAxisDescription(axis));
}

void frmAxisControl::mSubFillAxisList() {
    lstAxes->clear();
    for (std::size_t i = 0; i < axisNumbers_.size() && i < axisTitles_.size(); ++i)
        lstAxes->addItem(
            QString::fromStdString(" " + std::to_string(axisNumbers_[i]) + " - " + axisTitles_[i]));
}

void frmAxisControl::lstAxes_Click() {
    cmdCommand[0]->setEnabled(true);
    endTitleEdit();
}

void frmAxisControl::endTitleEdit() {
    txtTitle->clear();
    setBoxColor(*txtTitle, kIdleTitle);
    txtTitle->setEnabled(false);
    editedEntry_ = -1;
}

void frmAxisControl::storeEditedTitle() {
    if (editedEntry_ < 0 || editedEntry_ >= static_cast<int>(axisTitles_.size())) return;
    const int entry = editedEntry_;
    axisTitles_[static_cast<std::size_t>(entry)] = txtTitle->text().toStdString();
    mSubFillAxisList();
    lstAxes->setCurrentRow(entry);
    lstAxes_Click();
}

int frmAxisControl::selectedAxis() const {
    QListWidgetItem* item = lstAxes->currentItem();
    if (!item || !item->isSelected()) return 0;
    return item->text().trimmed().section(' ', 0, 0).toInt();
}

void frmAxisControl::runMainCommand() {
    const int axis = selectedAxis();
    switch (mode()) {
        case kOpenAxis:
            showAxisWindows(axis, false);
            accept();
            return;
        case kCloseAxis:
            showAxisWindows(axis, true);
            accept();
            return;
        case kDeleteAxis:
            deleteSelectedAxis(axis);
            return;
        case kModifyTitle: {
            cmdCommand[2]->setEnabled(true);
            txtTitle->setEnabled(true);
            setBoxColor(*txtTitle, kEditedTitle);
            const int row = axis == 0 ? -1 : lstAxes->currentRow();
            txtTitle->setText(row < 0 ? QString() : lstAxes->item(row)->text().mid(kTitleStart));
            txtTitle->setFocus();
            txtTitle->selectAll();
            editedEntry_ = row;
            return;
        }
        default:
            return;
    }
}

void frmAxisControl::deleteSelectedAxis(int nAxisID) {
    if (gbPromptForDeleteAxis) {
        QListWidgetItem* item = lstAxes->currentItem();
        const std::string line = nAxisID != 0 && item ? item->text().toStdString() : "";
        const int answer = showMessage(
            {platform::kLevelQuery, platform::kButtonsYesNo, 110, line, 4002, false, {}});
        if (answer != platform::kAnswerYes) return;
    }
    mSubDeleteAxis(nAxisID);
    if (nAxisID != 0) unloadAxisWindows(nAxisID);
    mSubBuildProjectTree();
    accept();
}

void frmAxisControl::commitTitles() {
    storeEditedTitle();
    for (std::size_t i = 0; i < axisNumbers_.size() && i < axisTitles_.size(); ++i) {
        mSubSetAxisDescription(axisNumbers_[i], axisTitles_[i]);
        for (AxisWindowKind kind : kCaptionOrder)
            if (AxisWindow* window = axisWindow(kind, axisNumbers_[i]))
                window->mSubSetFormCaption();
    }
    mSubBuildProjectTree();
    accept();
}

void frmAxisControl::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        if (const ModeTexts* texts = textsOf(mode())) mSubShowHelpTopic(texts->helpTopic);
        return;
    }
    if (event->key() == Qt::Key_Escape && editedEntry_ != -1) {
        // Escape abandons the title being typed; a second Escape leaves the dialog.
        endTitleEdit();
        return;
    }
    QDialog::keyPressEvent(event);  // Escape rejects: the same as Cancel, never the main command
}

bool frmAxisControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched != txtTitle) return QDialog::eventFilter(watched, event);
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    // Enter keeps the title typed; it never presses the main button from the title box.
    storeEditedTitle();
    return true;
}

#include "moc_frmAxisControl.cpp"
