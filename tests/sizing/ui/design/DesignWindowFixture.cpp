/*
 * Drives real axis design windows inside an MDI area so tests can click tools and chain icons and
 * look at the result. The database and its lookup tables are loaded once per suite, while axes,
 * clipboard and slots are global state reset around each test. A test opens a window for a slot,
 * which also registers it in the shared window table, then acts through the click helpers. These
 * find tools by key and icons by name or left-to-right position.
 */
#include "tests/sizing/ui/design/DesignWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QToolButton>

#include "common/basEnvironment.h"
#include "common/basSystemDatabase.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/ui/design/ChainIconItem.h"
#include "sizing/ui/frame/basScreenControl.h"

namespace testing_support {

namespace {

std::unique_ptr<TempProgramFolder> folder;

// Reserves the slots up to the one asked for, as opening their windows does.
void reserveSlot(int slot) {
    // Passing false only looks and passing true takes the slot. If the finder reports 2, 3, 4 and
    // then 5, asking for 4 takes three slots and stops at 5; -1 means none is left.
    for (int free = mnFctFindFreeAxisSlot(false); free != -1 && free <= slot;
         free = mnFctFindFreeAxisSlot(false))
        mnFctFindFreeAxisSlot(true);
}

}  // namespace

void DesignWindowTest::SetUpTestSuite() {
    folder = std::make_unique<TempProgramFolder>();
    gsImagesPath = folder->path() + "Images/";
    gsSystemDatabase = folder->path() + "Quantello.Mdb";
    // A failed assertion returns at once, so the later tables are not loaded.
    ASSERT_TRUE(mbFctOpenSystemDatabase());
    ASSERT_TRUE(mbFctLoadUnitList());
    ASSERT_TRUE(mbFctLoadConversionFactors());
    ASSERT_TRUE(mbFctLoadParameterSetup());
}

void DesignWindowTest::TearDownTestSuite() {
    // The database file lies in the temporary folder, so it is closed before the folder is
    // released.
    mSubCloseSystemDatabase();
    folder.reset();
}

void DesignWindowTest::SetUp() {
    mSubClearAllAxes();
    mSubInitMechanismClipboard();
    mSubResetAxisSlots();
    area.resize(1200, 900);
    // Child widgets count as visible only when their ancestors are shown, and clickTool depends on
    // that.
    area.show();
}

void DesignWindowTest::TearDown() {
    // Windows go first, while the axes they display still exist.
    mSubUnloadAllAxisWindows();
    mSubClearAllAxes();
    mSubInitMechanismClipboard();
    mSubResetAxisSlots();
}

FakeProfileWindow& DesignWindowTest::openProfile(int slot) {
    if (!mbFctAxisExists(slot)) mSubAddAxis(slot);
    reserveSlot(slot);
    auto* window = new FakeProfileWindow;
    // The area takes ownership through the subwindow; the table holds a plain pointer.
    area.addSubWindow(window);
    axisWindows(AxisWindowKind::Profile)[slot] = window;
    window->setTag(QString::number(slot));
    return *window;
}

frmAxisDesign& DesignWindowTest::openWindow(int slot, const std::vector<int>& chain) {
    if (!mbFctAxisExists(slot)) mSubAddAxis(slot);
    // Types are appended in order, after any mechanisms an existing axis already has, and before
    // the window is created.
    for (int type : chain) mSubAppendMechanism(slot, type);
    reserveSlot(slot);
    auto* window = new frmAxisDesign;
    QMdiSubWindow* frame = area.addSubWindow(window);
    axisWindows(AxisWindowKind::Design)[slot] = window;
    window->setTag(QString::number(slot));
    frame->resize(1000, 720);
    frame->show();
    window->Form_Activate();
    return *window;
}

void DesignWindowTest::clickTool(frmAxisDesign& window, const char* key) {
    QAction* action = window.tool(key);
    ASSERT_NE(action, nullptr) << key;
    for (QToolButton* button : window.findChildren<QToolButton*>()) {
        if (button->defaultAction() == action && button->isVisible()) {
            // A disabled button ignores click(), and no failure is reported then.
            button->click();
            return;
        }
    }
    // A tool bar button has no object name of ours; the action stands for it.
    ASSERT_TRUE(action->isVisible() && action->isEnabled()) << key;
    action->trigger();
}

void DesignWindowTest::arm(frmAxisDesign& window, const char* category, const char* key) {
    // The category click is handled first, so the tool's visibility is judged afterwards.
    clickTool(window, category);
    clickTool(window, key);
}

ChainIconItem* DesignWindowTest::icon(frmAxisDesign& window, const QString& name) {
    auto* view = window.findChild<QGraphicsView*>("picAxisDesign");
    for (QGraphicsItem* item : view->scene()->items())
        if (auto* picture = dynamic_cast<ChainIconItem*>(item);
            picture && picture->objectName() == name)
            return picture;
    return nullptr;
}

ChainIconItem* DesignWindowTest::iconAt(frmAxisDesign& window, int position) {
    auto* view = window.findChild<QGraphicsView*>("picAxisDesign");
    std::vector<ChainIconItem*> icons;
    for (QGraphicsItem* item : view->scene()->items()) {
        auto* picture = dynamic_cast<ChainIconItem*>(item);
        if (picture && picture->objectName().startsWith("imgMechanism_")) icons.push_back(picture);
    }
    // Scene items come in stacking order, hence the sort. With icons at x 300, 20 and 160,
    // position 1 gives the one at 160 and position 3 gives null. Positions must not be negative.
    std::sort(icons.begin(), icons.end(),
              [](ChainIconItem* a, ChainIconItem* b) { return a->pos().x() < b->pos().x(); });
    return position < static_cast<int>(icons.size()) ? icons[position] : nullptr;
}

void DesignWindowTest::clickIcon(frmAxisDesign& window, ChainIconItem* item) {
    ASSERT_NE(item, nullptr);
    auto* view = window.findChild<QGraphicsView*>("picAxisDesign");
    // The point is fixed before the press, so the release lands there even if the press moves the
    // icon.
    const QPoint at = view->mapFromScene(item->sceneBoundingRect().center());
    const QPointF global = view->viewport()->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // A graphics view receives mouse input through its viewport. sendEvent is synchronous, so the
    // handling is done on return.
    QApplication::sendEvent(view->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &release);
}

void DesignWindowTest::clickPosition(frmAxisDesign& window, int position) {
    // A position past the last icon yields null, which clickIcon reports as a failure.
    clickIcon(window, iconAt(window, position));
}

}  // namespace testing_support
