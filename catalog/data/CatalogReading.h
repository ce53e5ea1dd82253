#pragma once

// Reading the catalogs again: the one way every view of the catalog program comes to show what
// the catalog files hold after another program changed one. Every listed catalog is opened anew,
// which also makes the program's writes by the rows it now reads welcome again, and then every
// window that follows the reading reads again what it shows.

#include <functional>

// Closes and reopens every listed catalog after dropping empty names and sorting the user list,
// so the open catalogs match the lists again.
void reopenCatalogs();

// While one lives, its window follows every reading of the catalogs: it is told once they have
// been opened anew, after the windows that began to follow before it.
class CatalogReadingFollower {
  public:
    explicit CatalogReadingFollower(std::function<void()> follow);
    ~CatalogReadingFollower();
    CatalogReadingFollower(const CatalogReadingFollower&) = delete;
    CatalogReadingFollower& operator=(const CatalogReadingFollower&) = delete;

  private:
    friend void mSubReadCatalogsAgain();
    std::function<void()> follow_;
};

// Reads the catalogs again now: reopens them, then every follower reads again what it shows.
void mSubReadCatalogsAgain();

// Reads the catalogs again once the command under way has ended (at once where no event loop
// runs): the command goes on with what it holds, and no window is read again under it. Asked
// again before then, they are read once.
void mSubReadCatalogsAgainLater();
