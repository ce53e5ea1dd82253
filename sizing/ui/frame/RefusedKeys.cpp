#include "sizing/ui/frame/RefusedKeys.h"

#include <QApplication>
#include <QColor>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>
#include <utility>

#include "common/EntryCheck.h"
#include "sizing/ui/frame/MainWindowServices.h"

namespace {

// The background of a box whose entry will not be taken: a pale red that leaves the text legible.
const QColor kMarkedBackground(255, 214, 214);

}  // namespace

RefusedKeys& RefusedKeys::of(QLineEdit& box) {
    if (auto* record = box.findChild<RefusedKeys*>(QString(), Qt::FindDirectChildrenOnly))
        return *record;
    return *new RefusedKeys(box);
}

RefusedKeys::RefusedKeys(QLineEdit& box) : QObject(&box), box_(box), text_(box.text()) {
    connect(&box, &QLineEdit::textChanged, this, &RefusedKeys::follow);
}

void RefusedKeys::refuse(const QString& sKey) {
    mSubSignalRefusedKey();
    keep(sKey);
}

void RefusedKeys::refuseShown(const QString& sKey) {
    mSubSignalRefusedKey();
    // Typed over a selection, the key takes its place as any typed key does.
    box_.insert(sKey);
    const int gap = box_.cursorPosition() - static_cast<int>(sKey.size());
    if (gap < 0 || box_.text().mid(gap, sKey.size()) != sKey) {
        // A box that holds no more characters keeps the key out of its text.
        keep(sKey);
        return;
    }
    shown_.push_back({gap, sKey});
    mark(true);
}

void RefusedKeys::refuseBeyondLength(const QString& sKey) {
    QApplication::beep();
    keep(sKey);
}

void RefusedKeys::keep(const QString& sKey) {
    // A key typed over a selection would have stood where the selection begins.
    const int gap = box_.hasSelectedText() ? box_.selectionStart() : box_.cursorPosition();
    keys_.push_back({gap, sKey});
    refused_ = true;
    mark(true);
}

QString RefusedKeys::typedText() const {
    QString typed;
    for (int position = 0; position <= text_.size(); ++position) {
        for (const Key& kept : keys_)
            if (kept.gap == position) typed += kept.key;
        if (position < text_.size()) typed += text_.at(position);
    }
    return typed;
}

bool RefusedKeys::endEntry() {
    const bool taken = !anyRefused();
    const QString typed = typedText();
    keys_.clear();
    shown_.clear();
    refused_ = false;
    // The box stays marked while the warning says why its entry is not taken.
    const QPointer<RefusedKeys> alive(this);
    if (!taken) mSubWarnNotANumber(typed.toStdString());
    if (alive) mark(false);
    return taken;
}

void RefusedKeys::follow(const QString& sText) {
    // The edit replaced the part between the texts' common beginning and common end.
    const int shorter = static_cast<int>(std::min(text_.size(), sText.size()));
    int head = 0;
    while (head < shorter && text_.at(head) == sText.at(head)) ++head;
    int tail = 0;
    while (tail < shorter - head &&
           text_.at(text_.size() - 1 - tail) == sText.at(sText.size() - 1 - tail))
        ++tail;
    const int replacedEnd = static_cast<int>(text_.size()) - tail;
    const int growth = static_cast<int>(sText.size() - text_.size());
    std::vector<Key> kept;
    for (Key key : keys_) {
        // A key that stood inside the replaced text went with it; the entry still lost it.
        if (key.gap > head && key.gap < replacedEnd) continue;
        if (key.gap >= replacedEnd && key.gap > head) key.gap += growth;
        kept.push_back(std::move(key));
    }
    keys_ = std::move(kept);
    std::vector<Key> shown;
    for (Key key : shown_) {
        const int end = key.gap + static_cast<int>(key.key.size());
        // A shown key the edit replaced or deleted is no longer part of the entry.
        if (key.gap < replacedEnd && end > head) continue;
        if (key.gap >= replacedEnd) key.gap += growth;
        shown.push_back(std::move(key));
    }
    shown_ = std::move(shown);
    text_ = sText;
    if (!anyRefused()) mark(false);
}

void RefusedKeys::mark(bool bMarked) {
    if (bMarked == marked_) return;
    marked_ = bMarked;
    if (!bMarked) {
        // A box that took its colours from its window takes them from there again.
        box_.setPalette(ownPalette_ ? unmarked_ : QPalette());
        return;
    }
    ownPalette_ = box_.testAttribute(Qt::WA_SetPalette);
    unmarked_ = box_.palette();
    QPalette marked = unmarked_;
    marked.setColor(QPalette::Base, kMarkedBackground);
    box_.setPalette(marked);
}

#include "moc_RefusedKeys.cpp"
