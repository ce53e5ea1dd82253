#include "common/ui/frmAbout.h"

#include <QLabel>
#include <QPushButton>

#include "common/basProgram.h"
#include "common/basResText.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/ProgramPictures.h"

namespace {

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
    setFixedSize(px(6480), px(4620));
    setWindowIcon(programIcon());
    const AboutTexts texts = aboutTexts();
    setWindowTitle(uiText(msFctResText(texts.title)));

    imgAbout = addLabel(this, "imgAbout", rect(), Qt::AlignLeft);
    imgAbout->setPixmap(backgroundPicture(size(), uiText(msFctResText(texts.title))));
    lblVeltrane = addLabel(this, "lblVeltrane", twipsRect(3000, 300, 3300, 900),
                           Qt::AlignRight | Qt::AlignTop);
    lblDisclaimer = addLabel(this, "lblDisclaimer", twipsRect(240, 1260, 6000, 1500),
                             Qt::AlignLeft | Qt::AlignTop, 0.9);
    lblStatement = addLabel(this, "lblStatement", twipsRect(240, 2820, 6000, 1200),
                            Qt::AlignLeft | Qt::AlignTop, 0.9);
    lblVersion = addLabel(this, "lblVersion", twipsRect(1800, 4125, 4440, 255), Qt::AlignCenter);
    for (QLabel* label : {lblVeltrane, lblDisclaimer, lblStatement, lblVersion})
        label->setAttribute(Qt::WA_TranslucentBackground);
    cmdOkay = new QPushButton(this);
    cmdOkay->setObjectName("cmdOkay");
    cmdOkay->setGeometry(twipsRect(240, 4050, 1395, 390));
    cmdOkay->setDefault(true);
    connect(cmdOkay, &QPushButton::clicked, this, &QDialog::accept);

    // Load step.
    if (mbFctUseGreyScheme()) paintBackground(*cmdOkay, kGreyButton);
    cmdOkay->setText(uiText(msFctResText(texts.okay)));
    lblVersion->setText(uiText(msFctResText(texts.version)));
    lblDisclaimer->setText(
        uiText(msFctResText(texts.disclaimer) + msFctResText(texts.disclaimerMore)));
    if (texts.address != 0) lblVeltrane->setText(uiText(msFctResText(texts.address)));
    lblStatement->setText(
        uiText(msFctResText(texts.rights) + "\n" + msFctResText(texts.rightsWarning)));

    centreOnScreen(*this);
}
