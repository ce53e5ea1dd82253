/*
 * Builds the design window of one axis and routes the commands given in it. A tool bar stands on
 * top; below it, inside a scroll area, come the chain strip, the mechanism tools and the parameter
 * panel under its own header bar. Each tool is an action registered by key in `tools_`, and
 * captions, visibility, checks and clicks all go through that key. Chain commands are handled by
 * the window, while motor commands and table writing pass to the parameter panel, which is given
 * the window's selection first where the work depends on it. The constructor only assembles the
 * parts; `firstActivation` fills them once the window has its axis.
 */
#include "sizing/ui/design/frmAxisDesign.h"

#include <QAction>
#include <QEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/basEnvironment.h"
#include "common/basSystemDatabase.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/ProgramPictures.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/engine/basMechanismInertia.h"
#include "sizing/engine/basMechanismKinds.h"
#include "sizing/foundation/basVBHTML.h"
#include "sizing/ui/design/ChainIconItem.h"
#include "sizing/ui/design/DesignParameterPanel.h"

namespace {

// Designed sizes in twips.
constexpr int kMinimumWidth = 3000;
constexpr int kMinimumHeight = 5500;
constexpr int kMechanismToolsWidth = 4815;
constexpr int kMechanismPanelWidth = 4680;
constexpr int kToolColumns = 3;

const QColor kToolBarGrey(205, 205, 205);

// The key serves as object name, as key in `tools_` and as the word `topToolClicked` compares, so
// a changed key must be changed in all these places. `captionText` is the text number handed to
// `uiText`.
struct TopTool {
    const char* key;
    int captionText;
    const char* picture;
};

// The bar shows the tools in this order. `buildTopTools` puts its separators before two of the
// keys, so moving an entry also moves the group border.
const TopTool kTopTools[] = {
    {"vseToolAnalyze", 40, "Analyze"},  {"ClearMotor", 462, "ClearMotor"},
    {"Database", 463, "Database"},      {"vseToolAppend", 467, "Append"},
    {"vseToolReplace", 468, "Replace"}, {"vseToolInsert", 469, "Insert"},
    {"vseToolCut", 470, "Cut"},         {"vseToolCopy", 471, "Copy"},
    {"vseToolHelp", 453, "Help"},
};

// The picture of a category tool: the load, or a typical kind of the category.
const char* categoryPicture(const std::string& key) {
    if (key == "Loads") return "Load";
    if (key == "Reduction") return "Gearbox1";
    if (key == "Misc") return "Coupling1";
    // Any key not named above ends here, so a new category gets this picture until it has a line
    // of its own.
    return "ServoReducer1";
}

// Where the tool of a key takes its picture from.
const char* mechanismToolPicture(const std::string& key) {
    if (key == "Buffer") return "Clipboard";
    if (key == "Shimpo") return "ServoReducer1";
    if (key == "FESTO") return "LinearActuator1";
    // Null tells `buildMechanismTools` to look for the picture file of the mechanism kind instead.
    return nullptr;
}

// The picture of a file of the pictures folder. Every axis's design window shows the same
// pictures: each file is read once, and the windows share its drawing.
QIcon folderPicture(const QString& file) {
    // The full path is the key, and entries stay until the program ends: a file changed on disk
    // meanwhile is not read again. The returned icons are implicitly shared copies, so handing
    // them out is cheap.
    static QHash<QString, QIcon> read;
    if (const auto found = read.constFind(file); found != read.cend()) return *found;
    return *read.insert(file, QIcon(file));
}

QIcon programPicture(const QString& name) {
    // The name is appended directly, so `gsImagesPath` has to end with a separator.
    return folderPicture(QString::fromStdString(gsImagesPath) + name + ".svg");
}

}  // namespace

