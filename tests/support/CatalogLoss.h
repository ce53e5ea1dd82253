#pragma once

// What becomes of a catalog file while the catalog program has it open, made on request, and the
// cause each loss is told by: deleted, write-protected, or, in place (a disk fault, another
// program), overwritten with other bytes or emptied; or what becomes of where it lies: its folder
// protected, so that no file can be added to it (each change writes its journal beside the
// catalog first), or its disk full.

#include <ostream>
#include <string>

#include "platform/Db.h"
#include "tests/support/FullDisk.h"

namespace testing_support {

enum class CatalogLoss { Deleted, WriteProtected, Overwritten, Emptied, FolderProtected, DiskFull };

// The loss's name, as test names and traces give it.
const char* catalogLossName(CatalogLoss loss);
void PrintTo(CatalogLoss loss, std::ostream* os);

// The cause a loss is told by: the write block, its text and its code.
struct CatalogLossCause {
    dao::WriteBlock block;
    int text;
    int code;
};
CatalogLossCause catalogLossCause(CatalogLoss loss);

// Makes the loss on the catalog file; the disk is the one the catalog was opened on.
void inflictCatalogLoss(CatalogLoss loss, const std::string& path, FullDisk& disk);

}  // namespace testing_support
