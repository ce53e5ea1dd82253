#include "catalog/data/CatalogReading.h"

#include <algorithm>
#include <vector>

#include "catalog/data/basGeneralFunctions.h"
#include "common/basCatalogLists.h"
#include "platform/Seams.h"

namespace {

// The followers in the order they began to follow.
std::vector<CatalogReadingFollower*>& followers() {
    static std::vector<CatalogReadingFollower*> all;
    return all;
}

bool following(const CatalogReadingFollower* follower) {
    const std::vector<CatalogReadingFollower*>& all = followers();
    return std::find(all.begin(), all.end(), follower) != all.end();
}

bool readingAsked = false;

}  // namespace

void reopenCatalogs() {
    mSubCompactDatabaseLists();
    mSubCloseCatalogDatabases(false);
    mSubSortStringArray(gaUserDbNames, 0);
    mbFctOpenCatalogDatabases(true);
}

CatalogReadingFollower::CatalogReadingFollower(std::function<void()> follow)
    : follow_(std::move(follow)) {
    followers().push_back(this);
}

CatalogReadingFollower::~CatalogReadingFollower() { std::erase(followers(), this); }

void mSubReadCatalogsAgain() {
    readingAsked = false;
    reopenCatalogs();
    // A follower may end another one as it follows (a window that closes): only those still
    // following are told.
    const std::vector<CatalogReadingFollower*> told = followers();
    for (CatalogReadingFollower* follower : told)
        if (following(follower)) follower->follow_();
}

void mSubReadCatalogsAgainLater() {
    if (readingAsked) return;
    readingAsked = true;
    platform::runAfterEvent([] {
        if (readingAsked) mSubReadCatalogsAgain();
    });
}
