/*
 * Builds a new note label on each call and hands a catalog address to the browser; an empty
 * address ends in an information message instead, and the browser is not started.
 */
#include "sizing/ui/vendor/VendorWindowParts.h"

#include <QLabel>

#include "common/ClsMessageSystem.h"
#include "common/ui/FormHelpers.h"
#include "sizing/foundation/basWordInterface.h"

namespace {

constexpr int kSampleFiguresText = 606;

}  // namespace

QLabel* sampleFiguresNote() {
    QLabel* note = wrappedLabel("lblSampleFigures", Qt::AlignLeft, 0.9);
    note->setText(uiText(kSampleFiguresText));
    return note;
}

void openMakerCatalog(const std::string& address, int noAddressText) {
    if (address.empty()) {
        showMessage({.level = platform::kLevelInformation, .textNumber = noAddressText});
        return;
    }
    mbFctOpenWithBrowser(address, 0);
}
