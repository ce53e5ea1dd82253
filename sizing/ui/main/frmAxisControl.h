#pragma once

// The axis control dialog: lists the axes of the application and applies the command of its
// mode to the selected one. Open restores the axis's five windows, Close minimises them, Delete
// removes the axis and unloads its windows, and Set / Modify Title edits the titles of all
// listed axes, which Done commits together. Cancel and Escape change nothing.

#include <QDialog>
#include <array>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

class frmAxisControl : public QDialog {
    Q_OBJECT
  public:
    // The modes, as the Axis menu writes them into the tag.
    enum Mode { kOpenAxis = 1, kCloseAxis = 2, kDeleteAxis = 3, kModifyTitle = 5 };

    explicit frmAxisControl(QWidget* parent = nullptr);

    // The mode as text ("1", "2", "3" or "5"); any other text gives the main button nothing to do.
    void setTag(const QString& tag) { tag_ = tag; }
    const QString& Tag() const { return tag_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int mode() const;
    void Form_Activate();
    // Reads the identifiers of the axes in use and their titles.
    void mSubReadAxisTitles();
    // One line per axis: its identifier and its title.
    void mSubFillAxisList();
    // A list entry was picked: the main button may run, a title edit in progress ends.
    void lstAxes_Click();
    void endTitleEdit();
    // Keeps the title typed for the entry being edited in the working copy.
    void storeEditedTitle();
    // The identifier at the start of the selected line; 0 (no axis has it) without a selection.
    int selectedAxis() const;
    void runMainCommand();
    void deleteSelectedAxis(int nAxisID);
    void commitTitles();

    QString tag_;
    bool firstActivation_ = true;
    std::vector<int> axisNumbers_;
    std::vector<std::string> axisTitles_;
    int editedEntry_ = -1;
    QListWidget* lstAxes;
    QLineEdit* txtTitle;
    std::array<QPushButton*, 3> cmdCommand{};
};