frmAxisDesign::frmAxisDesign(QWidget* parent) : AxisWindow(AxisWindowKind::Design, 35, parent) {
    setObjectName("frmAxisDesign");
    firstActivation_ = true;
    mSubInitChainState();
    lastMotorDirection_ = true;

    // The tools must exist before the rest of the constructor runs: the panel is handed header
    // actions found by key, the layouts take the finished bars, and the colours and captions reach
    // into all of them.
    buildTopTools();
    buildChainStrip();
    buildMechanismTools();
    buildHeaderBar();

    parameterArea_ = new QWidget;
    parameterArea_->setObjectName("parameterArea");
    parameterPanel_ = new DesignParameterPanel(parameterArea_);
    auto* areaLayout = new QVBoxLayout(parameterArea_);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    // The designed width is the least; the tables and their frames may need more.
    areaLayout->addStrut(px(kMechanismPanelWidth));
    areaLayout->addWidget(parameterPanel_);
    // `tool` gives null for an unknown key, so these five keys must match those registered in
    // `buildHeaderBar`.
    parameterPanel_->setHeaderBarTools(
        {tool("Mechanism"), tool("Inertia"), tool("True"), tool("False"), tool("Help")});
    // The look-up panel opens over the whole window, under the row that asks for it.
    parameterPanel_->setLookupHost(this);
    connect(this, &frmAxisDesign::motorPanelShown, parameterPanel_,
            &DesignParameterPanel::showMotorTables);
    connect(this, &frmAxisDesign::loadRowCleared, parameterPanel_,
            &DesignParameterPanel::clearLoadRow);
    // `slot()` is asked when the signal arrives, not when the connection is made, so the axis may
    // be assigned after construction.
    connect(parameterPanel_, &DesignParameterPanel::dataEntryChanged, this,
            [this](int position) { mSubShowDataEntryState(slot(), position); });
    connect(parameterPanel_, &DesignParameterPanel::motorIconWanted, this,
            &frmAxisDesign::imgMotor_Click);

    auto* rightColumn = new QVBoxLayout;
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->setSpacing(0);
    rightColumn->addWidget(picActiveBar3);
    rightColumn->addWidget(parameterArea_, 1);

    auto* lower = new QHBoxLayout;
    lower->setContentsMargins(0, 0, 0, 0);
    lower->addWidget(picActiveBar2, 0, Qt::AlignTop);
    lower->addLayout(rightColumn, 1);

    // Created without a parent; the scroll area takes ownership in `setWidget`. The widgets placed
    // in its layouts become its children.
    auto* content = new QWidget;
    content->setObjectName("axisDesignBody");
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(2, 2, 2, 2);
    contentLayout->addWidget(picAxisDesign);
    contentLayout->addLayout(lower, 1);

    // The window may be made much smaller than its contents; they scroll then.
    body_ = new QScrollArea;
    body_->setObjectName("axisDesignScroll");
    // The contents grow with the window, and scroll bars appear only when the window is smaller
    // than the contents' minimum size.
    body_->setWidgetResizable(true);
    body_->setFrameShape(QFrame::NoFrame);
    body_->setWidget(content);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    // The top tools stand outside the scroll area, so they stay in reach however far the contents
    // are scrolled.
    root->addWidget(ActiveBar1);
    root->addWidget(body_, 1);

    // Painting reaches the scrolled contents through `body_->widget()`, so it has to wait until
    // `setWidget` has been called.
    mSubSetAxisDesignColors();
    mSubSetAxisDesignCaptions();
    setWindowIcon(programIcon());
    setMinimumSize(px(kMinimumWidth), px(kMinimumHeight));

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // F1 acts only while the focus is in this window or a child of it. With a window-wide context,
    // two design windows inside one top-level window would both claim the key and Qt would report
    // it as ambiguous.
    help->setContext(Qt::WidgetWithChildrenShortcut);
    connect(help, &QShortcut::activated, this, [] { mSubShowHelpTopic("AxisDesign.htm"); });

    tmrSystem = new QTimer(this);
    tmrSystem->setObjectName("tmrSystem");
    // The interval is in milliseconds, five ticks a second once running; the timer is not started
    // here.
    tmrSystem->setInterval(200);
    connect(tmrSystem, &QTimer::timeout, this, &frmAxisDesign::tmrSystem_Timer);
}

frmAxisDesign::~frmAxisDesign() = default;

