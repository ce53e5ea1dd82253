/*
 * Builds the window in which a reducer's ordering code is put together position by position and
 * handed on as a mechanism. Each click in a position's menu goes through chooseTool to code_,
 * which rules on it with the database's help, and showOrderCode then redraws the labels and menu
 * entries from code_. Closing with a hand-off tool reads the frame and ratio record, stores the
 * mechanism in the mechanism clipboard and leaves the chosen placement in result_. configure runs
 * this whole course modally and gives that placement back to its caller.
 */
#include "sizing/ui/vendor/frmShimpo.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ClsMessageSystem.h"
#include "common/basEnvironment.h"
#include "common/basResText.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/ProgramPictures.h"
#include "platform/Seams.h"
#include "platform/ui/QtPlatform.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/ui/vendor/VendorWindowParts.h"

namespace {

constexpr int kNoShimpoAddressText = 607;

// The globe beside the online catalog link.
QPixmap worldPicture() {
    // The 2 pixel margin keeps the 1.5 pixel pen inside the pixmap. The second ellipse is drawn in
    // by 0.28 of the size on either side: at size 24 the globe is 20 wide and the inner one 20 - 2
    // * 6.72 = 6.56, which reads as a meridian.
    const int size = px(360);
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 160), 1.5));
    const QRectF globe(2, 2, size - 4, size - 4);
    painter.drawEllipse(globe);
    painter.drawEllipse(globe.adjusted(size * 0.28, 0, -size * 0.28, 0));
    painter.drawLine(QPointF(2, size / 2.0), QPointF(size - 2, size / 2.0));
    painter.drawLine(QPointF(size / 2.0, 2), QPointF(size / 2.0, size - 2));
    return picture;
}

}  // namespace

