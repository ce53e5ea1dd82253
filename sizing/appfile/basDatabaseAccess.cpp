/*
 * Runs a whole save or load of the application and turns its failures into messages. A save stages
 * a copy of the template, adds the rows and moves it into the target's place; a load reads into
 * local variables and replaces the open axes only once the read has succeeded. Both catch standard
 * exceptions, record them as the run-time error, report them and return False.
 */
#include "sizing/appfile/basDatabaseAccess.h"

#include <vector>

#include "common/ClsMessageSystem.h"
#include "common/basEnvironment.h"
#include "platform/Files.h"
#include "platform/RunTimeError.h"
#include "platform/Seams.h"
#include "sizing/appfile/ApplicationFileReader.h"
#include "sizing/appfile/ApplicationFileSupport.h"
#include "sizing/appfile/ApplicationFileWriter.h"
#include "sizing/appfile/StagedSave.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisCopies.h"
#include "sizing/foundation/basIniFile.h"

std::string gsProjectTitle;

namespace {

constexpr int kTemplateMissingText = 297;
constexpr int kTemplateMissingCode = 1010;
constexpr int kSaveFailedText = 98;
constexpr int kSaveFailedCode = 1005;
constexpr int kReadFailedText = 99;
constexpr int kReadFailedCode = 1006;
constexpr int kOtherVersionText = 465;
constexpr int kOtherVersionCode = 1015;

// The axes as they were when the last save started; the rows are written from this copy.
std::vector<tAxis> workCopy;

// Saves and returns what the saved file lacks.
appfile::StagedSave::Lapse saveApplication(const std::string& sPath) {
    // Lives until the function ends, so its destructor removes the staged files when a later step
    // throws.
    appfile::StagedSave save(sPath);
    save.checkTarget(gsTempDatabase);
    save.copyTemplate(gsTempDatabase);
    // Without an axis no rows are added, and the saved file is the template's content alone.
    if (mnFctGetAxisCount() >= 1) {
        mSubCopyAllAxes(workCopy);
        appfile::writeApplicationRows(save.stagedFile(), workCopy);
    }
    save.commit(gbCreateBackupFile);
    return save.lapse();
}

// The file was saved; the user learns what it lacks, with the system's reason.
void reportLapse(appfile::StagedSave::Lapse lapse) {
    using Lapse = appfile::StagedSave::Lapse;
    if (lapse == Lapse::None) return;
    showMessage(
        {.level = platform::kLevelWarning,
         .extraText =
             lapse == Lapse::NoBackup
                 ? "The application was saved, but the previous file could not be kept as its "
                   "backup."
                 : "The application was saved, but the system did not confirm that it reached "
                   "the disk.",
         .withErrorInfo = true});
}

// Relies on recordFailure having run, as the choice rests on the recorded error: file not found is
// reported as the missing template, anything else as a failed save.
void reportSaveFailure() {
    if (platform::lastRunTimeError().number == platform::err::kFileNotFound)
        appfile::reportFailure(kTemplateMissingText, kTemplateMissingCode, true);
    else
        appfile::reportFailure(kSaveFailedText, kSaveFailedCode, true);
}

// The open application becomes the axes read, numbered as the file numbers them.
void replaceAxes(const std::vector<tAxis>& axes) {
    // The old axes go first, then each axis is added under its file number before its record is
    // put at the same index, counted from 0.
    mSubClearAllAxes();
    for (std::size_t i = 0; i < axes.size(); ++i) {
        mSubAddAxis(axes[i].AxisID);
        mSubPutAxisRecord(axes[i], static_cast<int>(i));
    }
}

}  // namespace

bool mbFctWriteApplicationFile(const std::string& sPath) {
    platform::setMousePointer(platform::kPointerHourglass);
    appfile::StagedSave::Lapse lapse = appfile::StagedSave::Lapse::None;
    try {
        lapse = saveApplication(sPath);
    } catch (const std::exception& error) {
        appfile::recordFailure(error);
        reportSaveFailure();
        return false;
    }
    // Stands outside the try block because the file is already in place: a lapse is a warning, and
    // the save still returns True.
    reportLapse(lapse);
    platform::setMousePointer(platform::kPointerDefault);
    return true;
}

bool mbFctReadApplicationFile(const std::string& sPath) {
    platform::setMousePointer(platform::kPointerHourglass);
    // Filled by the read instead of the open application, so a refusal or an exception while
    // reading leaves the axes and title as they were.
    std::vector<tAxis> axes;
    std::string title;
    try {
        if (appfile::readApplicationFile(sPath, title, axes) == appfile::ReadOutcome::Refused) {
            // A refusal is an outcome and not an exception, so the message is shown without a
            // run-time error.
            appfile::reportFailure(kOtherVersionText, kOtherVersionCode, false);
            return false;
        }
        replaceAxes(axes);
        gsProjectTitle = title;
    } catch (const std::exception& error) {
        appfile::recordFailure(error);
        // Has to follow recordFailure, since it adds the path to the text recorded there.
        appfile::nameFileInFailure(sPath);
        appfile::reportFailure(kReadFailedText, kReadFailedCode, true);
        return false;
    }
    platform::setMousePointer(platform::kPointerDefault);
    return true;
}

std::string applicationBackupPath(const std::string& sPath) {
    const std::string path = platform::normalizeSeparators(sPath);
    // Without a slash the search gives npos, and adding 1 wraps it to 0, the start of the name.
    const std::size_t nameStart = path.find_last_of('/') + 1;
    // The last three characters go whether or not a dot precedes them: "Press" becomes "Prbak".
    // The name "dat" has just three and becomes "dat.bak".
    if (path.size() - nameStart > 3) {
        const std::string backup = path.substr(0, path.size() - 3) + "bak";
        if (!platform::samePath(backup, path)) return backup;
    }
    return path + ".bak";
}