// Makes an action owned by the given bar and registers it for `tool`. The three bars share one
// register, so a key must be unique across them: the help of the top bar is "vseToolHelp", that of
// the header bar "Help". A null picture leaves the action without an icon.
QAction* frmAxisDesign::addTool(QWidget* owner, const char* key, const char* picture) {
    auto* action = new QAction(owner);
    action->setObjectName(QString::fromLatin1(key));
    if (picture) action->setIcon(programPicture(QString::fromLatin1(picture)));
    tools_.insert(action->objectName(), action);
    return action;
}

// Null for a key never registered. Most callers use the result unchecked, so they may pass only
// keys the build methods have added.
QAction* frmAxisDesign::tool(const QString& sKey) const { return tools_.value(sKey, nullptr); }

void frmAxisDesign::buildTopTools() {
    ActiveBar1 = new QToolBar;
    ActiveBar1->setObjectName("ActiveBar1");
    ActiveBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ActiveBar1->setIconSize(QSize(24, 24));
    for (const TopTool& top : kTopTools) {
        QAction* action = addTool(ActiveBar1, top.key, top.picture);
        const QString key = action->objectName();
        // The chain group begins after the motor commands; help stands apart.
        if (key == "vseToolAppend" || key == "vseToolHelp") ActiveBar1->addSeparator();
        ActiveBar1->addAction(action);
        // The key is captured by value because the local string is gone by the time the tool is
        // clicked.
        connect(action, &QAction::triggered, this, [this, key] { topToolClicked(key); });
    }
    enableMechanismCommands(false);
}

void frmAxisDesign::buildMechanismTools() {
    picActiveBar2 = new QWidget;
    picActiveBar2->setObjectName("picActiveBar2");
    ActiveBar2 = new QWidget(picActiveBar2);
    ActiveBar2->setObjectName("ActiveBar2");
    auto* hostLayout = new QVBoxLayout(picActiveBar2);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    // The designed width is the least; the category buttons' captions may need more.
    hostLayout->addStrut(px(kMechanismToolsWidth));
    hostLayout->addWidget(ActiveBar2);

    auto* layout = new QVBoxLayout(ActiveBar2);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* categoryRow = new QHBoxLayout;
    categoryRow->setSpacing(2);
    // The order of the categories matters beyond the look of the row: `mechanismToolClicked`
    // derives the category number from the place in this same list.
    for (const MechanismCategory& category : mechanismCategories()) {
        QAction* action = addTool(ActiveBar2, category.key, categoryPicture(category.key));
        action->setCheckable(true);
        auto* button = new QToolButton(ActiveBar2);
        button->setObjectName(QString("tool_") + category.key);
        // The button mirrors the action's text, icon, enabled and checked state, so later code
        // changes only the action. Visibility is not mirrored and has to be set on both.
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIconSize(QSize(20, 20));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        categoryRow->addWidget(button);
        mechanismButtons_.insert(action->objectName(), button);
        const QString key = action->objectName();
        // `triggered` comes from the user's click but not from `setChecked`, so the handler can
        // correct check marks without calling itself again.
        connect(action, &QAction::triggered, this, [this, key] { mechanismToolClicked(key); });
    }
    layout->addLayout(categoryRow);

    mechanismToolGrid_ = new QGridLayout;
    mechanismToolGrid_->setSpacing(2);
    layout->addLayout(mechanismToolGrid_);
    layout->addStretch(1);
    // Every tool is made once, hidden and outside the grid; `relayoutMechanismTools` places those
    // of the chosen category later. A key without a mechanism kind gives a null `kind` and
    // therefore no picture of its own.
    for (const std::string& keyText : mechanismToolKeys()) {
        const MechanismKind* kind = findMechanismTool(keyText);
        const char* picture = mechanismToolPicture(keyText);
        const std::string ownPicture = kind ? msFctMechanismPictureFile(kind->code, true) : "";
        QAction* action = addTool(ActiveBar2, keyText.c_str(), picture);
        // A picture named by `mechanismToolPicture` wins; the kind's own file is used only when
        // there is none.
        if (!picture && !ownPicture.empty())
            action->setIcon(folderPicture(QString::fromStdString(gsImagesPath + ownPicture)));
        action->setCheckable(true);
        action->setVisible(false);
        auto* button = new QToolButton(ActiveBar2);
        button->setObjectName(QString::fromStdString("tool_" + keyText));
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(48, 36));
        button->setAutoRaise(true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        button->setVisible(false);
        mechanismButtons_.insert(action->objectName(), button);
        const QString key = action->objectName();
        connect(action, &QAction::triggered, this, [this, key] { mechanismToolClicked(key); });
    }
    // Special is offered only where the component database is part of the program.
    tool("Special")->setVisible(false);
    // Action and button are hidden together, and `mSubSetAxisDesignCaptions` shows both again when
    // `gbComponentDB` is set.
    mechanismButtons_.value("Special")->setVisible(false);
}

