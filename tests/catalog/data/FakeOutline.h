#pragma once

// A tree control in memory: the positions with their label, indent, expanded state and picture
// and the selected position, for tests of the catalog tree without a window.

#include <string>
#include <vector>

#include "catalog/data/basCatalogTree.h"

namespace catalog_testing {

class FakeOutline : public OutlineControl {
  public:
    struct Position {
        std::string label;
        int indent = 0;
        bool expanded = false;
        int picture = kPictureClosed;
    };

    FakeOutline() { previous_ = setCatalogOutline(this); }
    ~FakeOutline() override { setCatalogOutline(previous_); }

    void clear() override {
        items.clear();
        selected = -1;
    }
    void addItem(const std::string& label) override { items.push_back({label}); }
    int listCount() const override { return static_cast<int>(items.size()); }
    std::string label(int p) const override { return valid(p) ? items[p].label : ""; }
    void setLabel(int p, const std::string& label) override {
        if (valid(p)) items[p].label = label;
    }
    void setIndent(int p, int indent) override {
        if (valid(p)) items[p].indent = indent;
    }
    bool expanded(int p) const override { return valid(p) && items[p].expanded; }
    void setExpanded(int p, bool expanded) override {
        if (valid(p)) items[p].expanded = expanded;
    }
    int picture(int p) const override { return valid(p) ? items[p].picture : 0; }
    void setPicture(int p, int picture) override {
        if (valid(p)) items[p].picture = picture;
    }
    int listIndex() const override { return selected; }
    void setListIndex(int p) override { selected = p; }

    // The position whose label, without blanks at its ends, is that text; -1 when none.
    int find(const std::string& text) const {
        for (int p = 0; p < listCount(); ++p)
            if (items[p].label == " " + text) return p;
        return -1;
    }

    std::vector<Position> items;
    int selected = -1;

  private:
    bool valid(int p) const { return p >= 0 && p < listCount(); }
    OutlineControl* previous_ = nullptr;
};

}  // namespace catalog_testing
