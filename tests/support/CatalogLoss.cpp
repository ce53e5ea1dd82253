#include "tests/support/CatalogLoss.h"

#include <filesystem>

#include "tests/support/TempProgramFolder.h"

namespace testing_support {

namespace fs = std::filesystem;

const char* catalogLossName(CatalogLoss loss) {
    switch (loss) {
        case CatalogLoss::Deleted:
            return "Deleted";
        case CatalogLoss::WriteProtected:
            return "WriteProtected";
        case CatalogLoss::Overwritten:
            return "Overwritten";
        case CatalogLoss::Emptied:
            return "Emptied";
        case CatalogLoss::FolderProtected:
            return "FolderProtected";
        case CatalogLoss::DiskFull:
            return "DiskFull";
    }
    return "?";
}

void PrintTo(CatalogLoss loss, std::ostream* os) { *os << catalogLossName(loss); }

CatalogLossCause catalogLossCause(CatalogLoss loss) {
    switch (loss) {
        case CatalogLoss::Deleted:
            return {dao::WriteBlock::FileGone, 183, 2021};
        case CatalogLoss::WriteProtected:
            return {dao::WriteBlock::WriteProtected, 184, 2022};
        case CatalogLoss::FolderProtected:
            return {dao::WriteBlock::FolderProtected, 200, 2036};
        case CatalogLoss::DiskFull:
            return {dao::WriteBlock::DiskFull, 201, 2037};
        case CatalogLoss::Overwritten:
        case CatalogLoss::Emptied:
            break;
    }
    // "not a catalog, or damaged"
    return {dao::WriteBlock::Damaged, 185, 2034};
}

void inflictCatalogLoss(CatalogLoss loss, const std::string& path, FullDisk& disk) {
    switch (loss) {
        case CatalogLoss::Deleted:
            fs::remove(path);
            break;
        case CatalogLoss::WriteProtected:
            fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
            break;
        case CatalogLoss::Overwritten:
            overwriteInPlace(path);
            break;
        case CatalogLoss::Emptied:
            fs::resize_file(path, 0);
            break;
        case CatalogLoss::FolderProtected:
            protectFolder(fs::path(path).parent_path().string());
            break;
        case CatalogLoss::DiskFull:
            disk.fill();
            break;
    }
}

}  // namespace testing_support
