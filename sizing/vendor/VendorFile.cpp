#include "sizing/vendor/VendorFile.h"

#include "common/basResText.h"
#include "platform/Db.h"
#include "platform/Seams.h"

namespace {

// Not the system database's "will abort" text: a missing vendor file ends nothing.
constexpr int kNotOpenedText = 595;

}  // namespace

void mSubReportVendorFileNotOpened(int nCode, const dao::DbError& error, const std::string& sPath) {
    platform::MessageRequest request;
    request.level = platform::kLevelCritical;
    request.buttons = platform::kButtonsOk;
    request.textNumber = kNotOpenedText;
    request.code = nCode;
    request.panelTitle = msFctResText(14);
    request.title = request.panelTitle + " - " + std::to_string(nCode);
    request.text = std::to_string(error.number()) + " - " + error.what() + "\r\n\r\n" +
                   msFctResText(kNotOpenedText) + " " + sPath;
    platform::presentMessage(request);
}
