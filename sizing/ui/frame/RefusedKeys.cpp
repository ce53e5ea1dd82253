#include "sizing/ui/frame/RefusedKeys.h"

#include <QApplication>
#include <QColor>
#include <QKeyEvent>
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
    connect(&box, &QLineEdit::textEdited, this, [this] {
        edited_ = true;
        mark(anyRefused());
    });
}

void RefusedKeys::holdAtMost(int nCharacters) {
    if (length_ == 0) box_.installEventFilter(this);
    length_ = nCharacters;
}

bool RefusedKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &box_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    const bool character =
        typed.size() == 1 && typed.at(0).isPrint() && !(key->modifiers() & Qt::ControlModifier);
    // The key goes into the box all the same: the box shows what the refusal of the entry quotes.
    if (character && box_.text().size() - box_.selectedText().size() >= length_)
        QApplication::beep();
    return false;
}

void RefusedKeys::refuse(const QString& sKey) {
    mSubSignalRefusedKey();
    // Typed over a selection, the key takes its place as any typed key does.
    box_.insert(sKey);
    const int gap = box_.cursorPosition() - static_cast<int>(sKey.size());
    if (gap < 0 || box_.text().mid(gap, sKey.size()) != sKey) {
        // Kept out of the text by a limit of the box itself: the entry is never taken.
        lost_ = true;
        mark(true);
        return;
    }
    keys_.push_back({gap, sKey});
    mark(true);
}

bool RefusedKeys::beyondLength() const {
    return length_ > 0 && edited_ && box_.text().size() > length_;
}

bool RefusedKeys::anyRefused() const { return lost_ || !keys_.empty() || beyondLength(); }

bool RefusedKeys::endEntry() {
    if (warning_) return false;
    const bool taken = !anyRefused();
    if (!taken) {
        // The box stays marked, and its entry refused, while the warning says why: the focus
        // coming back to the box as the warning closes finds no value in it to keep.
        warning_ = true;
        const QPointer<RefusedKeys> alive(this);
        mSubWarnNotANumber(box_.text().toStdString());
        if (!alive) return false;
        warning_ = false;
    }
    keys_.clear();
    edited_ = false;
    lost_ = false;
    mark(false);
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
        const int end = key.gap + static_cast<int>(key.key.size());
        // A refused key the edit replaced or deleted is no longer part of the entry.
        if (key.gap < replacedEnd && end > head) continue;
        if (key.gap >= replacedEnd) key.gap += growth;
        kept.push_back(std::move(key));
    }
    keys_ = std::move(kept);
    text_ = sText;
    mark(anyRefused());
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