void frmAxisDesign::buildHeaderBar() {
    picActiveBar3 = new QWidget;
    picActiveBar3->setObjectName("picActiveBar3");
    ActiveBar3 = new QToolBar(picActiveBar3);
    ActiveBar3->setObjectName("ActiveBar3");
    ActiveBar3->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ActiveBar3->setIconSize(QSize(16, 16));
    auto* hostLayout = new QHBoxLayout(picActiveBar3);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    hostLayout->addWidget(ActiveBar3);
    struct HeaderTool {
        const char* key;
        const char* picture;
    };
    // The first two have no picture and show as text alone beside the icons of the others.
    const HeaderTool headerTools[] = {{"Mechanism", nullptr},
                                      {"Inertia", nullptr},
                                      {"True", "DataComplete"},
                                      {"False", "DataIncomplete"},
                                      {"Help", "Help"}};
    for (const HeaderTool& header : headerTools) {
        QAction* action = addTool(ActiveBar3, header.key, header.picture);
        const QString key = action->objectName();
        if (key == "True") {
            // The indicators and help stand at the right end of the bar.
            auto* spacer = new QWidget;
            // The expanding width pushes everything added after it to the right edge.
            spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            ActiveBar3->addWidget(spacer);
        }
        ActiveBar3->addAction(action);
        connect(action, &QAction::triggered, this, [this, key] { headerToolClicked(key); });
    }
    // Both indicators stay hidden until `mSubShowDataEntryState` has a position to judge; from
    // then on exactly one of them shows.
    tool("True")->setVisible(false);
    tool("False")->setVisible(false);
}

void frmAxisDesign::buildChainStrip() {
    chainScene_ = new QGraphicsScene(this);
    picAxisDesign = new QGraphicsView(chainScene_);
    picAxisDesign->setObjectName("picAxisDesign");
    picAxisDesign->setBackgroundBrush(Qt::white);
    picAxisDesign->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picAxisDesign->setRenderHint(QPainter::Antialiasing);
    picAxisDesign->setRenderHint(QPainter::SmoothPixmapTransform);
    picAxisDesign->setFrameShape(QFrame::Box);
    picAxisDesign->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The frame is drawn inside the widget's height, so it is added above and below to leave the
    // full strip height for the scene. The maximum set to the same value keeps the strip from
    // growing.
    picAxisDesign->setMinimumHeight(px(kStripHeight) + 2 * picAxisDesign->frameWidth());
    picAxisDesign->setMaximumHeight(picAxisDesign->minimumHeight());
    picAxisDesign->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    picAxisDesign->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets `eventFilter` see the strip's resizing without a subclass of the view.
    picAxisDesign->installEventFilter(this);

    // The scene owns its items from `addItem` on, and the window owns the scene, so neither icon
    // is deleted by hand.
    imgMotor = new ChainIconItem("imgMotor");
    imgMotor->setVisible(false);
    chainScene_->addItem(imgMotor);
    connect(imgMotor, &ChainIconItem::clicked, this, &frmAxisDesign::imgMotor_Click);

    imgCancel = new ChainIconItem("imgCancel");
    imgCancel->loadPicture(QString::fromStdString(gsImagesPath) + "Cancel.svg");
    imgCancel->setDrawSize(QSizeF(px(330), px(375)));
    imgCancel->setVisible(false);
    chainScene_->addItem(imgCancel);
}

