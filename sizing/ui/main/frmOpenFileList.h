#pragma once

// The start dialog: the recent application files to open one of them, or Browse for another,
// or New. It opens nothing itself; it reports the choice and closes.

#include <QDialog>
#include <array>
#include <functional>
#include <string>

class QListWidget;
class QPushButton;

class frmOpenFileList : public QDialog {
    Q_OBJECT
  public:
    // The choice goes to report: (recent file, 0) for Okay, ("", 1) for Browse, ("", 2) for New.
    using ChoiceReport = std::function<void(const std::string& sFilename, int nStatus)>;
    explicit frmOpenFileList(ChoiceReport report, QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void mSubFillRecentFileList();
    void cmdCommand_Click(int index);
    void reportAndClose(const std::string& sFilename, int nStatus);

    ChoiceReport report_;
    bool firstActivation_ = true;
    QListWidget* lstFiles;
    std::array<QPushButton*, 3> cmdCommand{};
};
