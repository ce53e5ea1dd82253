#pragma once

// The about window: version, the maker's disclaimer and the rights statement over the program's
// picture. Its OK button (or Enter) closes it.

#include <QDialog>

class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
  public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* imgAbout;
    QLabel* lblDisclaimer;
    QLabel* lblStatement;
    QLabel* lblVeltrane;
    QLabel* lblVersion;
    QPushButton* cmdOkay;
};
