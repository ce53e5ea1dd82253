#pragma once

// The search run behind the motor selection window's Auto Select and Calculate: the axis is
// checked and its requirements computed, its motor backed up, every (catalog, manufacturer,
// family) of the scope searched in order with progress and cancel, the motor put back, and the
// list ordered by rating with its optimum chosen. The window shows what comes back and takes
// the optimum over when the command asks for it.

#include <string>
#include <vector>

#include "common/ReadStatus.h"
#include "sizing/catalog/basCatalogSearch.h"
#include "sizing/catalog/basFoundMotor.h"

class ProgressDisplay;

// What the selection window asks of a run.
struct MotorSearchRequest {
    int axis = 0;
    std::vector<SearchTriple> triples;    // searched in this order
    bool matchingOnly = true;             // False: "Show All Motors"
    bool brake = false;                   // a holding brake is wanted
    std::vector<double> voltages{0};      // volts, each tried; 0 = any
    double lengthLimit = 0;               // 0: none
    double flangeLimit = 0;               // 0: none
    ProgressDisplay* progress = nullptr;  // shown for the run; nullptr: the one installed
};

enum class MotorSearchStatus {
    Searched,         // the scope was searched (or cancelled part way)
    AxisCheckFailed,  // the axis has errors: nothing was searched, the list is empty
};

// How the optimum of a rated list was chosen.
enum class OptimumChoice {
    None,      // no record qualifies, but some have their torques in range: nothing is chosen
    Optimum,   // the best rated record meeting every requirement within the inertia warning
    Fallback,  // no record qualifies and none has its torques in range: the best rated is taken
};

// What a run left.
struct MotorSearchResult {
    MotorSearchStatus status = MotorSearchStatus::Searched;
    FoundMotorList found;  // in search order, positioned by rating
    bool cancelled = false;
    int calls = 0;                  // catalog calls made
    std::vector<ReadStatus> reads;  // one per call: whether its catalog could be read
    // One per call: its catalog could not be read only because another program held it locked.
    std::vector<bool> locked;
    int optimum = -1;  // index into found; -1 with OptimumChoice::None
    OptimumChoice choice = OptimumChoice::None;
    double loadInertia = 0;  // kg m2, the requirement searched against
    double speed = 0;        // rev/s, the requirement searched against
    // What the list was rated against; a motor judged later from the axis values is rated
    // against them too.
    RatingReferences references;
};

// Runs the search for the axis. The axis motor is the same before and after.
MotorSearchResult runMotorSearch(const MotorSearchRequest& request);

// The catalogs of the run that could not be read, each once in search order: the families asked
// of them added no motor to the list. With locked set, those another program held locked longer
// than the wait for them; without, the others (no catalog any more, or damaged).
std::vector<std::string> unreadCatalogs(const MotorSearchRequest& request,
                                        const MotorSearchResult& result, bool locked);

// True when the run read no family at all while a catalog could not be read: an empty list then
// says nothing about the motors, only that they could not be looked at.
bool readNothing(const MotorSearchResult& result);

// What the window tells the user after a run: that no motor matches, or the catalogs that could
// not be read for one cause, one file a line in files.
struct SearchNotice {
    int textNumber = 0;
    int code = 0;
    std::string files;
};

// The notices after a run, in the order they are shown, bMatched telling whether the command
// found what it wanted (a listed motor, or for Auto Select its optimum); none where it did and
// every catalog was read. A catalog that could not be read is always named, those damaged apart
// from those another program held locked, and while one is, no match is never put as "no motor
// matches": its motors were not looked at.
std::vector<SearchNotice> searchNotices(const MotorSearchRequest& request,
                                        const MotorSearchResult& result, bool bMatched);

// The optimum of a list whose rating positions are set: the first record in rating order with
// the strictly highest rating above 0 among those meeting every requirement within the inertia
// warning; when there is none and no record has its torques in range, the first in rating order.
OptimumChoice chooseOptimumMotor(const FoundMotorList& list, int& index);
