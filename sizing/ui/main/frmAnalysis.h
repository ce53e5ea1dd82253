#pragma once

// The axis analysis window: the check of one axis and, when it has no error, the analysis of
// its motor against the requirements, as read-only text rebuilt on every activation.

#include <QDialog>
#include <string>

class QPlainTextEdit;
class QPushButton;

// The report of the axis: the check text and, for an axis without errors, the motor analysis.
std::string msFctAxisAnalysisReport(int nAxisID);

// Shows the analysis window of the axis modally.
void mSubShowAnalysisWindow(int nAxisID);

class frmAnalysis : public QDialog {
    Q_OBJECT
  public:
    // The analysis window of the axis.
    explicit frmAnalysis(int nAxisID, QWidget* parent = nullptr);

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void Form_Activate();

    int axis_;
    QPlainTextEdit* txtAnalysis;
    QPushButton* cmdClose;
};
