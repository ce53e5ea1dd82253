#pragma once

// The options dialog: the five switches, the seven safety factors and warning limits, and the
// report's colours and font size. It changes the option globals only when Okay is pressed;
// Cancel (or Escape) leaves every option as it was.

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class frmOptions : public QDialog {
    Q_OBJECT
  public:
    // The tabs in their order.
    enum Tab { kMiscTab = 0, kSafetyFactorsTab = 1, kReportTab = 2 };

    // refitMainWindow runs after Okay, so the main window shows or hides its bars at once.
    explicit frmOptions(std::function<void()> refitMainWindow = {}, QWidget* parent = nullptr);

    // Shows a tab (the opener picks the first one before showing the dialog).
    void selectTab(int nTab);

    // Checks the five factor boxes that have limits. Strict: each refused box beeps, turns to
    // the Safety Factors tab and takes the focus (the last refused one keeps it). Lenient: each
    // refused box shows its default instead. True when no box was refused.
    bool mbFctValidateSafetyFactors(bool bStrict);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* buildMiscPage();
    QWidget* buildSafetyFactorsPage();
    QWidget* buildReportPage();
    void Form_Load();
    void okay();
    void setFactorDefaults();
    void setReportDefaults();
    void pickSampleColor(bool bBackColor);
    void setSampleFontSize(double dSize);
    void setSampleColors(const QColor& back, const QColor& text);
    // Moves the focus from factor box nBox by nStep boxes (wrapping round) and checks strictly.
    void moveToFactorBox(int nBox, int nStep);
    // True when the text of factor box nBox is a plain number (a minus only where any value is
    // allowed). Otherwise it is refused whole: a warning names it and the box shows again what it
    // held when it took the focus.
    bool takeFactorText(int nBox);

    std::function<void()> refitMainWindow_;
    QTabWidget* tabMain;
    std::array<QCheckBox*, 5> chkOptions{};
    std::array<QLineEdit*, 7> txtData{};
    // What each factor box held when it last took the focus or took an entry.
    std::array<QString, 7> takenText_{};
    std::array<QPushButton*, 3> cmdCommand{};
    std::array<QPushButton*, 3> cmdReport{};
    QComboBox* cboFontSize;
    QPlainTextEdit* txtSample;
    QColor sampleBack_;
    QColor sampleText_;
};

// Redraws the requirement overview of every open motor selection window, so it shows the
// factors now set.
void mSubUpdateAllReqOverviewTables();
