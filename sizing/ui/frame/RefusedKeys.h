#pragma once

// The keys a numeric box refused during one entry. A refused key leaves the other keys standing
// for a different number ("2.5e-3" would leave 2.53, "-7" in a field without a minus 7), so an
// entry with a refused key is never taken as that number. The key stands in the box where it was
// typed, marked from the first refused key on, so that the box shows exactly the text its
// refusal quotes; when the entry ends it is refused whole. A refused key deleted again is no
// longer part of the entry.

#include <QObject>
#include <QPalette>
#include <QString>
#include <vector>

class QLineEdit;

class RefusedKeys : public QObject {
    Q_OBJECT
  public:
    // The record of the box, made on first use; the box owns it. The box has no maximum length
    // or validator of its own, which would keep a refused key out of its text.
    static RefusedKeys& of(QLineEdit& box);

    // The box holds at most this many characters: a key typed beyond them beeps and stands in
    // the box, marked, and an entry the user leaves longer, typed or pasted, is refused whole. A
    // text the program writes may be longer. Key filters the window installs on the box after
    // this judge a key first.
    void holdAtMost(int nCharacters);
    // A key the field's key filter refused: a beep and, in the status label, what the field
    // takes (mSubSignalRefusedKey); the key is typed into the box, where it stands marked.
    void refuse(const QString& sKey);
    // True when the current entry holds a refused key or more characters than the box holds.
    bool anyRefused() const;
    // The entry has ended. With a refused key still part of it, it is not taken: a warning says
    // so, quoting the box's text (text 618), over the box still marked, and the result is false;
    // until the warning has closed, the entry counts as refused. Afterwards the box is no longer
    // marked and the next entry starts afresh.
    [[nodiscard]] bool endEntry();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit RefusedKeys(QLineEdit& box);
    // Moves the refused keys with an edit of the box's text (typed, deleted, replaced, pasted);
    // a refused key the edit took away is gone from the entry.
    void follow(const QString& sText);
    bool beyondLength() const;
    void mark(bool bMarked);

    struct Key {
        int gap;  // where the key's text begins in the box's text
        QString key;
    };
    QLineEdit& box_;
    QString text_;
    std::vector<Key> keys_;
    int length_ = 0;  // 0: no limit
    // The user edited the box during this entry.
    bool edited_ = false;
    // A refused key could not be put into the box: the entry has lost it for good.
    bool lost_ = false;
    // The refusal of the entry is being said.
    bool warning_ = false;
    bool marked_ = false;
    bool ownPalette_ = false;
    QPalette unmarked_;
};