void frmAxisDesign::mSubSetAxisDesignColors() {
    // Without the grey scheme only the window itself is painted here; the bars and the scrolled
    // contents get no colour of their own.
    if (!mbFctUseGreyScheme()) {
        paintBackground(*this, QColor(192, 192, 192));
        return;
    }
    paintBackground(*this, kGreyWindow);
    paintBackground(*body_->widget(), kGreyWindow);
    for (QWidget* bar : {static_cast<QWidget*>(ActiveBar1), picActiveBar2, ActiveBar2,
                         static_cast<QWidget*>(ActiveBar3), picActiveBar3})
        paintBackground(*bar, kToolBarGrey);
}

// Looks up every tool by key, so it must run after all the bars are built. Tips are set after the
// captions because some are derived from them.
void frmAxisDesign::mSubSetAxisDesignCaptions() {
    for (const TopTool& top : kTopTools) {
        QAction* action = tool(top.key);
        action->setText(uiText(top.captionText));
        // Captions may be broken into lines to fit under an icon; the tip puts them on one line,
        // so "A\nB" becomes "A B".
        action->setToolTip(uiText(top.captionText).replace('\n', ' '));
    }
    for (const MechanismCategory& category : mechanismCategories()) {
        // This category gets its caption below, and only when the component database is present.
        if (std::string(category.key) == "Special") continue;
        tool(category.key)->setText(uiText(category.captionText));
    }
    if (gbComponentDB) {
        tool("Special")->setVisible(true);
        mechanismButtons_.value("Special")->setVisible(true);
        tool("Special")->setText(uiText(621));
        tool("Shimpo")->setText(uiText(622));
        tool("FESTO")->setText(uiText(633));
    } else {
        // Without the component database the two vendor tools keep plain names.
        tool("Shimpo")->setText("Shimpo");
        tool("FESTO")->setText("FESTO");
    }
    // The tool key of each offered kind must be among `mechanismToolKeys()`, or the lookup gives
    // null.
    for (const MechanismKind& kind : offeredMechanismKinds()) {
        // Kind 74 is passed over for the caption only; the tip loop further down still covers it.
        if (kind.code == 74) continue;
        tool(kind.toolKey)->setText(uiText(kind.captionText));
    }
    tool("Buffer")->setText(uiText(13));
    for (const QString& key : {QString("Shimpo"), QString("FESTO"), QString("Buffer")})
        tool(key)->setToolTip(tool(key)->text().replace('\n', ' '));
    // Runs after the loop that copies captions into tips, so a tool belonging to an offered kind
    // ends up with the kind's name as its tip.
    for (const MechanismKind& kind : offeredMechanismKinds())
        tool(kind.toolKey)->setToolTip(uiText(kind.nameText));
    tool("Inertia")->setToolTip(uiText(487));
    tool("True")->setToolTip(uiText(488));
    tool("False")->setToolTip(uiText(489));
    tool("Help")->setToolTip(uiText(490));
}

// Rebuilds the grid from the visibility of the actions: takes every button out, then puts the
// shown ones back without gaps. Callers set the visibility first.
void frmAxisDesign::relayoutMechanismTools() {
    for (QToolButton* button : mechanismButtons_) {
        // The category buttons are in the same register but not in this grid; their index is -1
        // and they stay where they are.
        if (mechanismToolGrid_->indexOf(button) >= 0) mechanismToolGrid_->removeWidget(button);
    }
    // The clipboard tool leads every category.
    std::vector<std::string> order{"Buffer"};
    for (const std::string& key : mechanismToolKeys())
        if (key != "Buffer") order.push_back(key);
    int placed = 0;
    for (const std::string& key : order) {
        QToolButton* button = mechanismButtons_.value(QString::fromStdString(key));
        // This is the action's own flag, which holds even before the window is on screen; a
        // widget's `isVisible` would still be false then.
        const bool shown = tool(QString::fromStdString(key))->isVisible();
        button->setVisible(shown);
        if (!shown) continue;
        // Fills rows from the left, three to a row: the fifth shown tool has `placed` = 4 and goes
        // to row 1, column 1, counted from 0.
        mechanismToolGrid_->addWidget(button, placed / kToolColumns, placed % kToolColumns);
        ++placed;
    }
}