// Menus, buttons and labels are built from the menus of code_, one set for each position, and must
// all be in place before showOrderCode is called, since it reaches into menus_ and lblNumber for
// every position.
frmShimpo::frmShimpo(const ReducerPlacements& allowed, QWidget* parent) : QDialog(parent) {
    setObjectName("frmShimpo");
    setWindowTitle("Shimpo - ABLE servo planetary gear reducers");
    setWindowIcon(programIcon());
    // Naming the hints one by one gives a title bar with a close button but no minimise or
    // maximise button, and the fixed size hint gives Windows a thin border.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    paintBackground(*this, Qt::white);

    // The bar is a row of tool buttons that never folds tools away behind an overflow arrow.
    ActiveBar1 = new QFrame(this);
    ActiveBar1->setObjectName("ActiveBar1");
    paintBackground(*ActiveBar1, kGreyButton);
    auto* bar = new QHBoxLayout(ActiveBar1);
    bar->setContentsMargins(px(45), px(30), px(45), px(30));
    bar->setSpacing(0);
    auto addTool = [bar](QAction* action) {
        auto* button = new QToolButton;
        button->setAutoRaise(true);
        button->setDefaultAction(action);
        bar->addWidget(button);
    };
    // One row for each closing tool: its object name, its caption, the result it closes with and
    // whether the caller permits it. Attaching to the motor and cancelling are open in every case;
    // the other three follow the placements passed in.
    const struct {
        const char* key;
        const char* caption;
        ConfiguratorResult result;
        bool allowed;
    } handOffTools[] = {{"Okay", "Attach to Motor", kAttachToMotor, true},
                        {"Cancel", "Cancel", kConfiguratorCancelled, true},
                        {"Append", "Append", kAppendReducer, allowed.append},
                        {"Replace", "Replace", kReplaceReducer, allowed.replace},
                        {"Insert", "Insert", kInsertReducer, allowed.insert}};
    for (const auto& tool : handOffTools) {
        auto* action = new QAction(tool.caption, this);
        action->setObjectName(tool.key);
        addTool(action);
        // A disabled action emits no triggered signal, so a placement that is not allowed cannot
        // reach handOver from here.
        action->setEnabled(tool.allowed);
        // Copied because the table is local to the constructor, while the lambda runs long after
        // it has returned.
        const ConfiguratorResult result = tool.result;
        connect(action, &QAction::triggered, this, [this, result] {
            if (result == kConfiguratorCancelled)
                cancel();
            else
                handOver(result);
        });
    }
    bar->addSpacing(px(120));

    auto* codeGrid = new QGridLayout;
    codeGrid->setHorizontalSpacing(px(105));
    // The position serves as index into menus_, lblLabel and lblNumber and as grid column, so
    // heading and code character group stand one above the other in menu order.
    for (int position = 0; position < kOrderCodePositions; ++position) {
        const OrderCodeMenu& menu = code_.menu(position);
        auto* popup = new QMenu(this);
        popup->setObjectName(QString::fromStdString(menu.bandKey));
        // Entries are added in the order of menu.tools with nothing between them. showOrderCode
        // pairs action and tool by index, so a separator or an extra entry would shift the marks.
        for (int tool = 0; tool < static_cast<int>(menu.tools.size()); ++tool) {
            QAction* action = popup->addAction(
                QString::fromStdString(menu.tools[static_cast<std::size_t>(tool)].caption));
            action->setObjectName(
                QString::fromStdString(menu.tools[static_cast<std::size_t>(tool)].key));
            action->setCheckable(true);
            // Position and tool are captured by value, as both change with the loops. The signal
            // is triggered and not toggled, so the setChecked calls in showOrderCode do not lead
            // back into chooseTool.
            connect(action, &QAction::triggered, this,
                    [this, position, tool] { chooseTool(position, tool); });
        }
        menus_[static_cast<std::size_t>(position)] = popup;
        auto* button = new QToolButton;
        button->setObjectName(QString::fromStdString(menu.buttonKey));
        button->setText(QString::fromStdString(menu.buttonCaption));
        // The button does not take ownership of the menu; the popup belongs to the dialog, its
        // parent.
        button->setMenu(popup);
        // A click opens the menu at once, since the button has no action of its own.
        button->setPopupMode(QToolButton::InstantPopup);
        button->setAutoRaise(true);
        bar->addWidget(button);

        auto* heading = new QLabel(QString::fromStdString(menu.heading));
        heading->setObjectName(QString("lblLabel_%1").arg(position));
        heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        auto* number = new QLabel;
        number->setObjectName(QString("lblNumber_%1").arg(position));
        number->setAlignment(Qt::AlignCenter);
        number->setFrameShape(QFrame::Box);
        QFont font = number->font();
        font.setPointSizeF(12);
        font.setBold(true);
        number->setFont(font);
        number->setMinimumHeight(px(375));
        lblLabel[static_cast<std::size_t>(position)] = heading;
        lblNumber[static_cast<std::size_t>(position)] = number;
        codeGrid->addWidget(heading, 0, position);
        codeGrid->addWidget(number, 1, position);
    }

    lblCatalog = new QLabel("Online Catalog");
    lblCatalog->setObjectName("lblCatalog");
    QFont linkFont = lblCatalog->font();
    linkFont.setPointSizeF(9.75);
    linkFont.setUnderline(true);
    lblCatalog->setFont(linkFont);
    lblCatalog->setStyleSheet("color: blue;");
    lblCatalog->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the link's mouse events are caught in eventFilter.
    lblCatalog->installEventFilter(this);
    imgWWWlogo = pictureLabel(worldPicture(), "imgWWWlogo");
    auto* link = new QHBoxLayout;
    link->addWidget(imgWWWlogo);
    link->addWidget(lblCatalog);
    link->addStretch();

    QLabel* sample = sampleFiguresNote();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, px(120));
    layout->addWidget(ActiveBar1);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(px(600), px(240), px(420), 0);
    body->addLayout(link);
    body->addStretch();
    body->addLayout(codeGrid);
    body->addSpacing(px(240));
    body->addWidget(sample);
    // Adding the body to the dialog's layout is what gives the labels in the nested layouts their
    // parent, and with it their owner.
    layout->addLayout(body, 1);

    showOrderCode();
    bar->addStretch();
    openAtMinimumSize(*this, 8475, 4005);

    // The first display needs only code_, so the database can be opened last; chooseTool and
    // handOver query it later.
    database_.mbFctOpenShimpoDatabase(gsAppPath + "Shimpo.mdb");
}

frmShimpo::~frmShimpo() = default;

