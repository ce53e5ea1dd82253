// The catalog tree of a catalog of many motors worked with its commands: Expand Tree on the tree
// as it starts and on a tree already open, and a double click on a motor family. Each shows the
// items open and with the pictures it always did, and measures every item of the tree a few
// times at most, however many items it changes: a view that measured its rows after each change
// would freeze the window on a catalog of the size vendors ship. Every name shown stands whole,
// however far it is from the rows in view when the tree last changed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>

#include "catalog/data/basCatalogFiles.h"
#include "catalog/data/basCatalogTree.h"
#include "tests/catalog/ui/CatalogWindowFixture.h"
#include "tests/support/SqlFixture.h"
#include "tests/support/ui/Screenshots.h"

namespace large_tree_test {

using catalog_ui_testing::CatalogWindowTest;

namespace {

constexpr const char* kSample = "SampleMotors.UDB";
constexpr int kMotors = 1200;

// The view's own item drawing, counting how often the view measures an item.
class MeasuringDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        ++measured;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    mutable int measured = 0;
};

// The picture an item shows, told by its image; -1 for none of the tree's three.
int shownPicture(const QTreeWidgetItem& item) {
    const QImage shown = item.icon(0).pixmap(16).toImage();
    if (shown.isNull()) return -1;
    QStyle* style = QApplication::style();
    const std::pair<QStyle::StandardPixmap, int> pictures[] = {
        {QStyle::SP_DirOpenIcon, kPictureOpen},
        {QStyle::SP_FileIcon, kPictureLeaf},
        {QStyle::SP_DirClosedIcon, kPictureClosed}};
    for (const auto& [pixmap, picture] : pictures)
        if (style->standardIcon(pixmap).pixmap(16).toImage() == shown) return picture;
    return -1;
}

// The sample catalog with its motors copied, each copy in its original's family under a new
// product key, to kMotors motors: more rows than the view measures around the ones it shows.
class ManyMotors : public CatalogWindowTest {
  protected:
    void SetUp() override {
        testing_support::createDatabase(
            folder.file(kSample),
            "WITH RECURSIVE copy(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM copy WHERE n < " +
                std::to_string(kMotors) +
                ") INSERT INTO MotorData (Manufacturer, MotorFamily, ProductKey) "
                "SELECT Manufacturer, MotorFamily, ProductKey || printf('-C%03d', n) "
                "FROM MotorData, copy ORDER BY n, MotorData.ID LIMIT " +
                std::to_string(kMotors) + " - (SELECT count(*) FROM MotorData)");
        ASSERT_EQ(count(kSample, "SELECT count(*) FROM MotorData"), kMotors);
        mSubRegisterDatabaseFile(kSample);
        startMainWindow();
        ASSERT_TRUE(messages.shown().empty());
        delegate_ = new MeasuringDelegate(&tree());
        tree().setItemDelegate(delegate_);
    }

  public:
    // The motor family with the most motors.
    int largestFamily() const {
        int largest = -1;
        for (int p = 1; p < tree().listCount(); ++p)
            if (gaTreeItems[p - 1].Type == 3 &&
                (largest < 0 ||
                 tree().itemAt(p)->childCount() > tree().itemAt(largest)->childCount()))
                largest = p;
        return largest;
    }
    void expandTree() { clickTool("vseToolExpandTree"); }
    void openManufacturerOfLargestFamily() {
        tree().itemAt(largestFamily())->parent()->setExpanded(true);
    }
    void doubleClickLargestFamily() { doubleClickTreeItem(largestFamily()); }

  protected:
    // The width that shows the item's picture and label whole at its indent.
    int wholeWidth(const QTreeWidgetItem& item) const {
        int depth = tree().rootIsDecorated() ? 1 : 0;
        for (const QTreeWidgetItem* up = item.parent(); up; up = up->parent()) ++depth;
        return depth * tree().indentation() +
               tree().sizeHintForIndex(tree().indexFromItem(&item)).width();
    }
    bool isShown(const QTreeWidgetItem& item) const {
        for (const QTreeWidgetItem* up = item.parent(); up; up = up->parent())
            if (!up->isExpanded()) return false;
        return true;
    }

    // Every item shows the picture the tree gives it, and the view shows it open as the tree
    // says it is.
    void expectViewAgreesWithTree() const {
        for (int p = 0; p < tree().listCount(); ++p) {
            const QTreeWidgetItem& item = *tree().itemAt(p);
            EXPECT_EQ(shownPicture(item), tree().picture(p)) << p;
            if (item.childCount() > 0) {
                EXPECT_EQ(item.isExpanded(), tree().expanded(p)) << p;
            }
        }
    }

