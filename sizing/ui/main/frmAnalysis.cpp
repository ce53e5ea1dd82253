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

int gnAnalysisAxis = 0;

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

frmAnalysis::frmAnalysis(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("frmAnalysis");
    setWindowTitle(uiText(msFctResText(438)));
    setWindowIcon(programIcon());

    txtAnalysis_ = new QPlainTextEdit(this);
    txtAnalysis_->setObjectName("txtAnalysis");
    txtAnalysis_->setReadOnly(true);
    txtAnalysis_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font = fixedPitchFont(QStringLiteral("Courier New"));
    font.setPointSizeF(kReportFontSize);
    txtAnalysis_->setFont(font);
    txtAnalysis_->setMinimumSize(px(7200), px(5400));
    txtAnalysis_->setFocusPolicy(Qt::NoFocus);

    cmdClose_ = new QPushButton(uiText(msFctResText(439)), this);
    cmdClose_->setObjectName("cmdClose");
    cmdClose_->setDefault(true);
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose_);
    auto* whole = new QVBoxLayout(this);
    whole->addWidget(txtAnalysis_, 1);
    whole->addLayout(buttons);

    // This window keeps its grey whatever the display.
    paintBackground(*this, kGreyButton);
    paintBackground(*cmdClose_, kGreyButton);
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
    QString report = QString::fromStdString(msFctAxisAnalysisReport(gnAnalysisAxis));
    report.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtAnalysis_->setPlainText(report);
    cmdClose_->setFocus();
}

void mSubShowAnalysisWindow(int nAxisID) {
    gnAnalysisAxis = nAxisID;
    frmAnalysis window;
    platform::runModalDialog(window);
}
