#pragma once

// What the editor of a table cell enters when it closes. A cell shows its value as the column
// has room for it: rounded to a few decimals, or in a form that no entry takes. Its editor opens
// on that text, so an editor closed with the text as the cell shows it (Enter, Tab or a click
// elsewhere, nothing typed) enters nothing, and the value keeps every digit it holds: a value is
// only ever replaced by a text the user typed.

class QLineEdit;
class QModelIndex;
class QString;

// True when the text an editor closes with is an entry into its cell: not the cell's own text.
bool cellEntryChanged(const QString& sTyped, const QModelIndex& cell);

// True when the editor closes with an entry into its cell: a text the user typed, even one that
// reads as the cell does (20.123 typed over a value shown rounded to 20.123 is 20.123), or a text
// other than the cell's own.
bool cellEntryChanged(const QLineEdit& editor, const QModelIndex& cell);