void frmAxisDesign::topToolClicked(const QString& sKey) {
    if (sKey == "vseToolAppend" || sKey == "vseToolInsert" || sKey == "vseToolReplace") {
        mSubExecuteChainCommand(sKey);
    } else if (sKey == "vseToolCut") {
        cutSelected();
    } else if (sKey == "vseToolCopy") {
        mSubAssignBufferIcon(-1);
    } else if (sKey == "vseToolAnalyze") {
        parameterPanel_->analyzeAxis();
    } else if (sKey == "ClearMotor") {
        parameterPanel_->mSubClearMotor();
    } else if (sKey == "Database") {
        // The panel works with the selection last given to it, so the current one is passed on
        // before the catalog pick.
        syncParameterSelection();
        parameterPanel_->pickMotorFromCatalog();
    } else if (sKey == "vseToolHelp") {
        mSubShowHelpTopic("AxisDesign.htm");
    }
}

void frmAxisDesign::headerToolClicked(const QString& sKey) {
    // Clicks on the other header tools have no effect here.
    if (sKey == "Help") mSubShowMechanismHelp();
}

// Sorts a click into one of three cases: a category changes the tools on offer, a vendor tool
// opens its dialog, and any other known tool becomes the armed mechanism.
void frmAxisDesign::mechanismToolClicked(const QString& sKey) {
    const std::string key = sKey.toStdString();
    const auto& categories = mechanismCategories();
    for (size_t i = 0; i < categories.size(); ++i) {
        if (key != categories[i].key) continue;
        // Keeps exactly one category checked. A click on the category already checked has just
        // unchecked it, and this puts the mark back.
        for (const MechanismCategory& other : categories)
            tool(other.key)->setChecked(key == other.key);
        // The old tools are hidden first because showing a category only adds to what is visible.
        // The category number counts from 1, so index 1 is passed as category 2.
        mSubResetMechanismTools(true);
        mSubShowMechanismCategory(static_cast<int>(i) + 1);
        return;
    }
    if (key == "Shimpo" || key == "FESTO") {
        // The vendor dialogs leave the armed kind as it was until they hand something over.
        tool(sKey)->setChecked(false);
        if (key == "Shimpo")
            mSubOpenShimpoDialog();
        else
            mSubOpenFestoDialog();
        return;
    }
    const MechanismKind* kind = findMechanismTool(key);
    if (key != "Buffer" && !kind) {
        // -1 means that no mechanism is armed.
        armedMechanism_ = -1;
        return;
    }
    // Clearing all marks and then setting one makes the tools exclusive, and a second click on the
    // armed tool leaves it armed.
    mSubResetMechanismTools(false);
    tool(sKey)->setChecked(true);
    // The clipboard tool may have no kind, so `kArmedClipboard` stands in for the code.
    armedMechanism_ = kind ? kind->code : kArmedClipboard;
}

// Shows the tools of a category counted from 1; a number outside the list shows no further tools.
// Tools already visible stay so, hence the caller hides them beforehand, and nothing is armed
// afterwards.
void frmAxisDesign::mSubShowMechanismCategory(int nCategory) {
    const auto& categories = mechanismCategories();
    if (nCategory >= 1 && nCategory <= static_cast<int>(categories.size())) {
        for (const std::string& key : categories[nCategory - 1].tools)
            tool(QString::fromStdString(key))->setVisible(true);
    }
    relayoutMechanismTools();
    armedMechanism_ = -1;
}

// Clears the check marks and, with `bHide`, empties the grid too. `armedMechanism_` is left alone,
// so each caller must bring it in line with the marks.
void frmAxisDesign::mSubResetMechanismTools(bool bHide) {
    for (const std::string& key : mechanismToolKeys()) {
        QAction* action = tool(QString::fromStdString(key));
        action->setChecked(false);
        if (bHide) action->setVisible(false);
    }
    if (bHide) relayoutMechanismTools();
}

