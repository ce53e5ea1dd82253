#pragma once

// The catalog tree control: a tree widget addressed the way the catalog tree's list works with
// it, by flat positions (0 the root) with an indent, an expanded state and a picture each.

#include <QIcon>
#include <QTreeWidget>
#include <functional>
#include <unordered_map>
#include <vector>

#include "catalog/data/basCatalogTree.h"

class OutlineTree : public QTreeWidget, public OutlineControl {
    Q_OBJECT
  public:
    explicit OutlineTree(QWidget* parent = nullptr);

    void clear() override;
    void addItem(const std::string& label) override;
    int listCount() const override;
    std::string label(int position) const override;
    void setLabel(int position, const std::string& label) override;
    void setIndent(int position, int indent) override;
    bool expanded(int position) const override;
    void setExpanded(int position, bool expanded) override;
    int picture(int position) const override;
    void setPicture(int position, int picture) override;
    int listIndex() const override;
    void setListIndex(int position) override;

    // The tree position of an item of the widget; -1 for none.
    int positionOf(const QTreeWidgetItem* item) const;
    // The item at a tree position; null outside the list.
    QTreeWidgetItem* itemAt(int position) const;
    // The width, in pixels from the view's left edge, that shows every item's picture and label
    // whole at its indent, collapsed items included.
    int widestItemWidth() const;
    // The width that shows every shown item of column 0 whole, which the column takes.
    int sizeHintForColumn(int column) const override;
    // Runs changes to many items (expanded states, pictures) and lays the view out once after
    // them instead of after each.
    void changeMany(const std::function<void()>& changes);

  signals:
    // Enter or Return pressed on the current item.
    void returnPressed(QTreeWidgetItem* item);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // The widest item's width from the view's left edge, of the shown items or of all.
    int widestWidth(bool shownOnly) const;
    // The width of an item's picture and label.
    int itemWidth(int position) const;
    void showPicture(int position);
    void rememberExpansion(QTreeWidgetItem* item, bool expanded);

    struct Entry {
        QTreeWidgetItem* item = nullptr;
        int indent = 0;
        bool expanded = false;
        int picture = -1;        // -1: by expansion and children
        int shownPicture = -1;   // the one the item shows; -1 none yet
        mutable int width = -1;  // of its picture and label; -1 not measured yet
    };
    std::vector<Entry> entries_;
    // The position of each item, for the view's signals, which name items.
    std::unordered_map<const QTreeWidgetItem*, int> positions_;
    int changing_ = 0;  // depth of changeMany
    QIcon openPicture_;
    QIcon leafPicture_;
    QIcon closedPicture_;
};
