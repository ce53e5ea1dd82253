#include "common/ui/frmAbout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/basProgram.h"
#include "common/basResText.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/ProgramPictures.h"
#include "platform/ui/WindowPlacement.h"

namespace {

// Designed size, margin and control sizes in twips.
constexpr int kWidth = 6480;
constexpr int kHeight = 4620;
constexpr int kMargin = 240;
constexpr int kAddressWidth = 3300;
constexpr int kButtonWidth = 1395;
constexpr int kButtonHeight = 390;

// The texts of the window, by the program that shows it; 0 means none.
struct AboutTexts {
    int title;
    int okay;
    int version;
    int disclaimer;
    int disclaimerMore;
    int address;
    int rights;
    int rightsWarning;
};

AboutTexts aboutTexts() {
    if (currentProgram() == Program::Catalog) return {3, 6, 1, 7, 8, 9, 10, 11};
    return {31, 19, 26, 27, 28, 0, 271, 300};
}

}  // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmAbout");
    setWindowIcon(programIcon());
    const AboutTexts texts = aboutTexts();
    setWindowTitle(uiText(msFctResText(texts.title)));
    buildControls(uiText(msFctResText(texts.title)));
    connect(cmdOkay, &QPushButton::clicked, this, &QDialog::accept);

    // Load step.
    if (mbFctUseGreyScheme()) paintBackground(*cmdOkay, kGreyButton);
    cmdOkay->setText(uiText(msFctResText(texts.okay)));
    lblVersion->setText(uiText(msFctResText(texts.version)));
    lblDisclaimer->setText(
        uiText(msFctResText(texts.disclaimer) + msFctResText(texts.disclaimerMore)));
    if (texts.address != 0) lblVeltrane->setText(uiText(msFctResText(texts.address)));
    lblVeltrane->setVisible(texts.address != 0);
    lblStatement->setText(
        uiText(msFctResText(texts.rights) + "\n" + msFctResText(texts.rightsWarning)));

    setCommonMinimumSize({cmdOkay}, kButtonWidth, kButtonHeight);
    openAtMinimumSize(*this, kWidth, kHeight);
    platform::centreOnScreen(*this);
}

void frmAbout::buildControls(const QString& title) {
    lblVeltrane = wrappedLabel("lblVeltrane", Qt::AlignRight | Qt::AlignTop);
    lblVeltrane->setMinimumWidth(px(kAddressWidth));
    lblDisclaimer = wrappedLabel("lblDisclaimer", Qt::AlignLeft | Qt::AlignTop, 0.9);
    lblStatement = wrappedLabel("lblStatement", Qt::AlignLeft | Qt::AlignTop, 0.9);
    lblVersion = wrappedLabel("lblVersion", Qt::AlignCenter);
    cmdOkay = new QPushButton;
    cmdOkay->setObjectName("cmdOkay");
    cmdOkay->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(px(kMargin), px(kMargin), px(kMargin), px(kMargin));
    layout->addLayout(programBanner(title));
    layout->addWidget(lblVeltrane, 0, Qt::AlignRight);
    layout->addWidget(lblDisclaimer, 1);
    layout->addWidget(lblStatement, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cmdOkay);
    bottom->addWidget(lblVersion, 1);
    layout->addLayout(bottom);
}

void frmAbout::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, backgroundPicture(size()));
}

#include "moc_frmAbout.cpp"
