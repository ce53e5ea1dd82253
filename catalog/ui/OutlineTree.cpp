#include "catalog/ui/OutlineTree.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <algorithm>

OutlineTree::OutlineTree(QWidget* parent) : QTreeWidget(parent) {
    // The style reads its pictures from image files each time it is asked; a tree shows
    // hundreds of entries with three pictures, so it asks once.
    QStyle* style = QApplication::style();
    openPicture_ = style->standardIcon(QStyle::SP_DirOpenIcon);
    leafPicture_ = style->standardIcon(QStyle::SP_FileIcon);
    closedPicture_ = style->standardIcon(QStyle::SP_DirClosedIcon);
    setObjectName("outTree");
    setHeaderHidden(true);
    setColumnCount(1);
    setExpandsOnDoubleClick(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Long names scroll sideways instead of being cut off in the narrow panel.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(this, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* item) { rememberExpansion(item, true); });
    connect(this, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* item) { rememberExpansion(item, false); });
}

void OutlineTree::clear() {
    QTreeWidget::clear();
    entries_.clear();
    positions_.clear();
}

void OutlineTree::addItem(const std::string& label) {
    auto* item = new QTreeWidgetItem(QStringList{QString::fromStdString(label)});
    addTopLevelItem(item);
    const int position = static_cast<int>(entries_.size());
    entries_.push_back({item, 0, false, -1, -1, -1});
    positions_.emplace(item, position);
    showPicture(position);
    if (position > 0) showPicture(position - 1);
}

int OutlineTree::listCount() const { return static_cast<int>(entries_.size()); }

QTreeWidgetItem* OutlineTree::itemAt(int position) const {
    if (position < 0 || position >= listCount()) return nullptr;
    return entries_[position].item;
}

int OutlineTree::widestItemWidth() const { return widestWidth(false); }

int OutlineTree::sizeHintForColumn(int column) const {
    if (column != 0 || entries_.empty()) return QTreeWidget::sizeHintForColumn(column);
    return widestWidth(true);
}

int OutlineTree::widestWidth(bool shownOnly) const {
    // Items come after the item they hang below, so one walk down the list knows each item's
    // depth and whether it is shown from its parent's.
    std::vector<int> depth(entries_.size());
    std::vector<char> shown(entries_.size());
    const int rootDepth = rootIsDecorated() ? 1 : 0;
    int widest = 0;
    for (size_t p = 0; p < entries_.size(); ++p) {
        const QTreeWidgetItem* parentItem = entries_[p].item->parent();
        const int parent = parentItem ? positionOf(parentItem) : -1;
        depth[p] = parent < 0 ? rootDepth : depth[parent] + 1;
        shown[p] = parent < 0 || (shown[parent] && parentItem->isExpanded());
        if (shownOnly && !shown[p]) continue;
        widest = std::max(widest, depth[p] * indentation() + itemWidth(static_cast<int>(p)));
    }
    return widest;
}

int OutlineTree::itemWidth(int position) const {
    // Measuring a label lays out its text: each is measured once, not at every change of the
    // tree, which would cost the whole tree's text for a single item opened.
    const Entry& entry = entries_[position];
    if (entry.width < 0) entry.width = sizeHintForIndex(indexFromItem(entry.item)).width();
    return entry.width;
}

void OutlineTree::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        for (Entry& entry : entries_) entry.width = -1;
    QTreeWidget::changeEvent(event);
}

void OutlineTree::changeMany(const std::function<void()>& changes) {
    // Each change of a laid-out view lays it out again and fits the column to its rows, so a
    // change to every item would cost as many layouts as there are items. With a layout pending,
    // the view only records the changes, and lays itself out once at the end.
    if (changing_++ == 0) scheduleDelayedItemsLayout();
    changes();
    if (--changing_ == 0) executeDelayedItemsLayout();
}

int OutlineTree::positionOf(const QTreeWidgetItem* item) const {
    const auto found = positions_.find(item);
    return found == positions_.end() ? -1 : found->second;
}

std::string OutlineTree::label(int position) const {
    QTreeWidgetItem* item = itemAt(position);
    return item ? item->text(0).toStdString() : std::string();
}

void OutlineTree::setLabel(int position, const std::string& label) {
    QTreeWidgetItem* item = itemAt(position);
    if (!item) return;
    entries_[position].width = -1;
    item->setText(0, QString::fromStdString(label));
}

void OutlineTree::setIndent(int position, int indent) {
    QTreeWidgetItem* item = itemAt(position);
    if (!item) return;
    entries_[position].indent = indent;
    // The item hangs below the nearest item above it with a smaller indent.
    QTreeWidgetItem* parentItem = nullptr;
    for (int p = position - 1; p >= 0; --p) {
        if (entries_[p].indent < indent) {
            parentItem = entries_[p].item;
            break;
        }
    }
    QTreeWidgetItem* current = item->parent();
    if (current == parentItem) return;
    if (current)
        current->removeChild(item);
    else
        takeTopLevelItem(indexOfTopLevelItem(item));
    if (parentItem) {
        parentItem->addChild(item);
        // Qt forgets the expansion of an item that gains its first child; give it back.
        parentItem->setExpanded(entries_[positionOf(parentItem)].expanded);
        showPicture(positionOf(parentItem));
    } else {
        addTopLevelItem(item);
    }
    item->setExpanded(entries_[position].expanded);
}

bool OutlineTree::expanded(int position) const {
    return position >= 0 && position < listCount() && entries_[position].expanded;
}

void OutlineTree::setExpanded(int position, bool expanded) {
    QTreeWidgetItem* item = itemAt(position);
    if (!item) return;
    if (entries_[position].expanded == expanded && item->isExpanded() == expanded) return;
    entries_[position].expanded = expanded;
    item->setExpanded(expanded);
    showPicture(position);
}

int OutlineTree::picture(int position) const {
    if (position < 0 || position >= listCount()) return kPictureClosed;
    const Entry& entry = entries_[position];
    if (entry.picture >= 0) return entry.picture;
    if (entry.item->childCount() == 0) return kPictureLeaf;
    return entry.expanded ? kPictureOpen : kPictureClosed;
}

void OutlineTree::setPicture(int position, int picture) {
    if (position < 0 || position >= listCount()) return;
    entries_[position].picture = picture;
    showPicture(position);
}

void OutlineTree::showPicture(int position) {
    QTreeWidgetItem* item = itemAt(position);
    if (!item) return;
    // Every picture written makes the view measure its rows again: write only a new one.
    const int shown = picture(position);
    if (entries_[position].shownPicture == shown) return;
    entries_[position].shownPicture = shown;
    switch (shown) {
        case kPictureOpen:
            item->setIcon(0, openPicture_);
            break;
        case kPictureLeaf:
            item->setIcon(0, leafPicture_);
            break;
        default:
            item->setIcon(0, closedPicture_);
            break;
    }
}

void OutlineTree::rememberExpansion(QTreeWidgetItem* item, bool expanded) {
    const int position = positionOf(item);
    if (position < 0) return;
    entries_[position].expanded = expanded;
    showPicture(position);
}

int OutlineTree::listIndex() const { return positionOf(currentItem()); }

void OutlineTree::setListIndex(int position) {
    QTreeWidgetItem* item = itemAt(position);
    setCurrentItem(item);
    if (item) {
        item->setSelected(true);
        scrollToItem(item);
    }
}

void OutlineTree::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && currentItem() && event->modifiers() == Qt::NoModifier) {
        emit returnPressed(currentItem());
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

#include "moc_OutlineTree.cpp"
