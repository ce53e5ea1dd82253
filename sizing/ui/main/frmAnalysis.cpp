#include "sizing/ui/main/frmAnalysis.h"

#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/basResText.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/ProgramPictures.h"
#include "platform/ui/QtPlatform.h"
#include "sizing/engine/basAxisChecks.h"
#include "sizing/engine/basMotorComparison.h"

namespace {

const std::string kReportLineBreak = "\r\n";
constexpr double kReportFontSize = 9.75;

}  // namespace

std::string msFctAxisAnalysisReport(int nAxisID) {
    std::string report;
    if (!mbFctCheckAxis(nAxisID, report)) return report;
    std::string motor;
    mnFctAnalyzeMotor(nAxisID, motor, 0, true, 2);
    return report + kReportLineBreak + kReportLineBreak + msFctResText(272) + kReportLineBreak +
           kReportLineBreak + motor;
}

frmAnalysis::frmAnalysis(int nAxisID, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      axis_(nAxisID) {
    setObjectName("frmAnalysis");
    setWindowTitle(uiText(msFctResText(438)));
    setWindowIcon(programIcon());

    txtAnalysis = new QPlainTextEdit(this);
    txtAnalysis->setObjectName("txtAnalysis");
    txtAnalysis->setReadOnly(true);
    txtAnalysis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font = fixedPitchFont(QStringLiteral("Courier New"));
    font.setPointSizeF(kReportFontSize);
    txtAnalysis->setFont(font);
    txtAnalysis->setMinimumSize(px(7200), px(5400));
    txtAnalysis->setFocusPolicy(Qt::NoFocus);

    cmdClose = new QPushButton(uiText(msFctResText(439)), this);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* whole = new QVBoxLayout(this);
    whole->addWidget(txtAnalysis, 1);
    whole->addLayout(buttons);

    // This window keeps its grey whatever the display.
    paintBackground(*this, kGreyButton);
    paintBackground(*cmdClose, kGreyButton);
}

bool frmAnalysis::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return QDialog::event(event);
}

void frmAnalysis::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frmAnalysis::Form_Activate() {
    QString report = QString::fromStdString(msFctAxisAnalysisReport(axis_));
    report.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtAnalysis->setPlainText(report);
    cmdClose->setFocus();
}

void mSubShowAnalysisWindow(int nAxisID) {
    frmAnalysis window(nAxisID);
    platform::runModalDialog(window);
}

#include "moc_frmAnalysis.cpp"