    MeasuringDelegate* delegate_ = nullptr;  // the tree's
};

// Whatever part of the tree was in view when it last changed, every name shown stands whole
// when scrolled to, the manufacturer at the top after a change made at the bottom included.
TEST_F(ManyMotors, EveryNameShownStandsWholeWhereverTheTreeWasScrolled) {
    expandTree();
    QTest::keyClick(&tree(), Qt::Key_End);
    expandTree();
    QTest::keyClick(&tree(), Qt::Key_Home);
    QApplication::processEvents();
    ASSERT_GT(tree().listCount(), 1000);
    for (int p = 0; p < tree().listCount(); ++p) {
        const QTreeWidgetItem& item = *tree().itemAt(p);
        if (isShown(item)) {
            EXPECT_GE(tree().columnWidth(0), wholeWidth(item)) << tree().label(p);
        }
    }
    testing_support::saveScreenshot(*window, "Motalog-MDIMain-large-tree-scrolled-back");
}

class LargeTree;

struct Command {
    const char* name;
    // What the user did before, and the command measured.
    std::function<void(LargeTree&)> before;
    std::function<void(LargeTree&)> command;
};

void PrintTo(const Command& command, std::ostream* out) { *out << command.name; }

class LargeTree : public ManyMotors, public ::testing::WithParamInterface<Command> {};

// Expand Tree: every item open; the root, catalog, manufacturers and families show the open
// picture, the motors the leaf.
void expectAllOpen(const OutlineTree& tree) {
    for (int p = 0; p < tree.listCount(); ++p) {
        EXPECT_TRUE(tree.expanded(p)) << p;
        const bool motor = p > 0 && gaTreeItems[p - 1].Type == gnMotorLevel;
        EXPECT_EQ(tree.picture(p), motor ? kPictureLeaf : kPictureOpen) << p;
    }
}

TEST_P(LargeTree, ShowsItsItemsAsAlwaysAndMeasuresEachItemAFewTimesAtMost) {
    const Command& command = GetParam();
    command.before(*this);
    QApplication::processEvents();
    const std::vector<std::string> shown = labels();
    delegate_->measured = 0;
    command.command(*this);
    QApplication::processEvents();
    // The view lays itself out, fits its column and the panel to the names, follows the panel's
    // new width and draws what it shows: a handful of walks over the items. A walk for each
    // item changed would be hundreds.
    EXPECT_LE(delegate_->measured, 10 * tree().listCount());
    EXPECT_EQ(labels(), shown);
    expectViewAgreesWithTree();
    if (std::string(command.name) != "DoubleClickOnAFamily") {
        expectAllOpen(tree());
        return;
    }
    const int family = largestFamily();
    EXPECT_TRUE(tree().expanded(family));
    EXPECT_EQ(tree().picture(family), kPictureOpen);
    for (int p = family + 1; p <= family + tree().itemAt(family)->childCount(); ++p) {
        EXPECT_EQ(tree().picture(p), kPictureLeaf) << p;
        EXPECT_EQ(tree().itemAt(p)->parent(), tree().itemAt(family)) << p;
    }
    // The other families of its manufacturer stay closed.
    const QTreeWidgetItem* manufacturer = tree().itemAt(family)->parent();
    for (int c = 0; c < manufacturer->childCount(); ++c) {
        const int other = tree().positionOf(manufacturer->child(c));
        if (other == family) continue;
        EXPECT_FALSE(tree().expanded(other)) << other;
        EXPECT_EQ(tree().picture(other), kPictureClosed) << other;
    }
    testing_support::saveScreenshot(*window, "Motalog-MDIMain-large-family-opened");
}

INSTANTIATE_TEST_SUITE_P(
    Commands, LargeTree,
    ::testing::Values(Command{"ExpandTreeAsItStarts", [](LargeTree&) {},
                              [](LargeTree& test) { test.expandTree(); }},
                      Command{"ExpandTreeAlreadyOpen", [](LargeTree& test) { test.expandTree(); },
                              [](LargeTree& test) { test.expandTree(); }},
                      Command{"DoubleClickOnAFamily",
                              [](LargeTree& test) { test.openManufacturerOfLargestFamily(); },
                              [](LargeTree& test) { test.doubleClickLargestFamily(); }}),
    [](const ::testing::TestParamInfo<Command>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace large_tree_test
