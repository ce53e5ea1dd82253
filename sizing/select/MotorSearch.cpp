#include "sizing/select/MotorSearch.h"

#include <algorithm>

#include "common/CatalogAccess.h"
#include "common/basCatalogLists.h"
#include "sizing/catalog/AxisRequirements.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/foundation/ProgressDisplay.h"
#include "sizing/select/SelectionOverview.h"
#include "sizing/select/basResultOrders.h"

namespace {

constexpr int kNoMotorMatchesText = 386;
constexpr int kNoMotorMatchesCode = 2016;
// The catalogs a run could not read: alone, or beside a list in which no motor matches.
constexpr int kUnreadCatalogsText = 636;
constexpr int kUnreadCatalogsNoMatchText = 670;
// The same for catalogs another program held locked: they are not damaged.
constexpr int kLockedCatalogsText = 685;
constexpr int kLockedCatalogsNoMatchText = 686;
constexpr int kUnreadCatalogsCode = 2025;

// Puts a progress display in place for its lifetime.
class ProgressForRun {
  public:
    explicit ProgressForRun(ProgressDisplay* display)
        : installed_(display != nullptr),
          previous_(installed_ ? setProgressDisplay(display) : nullptr) {}
    ~ProgressForRun() {
        if (installed_) setProgressDisplay(previous_);
    }
    ProgressForRun(const ProgressForRun&) = delete;
    ProgressForRun& operator=(const ProgressForRun&) = delete;

  private:
    bool installed_;
    ProgressDisplay* previous_;
};

// Backs the axis motor up for its lifetime and puts it back on every way out.
class MotorBackup {
  public:
    explicit MotorBackup(int axis) : axis_(axis) { mSubSaveMotorData(axis_, backup_); }
    ~MotorBackup() { mSubRestoreMotorData(axis_, backup_); }
    MotorBackup(const MotorBackup&) = delete;
    MotorBackup& operator=(const MotorBackup&) = delete;

  private:
    int axis_;
    tMotorBlock backup_;
};

// Searches every triple in order: a new list on the first call, final on the last; a cancel
// ends the run after the call that reports it.
void searchTriples(const MotorSearchRequest& request, MotorSearchResult& result) {
    ProgressForRun progress(request.progress);
    MotorBackup backup(request.axis);
    CatalogSearchRequest call;
    call.axis = request.axis;
    call.loadInertia = result.loadInertia;
    call.speed = result.speed;
    call.matchingOnly = request.matchingOnly;
    call.brake = request.brake;
    call.voltages = request.voltages;
    call.lengthLimit = request.lengthLimit;
    call.flangeLimit = request.flangeLimit;
    for (size_t i = 0; i < request.triples.size(); ++i) {
        call.triple = request.triples[i];
        call.final = i + 1 == request.triples.size();
        const CatalogSearchResult searched =
            mnFctSearchCatalog(call, gaUserDbNames, gaUserDbs, result.found);
        ++result.calls;
        result.reads.push_back(searched.status);
        result.locked.push_back(searched.locked);
        result.references = searched.references;
        call.append = true;
        call.references = searched.references;
        if (searched.cancelled) {
            result.cancelled = true;
            break;
        }
    }
    // Finished or cancelled, the search is over: its Cancel must not stay on the screen.
    progressDisplay().hide();
}

}  // namespace

OptimumChoice chooseOptimumMotor(const FoundMotorList& list, int& index) {
    const ListOptimum optimum = listOptimum(list, kSortByRating);
    index = optimum.row < 1 ? -1 : mnFctRecordAtPosition(list, kSortByRating, optimum.row - 1);
    if (index < 0) return OptimumChoice::None;
    return optimum.fallback ? OptimumChoice::Fallback : OptimumChoice::Optimum;
}

MotorSearchResult runMotorSearch(const MotorSearchRequest& request) {
    MotorSearchResult result;
    clearFoundMotors(result.found);
    if (!axisRequirements().requirementsWithoutMotor(request.axis, result.loadInertia,
                                                     result.speed)) {
        result.status = MotorSearchStatus::AxisCheckFailed;
        return result;
    }
    searchTriples(request, result);
    mSubOrderByRating(result.found);
    result.choice = chooseOptimumMotor(result.found, result.optimum);
    return result;
}

std::vector<std::string> unreadCatalogs(const MotorSearchRequest& request,
                                        const MotorSearchResult& result, bool locked) {
    std::vector<std::string> unread;
    for (std::size_t i = 0; i < result.reads.size() && i < request.triples.size(); ++i) {
        const std::string& database = request.triples[i].database;
        const bool lockedRead = i < result.locked.size() && result.locked[i];
        if (result.reads[i] == ReadStatus::Unreadable && lockedRead == locked &&
            std::find(unread.begin(), unread.end(), database) == unread.end())
            unread.push_back(database);
    }
    return unread;
}

bool readNothing(const MotorSearchResult& result) {
    const auto read = [](ReadStatus status) {
        return status == ReadStatus::Read || status == ReadStatus::NotFound;
    };
    return std::none_of(result.reads.begin(), result.reads.end(), read) &&
           std::find(result.reads.begin(), result.reads.end(), ReadStatus::Unreadable) !=
               result.reads.end();
}

std::vector<SearchNotice> searchNotices(const MotorSearchRequest& request,
                                        const MotorSearchResult& result, bool bMatched) {
    struct Cause {
        bool locked;
        int text;
        int noMatchText;
    };
    constexpr Cause kCauses[] = {{false, kUnreadCatalogsText, kUnreadCatalogsNoMatchText},
                                 {true, kLockedCatalogsText, kLockedCatalogsNoMatchText}};
    std::vector<SearchNotice> notices;
    for (const Cause& cause : kCauses) {
        const std::vector<std::string> unread = unreadCatalogs(request, result, cause.locked);
        if (unread.empty()) continue;
        SearchNotice notice{cause.text, kUnreadCatalogsCode, {}};
        for (const std::string& name : unread) {
            const std::string path = catalog_access::catalogFilePath(name);
            if (!notice.files.empty()) notice.files += "\r\n";
            notice.files += path.empty() ? name : path;
        }
        notices.push_back(notice);
    }
    if (notices.empty()) {
        if (!bMatched) notices.push_back({kNoMotorMatchesText, kNoMotorMatchesCode, {}});
        return notices;
    }
    // Where no other catalog was read, there is nothing to say of their motors; where one was,
    // the last notice says that none of its motors matches.
    if (!bMatched && !readNothing(result)) {
        SearchNotice& last = notices.back();
        last.textNumber = last.textNumber == kLockedCatalogsText ? kLockedCatalogsNoMatchText
                                                                 : kUnreadCatalogsNoMatchText;
    }
    return notices;
}
