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

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void buildControls(const QString& title);

    QLabel* lblDisclaimer = nullptr;
    QLabel* lblStatement = nullptr;
    QLabel* lblVeltrane = nullptr;
    QLabel* lblVersion = nullptr;
    QPushButton* cmdOkay = nullptr;
};
