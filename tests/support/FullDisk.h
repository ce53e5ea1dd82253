#pragma once

// A disk that fills up on request, under every database file opened while one lives: once full,
// each write SQLite makes to a file (a database, its journal) fails as the system fails it when
// no room is left, so that a change fails with SQLite's "database or disk is full" and the file
// keeps every byte it held. Reading goes on as before. Files opened before the first one was made
// are not under it: make it before the catalogs are opened.

namespace testing_support {

class FullDisk {
  public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // No room is left from now on.
    void fill();
    // Room is made again.
    void makeRoom();
};

}  // namespace testing_support
