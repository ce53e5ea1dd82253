#pragma once

// The keys a numeric box refused during one entry. A refused key leaves the other keys standing
// for a different number ("2.5e-3" would leave 2.53, "-7" in a field without a minus 7), so an
// entry that lost a key is never taken as that number: the box is marked from the first refused
// key on, and when the entry ends it is refused whole, quoting what was typed. A table cell's
// editor shows a refused key where it was typed, so that the cell shows the text its refusal
// quotes; a box keeps it out of its text.

#include <QObject>
#include <QPalette>
#include <QString>
#include <vector>

class QLineEdit;

class RefusedKeys : public QObject {
    Q_OBJECT
  public:
    // The record of the box, made on first use; the box owns it.
    static RefusedKeys& of(QLineEdit& box);

    // A key the field's key filter refused: a beep and, in the status label, what the field
    // takes (mSubSignalRefusedKey); the key is kept where it was typed.
    void refuse(const QString& sKey);
    // A key the field's key filter refused, as refuse() takes it, typed into the box where it
    // stands marked as refused: the box shows what a refusal of the entry quotes. Deleted again,
    // it is no longer part of the entry.
    void refuseShown(const QString& sKey);
    // A key beyond the characters the box holds: a beep; the key is kept where it was typed.
    void refuseBeyondLength(const QString& sKey);
    // True when a key of the current entry was refused and is still part of it.
    bool anyRefused() const { return refused_ || !shown_.empty(); }
    // What was typed: the box's text with the refused keys where they were typed.
    QString typedText() const;
    // The entry has ended. With a refused key still part of it, it is not taken: a warning says so,
    // quoting what was typed (text 618), over the box still marked, and the result is false.
    // Afterwards the box is no longer marked and the next entry starts afresh.
    [[nodiscard]] bool endEntry();

  private:
    explicit RefusedKeys(QLineEdit& box);
    void keep(const QString& sKey);
    // Moves the kept and the shown keys with an edit of the box's text (typed, deleted,
    // replaced, pasted); a shown key the edit took away is gone from the entry.
    void follow(const QString& sText);
    void mark(bool bMarked);

    struct Key {
        int gap;  // the position in the box's text the key was typed at
        QString key;
    };
    QLineEdit& box_;
    QString text_;
    // Refused keys out of the box's text, and those in it (gap: where the key's text begins).
    std::vector<Key> keys_;
    std::vector<Key> shown_;
    // A key was kept out of the text: the entry has lost it for good.
    bool refused_ = false;
    bool marked_ = false;
    bool ownPalette_ = false;
    QPalette unmarked_;
};