void frmShimpo::chooseTool(int position, int tool) {
    // Lets code_ ask whether a frame and ratio exist together without knowing the database. It
    // captures this and is used only within this call.
    const FrameRatioCheck exists = [this](const std::string& frame, const std::string& ratio) {
        return database_.mbFctFrameRatioExists(frame, ratio);
    };
    switch (code_.choose(position, tool, exists)) {
        // The same message appears when handOver finds no record for the chosen pair.
        case OrderCodeChoice::FrameRatioRefused:
            refuseFrameRatio();
            break;
        case OrderCodeChoice::AllPositionsTaken:
            // This warning and the next share their extra text, 624, and differ in main text and
            // code.
            showMessage({.level = platform::kLevelWarning,
                         .textNumber = 625,
                         .extraText = msFctResText(624),
                         .code = 2021});
            break;
        case OrderCodeChoice::Position3Taken:
            showMessage({.level = platform::kLevelWarning,
                         .textNumber = 623,
                         .extraText = msFctResText(624),
                         .code = 2020});
            break;
        case OrderCodeChoice::Taken:
        case OrderCodeChoice::Unchanged:
            break;
    }
    // A refused choice leaves the marks as they were, also the one the click just ticked.
    showOrderCode();
}

void frmShimpo::refuseFrameRatio() {
    platform::MessageRequest box;
    box.level = platform::kLevelNone;
    box.buttons = platform::kButtonsOk;
    box.title = kProgramTitle;
    box.text = "Sorry! The frame/ratio combination as selected is not supported.";
    platform::presentMessage(box);
}

// Redraws everything from code_, whatever has changed, because one choice may alter the entries of
// other positions. Unavailable entries are hidden and not removed, which keeps each action at the
// index of its tool.
void frmShimpo::showOrderCode() {
    for (int position = 0; position < kOrderCodePositions; ++position) {
        lblNumber[static_cast<std::size_t>(position)]->setText(
            QString::fromStdString(code_.code(position)));
        const auto& tools = code_.menu(position).tools;
        const QList<QAction*> actions = menus_[static_cast<std::size_t>(position)]->actions();
        for (std::size_t tool = 0; tool < tools.size(); ++tool) {
            QAction* action = actions[static_cast<qsizetype>(tool)];
            // Qt has already flipped the tick of a clicked checkable entry, so it is set again
            // from the state in code_. Choosing the marked entry a second time would otherwise
            // leave it without its tick.
            action->setChecked(tools[tool].marked);
            action->setVisible(tools[tool].visible);
            action->setEnabled(tools[tool].enabled);
        }
    }
}

// The dialog lives on the stack, so its result is read before it is destroyed. The mechanism
// itself does not come back here but through the mechanism clipboard.
ConfiguratorResult frmShimpo::configure(const ReducerPlacements& allowed, QWidget* parent) {
    frmShimpo dialog(allowed, parent);
    platform::runModalDialog(dialog);
    return dialog.configuratorResult();
}

void frmShimpo::handOver(ConfiguratorResult result) {
    // The record is needed for its data, and its absence also stops a pair that is not in the
    // database. In that case the clipboard and result_ both stay as they were.
    const auto data = database_.read(code_.code(kFramePosition), code_.code(kRatioPosition));
    if (!data) {
        // Nothing is handed over: the window stays for another choice.
        refuseFrameRatio();
        return;
    }
    // Stored before accept, which ends the modal run and lets the caller go on, so the mechanism
    // is already there when configure returns.
    mSubStoreClipboardMechanism(
        reducerMechanism(code_.code(kModelPosition), code_.orderCode(), *data));
    result_ = result;
    accept();
}

// Leaves the mechanism clipboard untouched, so whatever it held before is still there.
void frmShimpo::cancel() {
    result_ = kConfiguratorCancelled;
    reject();
}

void frmShimpo::openOnlineCatalog() {
    openMakerCatalog(gsShimpoCatalogAddress, kNoShimpoAddressText);
}

bool frmShimpo::eventFilter(QObject* watched, QEvent* event) {
    // Acts on the release, and true ends the event's handling there. Everything else goes on to
    // QDialog.
    if (watched == lblCatalog && event->type() == QEvent::MouseButtonRelease) {
        openOnlineCatalog();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

#include "moc_frmShimpo.cpp"
