#include "tests/support/FullDisk.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>

namespace testing_support {

namespace full_disk {

// The disk is full while set.
std::atomic<bool> noRoom{false};

// The system's own file layer, to which every call but a write on a full disk goes.
sqlite3_vfs* systemFiles = nullptr;

// A file opened through the system's layer, whose state follows this header.
struct ShimFile {
    sqlite3_file base;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file)->real(); }

int shimClose(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
int shimRead(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return real(f)->pMethods->xRead(real(f), data, amount, offset);
}
int shimWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    // The system's layer answers a write that finds no room so.
    if (noRoom) return SQLITE_FULL;
    return real(f)->pMethods->xWrite(real(f), data, amount, offset);
}
int shimTruncate(sqlite3_file* f, sqlite3_int64 size) {
    return real(f)->pMethods->xTruncate(real(f), size);
}
int shimSync(sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
int shimFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return real(f)->pMethods->xFileSize(real(f), size);
}
int shimLock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
int shimUnlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int shimCheckReservedLock(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int shimFileControl(sqlite3_file* f, int op, void* arg) {
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int shimSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int shimDeviceCharacteristics(sqlite3_file* f) {
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
// The system's files know shared memory and memory mapping; a file that does not is told so.
bool knows(sqlite3_file* f, int version) { return real(f)->pMethods->iVersion >= version; }
int shimShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    if (!knows(f, 2)) return SQLITE_IOERR;
    return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
}
int shimShmLock(sqlite3_file* f, int offset, int n, int flags) {
    if (!knows(f, 2)) return SQLITE_IOERR;
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void shimShmBarrier(sqlite3_file* f) {
    if (knows(f, 2)) real(f)->pMethods->xShmBarrier(real(f));
}
int shimShmUnmap(sqlite3_file* f, int deleteFlag) {
    if (!knows(f, 2)) return SQLITE_OK;
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}
int shimFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    if (!knows(f, 3)) {
        *out = nullptr;
        return SQLITE_OK;
    }
    return real(f)->pMethods->xFetch(real(f), offset, amount, out);
}
int shimUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    if (!knows(f, 3)) return SQLITE_OK;
    return real(f)->pMethods->xUnfetch(real(f), offset, page);
}

const sqlite3_io_methods kShimMethods = {
    3,
    shimClose,
    shimRead,
    shimWrite,
    shimTruncate,
    shimSync,
    shimFileSize,
    shimLock,
    shimUnlock,
    shimCheckReservedLock,
    shimFileControl,
    shimSectorSize,
    shimDeviceCharacteristics,
    shimShmMap,
    shimShmLock,
    shimShmBarrier,
    shimShmUnmap,
    shimFetch,
    shimUnfetch,
};

int shimOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* shim = reinterpret_cast<ShimFile*>(file);
    shim->base.pMethods = nullptr;
    const int rc = systemFiles->xOpen(systemFiles, name, shim->real(), flags, outFlags);
    // A file the system's layer could not open is closed by nobody.
    if (rc == SQLITE_OK && shim->real()->pMethods) shim->base.pMethods = &kShimMethods;
    return rc;
}

// The system's layer with its open replaced, made the one every connection opens through.
void installOnce() {
    static sqlite3_vfs shim = [] {
        systemFiles = sqlite3_vfs_find(nullptr);
        sqlite3_vfs copy = *systemFiles;
        copy.zName = "quantello-full-disk";
        copy.szOsFile = static_cast<int>(sizeof(ShimFile)) + systemFiles->szOsFile;
        copy.xOpen = shimOpen;
        return copy;
    }();
    static const int registered = sqlite3_vfs_register(&shim, 1);
    ASSERT_EQ(registered, SQLITE_OK);
}

}  // namespace full_disk

FullDisk::FullDisk() { full_disk::installOnce(); }

FullDisk::~FullDisk() { full_disk::noRoom = false; }

void FullDisk::fill() { full_disk::noRoom = true; }

void FullDisk::makeRoom() { full_disk::noRoom = false; }

}  // namespace testing_support