void frmAxisDesign::mSubShowDataEntryState(int nAxis, int nPosition) {
    const bool complete = mbFctMechanismDataComplete(nAxis, nPosition);
    tool("True")->setVisible(complete);
    tool("False")->setVisible(!complete);
}

void frmAxisDesign::mSubShowMechanismHelp() {
    // -1 stands for no selection; both the position and the icon must be set before a mechanism
    // type can be asked for.
    if (selectedPosition_ == -1 || selectedIconIndex_ == -1) return;
    mSubShowHelpTopic(msFctMechanismHelpTopic(mnFctGetMechanismType(slot(), selectedPosition_)));
}

// Fills the window once its axis is known. The panel gets the axis first because the steps after
// it write and format its tables.
void frmAxisDesign::firstActivation() {
    parameterPanel_->setAxis(slot());
    mSubInitMotorIcon(true);
    mSubFormatMotorTable(9);
    mSubFormatMechanismTable(19);
    // Checking the action from code does not trigger it, so the category's tools have to be shown
    // by a call of their own.
    tool("Loads")->setChecked(true);
    mSubShowMechanismCategory(1);
    mSubRebuildAxisChain();
    // Takes the same path as a click on the motor icon, after the chain has been rebuilt.
    imgMotor_Click();
    mSubAssignBufferIcon(mnFctGetClipboardMechanismType());
    // Cleared last, so the flag still reads true throughout the steps above.
    firstActivation_ = false;
}

bool frmAxisDesign::eventFilter(QObject* watched, QEvent* event) {
    // The strip's scene follows the strip's width.
    if (watched == picAxisDesign && event->type() == QEvent::Resize) fitStripToChain();
    return AxisWindow::eventFilter(watched, event);
}

// The panel does not read the window's members, so the selection is pushed to it before tables are
// written or formatted.
void frmAxisDesign::syncParameterSelection() {
    parameterPanel_->setSelection(motorSelected_, selectedPosition_);
}

void frmAxisDesign::mSubWriteLoadDataToTable() {
    syncParameterSelection();
    parameterPanel_->mSubWriteLoadDataToTable();
    // Sent after the table is written, so listeners find the new contents.
    emit redrawn();
}

void frmAxisDesign::mSubWriteMechanismDataToTable(int nPosition) {
    syncParameterSelection();
    parameterPanel_->mSubWriteMechanismDataToTable(nPosition);
    emit redrawn();
}

void frmAxisDesign::mSubWriteMotorDataToTable(bool bIncludeBrake, bool bClearing,
                                              bool bExternalCall) {
    // The selection goes first here too, since this method is also reached from outside the window
    // through `axisChanged`.
    syncParameterSelection();
    parameterPanel_->mSubWriteMotorDataToTable(bIncludeBrake, bClearing, bExternalCall);
    emit redrawn();
}

void frmAxisDesign::axisChanged(int /*nAxisID*/, AxisChange change) {
    // Other changes are ignored. A motor taken without its brake, for example, passes false for
    // the brake, false for clearing and true for a call from outside.
    if (change == AxisChange::MotorTakenWithBrake || change == AxisChange::MotorTakenWithoutBrake)
        mSubWriteMotorDataToTable(change == AxisChange::MotorTakenWithBrake, false, true);
}

// Formatting alone does not send `redrawn`, unlike the writing methods.
void frmAxisDesign::mSubFormatMechanismTable(int nRows) {
    syncParameterSelection();
    parameterPanel_->mSubFormatMechanismTable(nRows);
}

void frmAxisDesign::mSubFormatMotorTable(int nRows) {
    syncParameterSelection();
    parameterPanel_->mSubFormatMotorTable(nRows);
}

void frmAxisDesign::mSubShowMechanismInertia() {
    parameterPanel_->mSubShowMechanismInertia(selectedPosition_);
}

// Writes all three tables again so that their figures appear in the current unit system. Each of
// the calls sends `redrawn`, so listeners hear it three times.
void frmAxisDesign::mSubUpdateToUnitSystem() {
    mSubWriteLoadDataToTable();
    mSubWriteMechanismDataToTable(-1);
    mSubWriteMotorDataToTable(true, false, true);
}

#include "moc_frmAxisDesign.cpp"
