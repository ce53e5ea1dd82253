#pragma once

// The search of one motor family of one user catalog for the motor, drive and voltage
// combinations that meet an axis's requirements within the safety factors of the options.

#include <string>
#include <vector>

#include "common/ReadStatus.h"
#include "common/basCatalogLists.h"
#include "sizing/catalog/basFoundMotor.h"

// One (catalog, manufacturer, family) of a search scope: the catalog by its listed file name.
struct SearchTriple {
    std::string database;
    std::string manufacturer;
    std::string family;
};

// What one search call evaluates: a family of a user catalog against an axis.
struct CatalogSearchRequest {
    SearchTriple triple;
    int axis = 0;
    double loadInertia = 0;  // basic inertia unit, the requirement without the motor
    double speed = 0;        // basic speed unit, the requirement without the motor
    bool append = false;     // False: the list starts afresh
    // The rating references of the list an appending call continues; a new list starts its own.
    RatingReferences references;
    bool matchingOnly = true;
    bool final = false;  // rate the whole list at the end of the call
    bool brake = false;
    std::vector<double> voltages{0};  // volts, each tried; 0 = any
    bool skipVoltageFailures = false;
    double lengthLimit = 0;  // 0 or less: none
    double flangeLimit = 0;  // 0 or less: none
};

// What one search call did.
struct CatalogSearchResult {
    int count = 0;           // records of the list after the call
    bool cancelled = false;  // the user cancelled, or another search was running
    bool final = false;      // the list was rated (asked for, or after a cancel)
    ReadStatus status = ReadStatus::Read;
    // Unreadable only because another program held the catalog locked longer than the wait for
    // it: the catalog is not damaged, and a search once it is free reads it.
    bool locked = false;
    RatingReferences references;  // of the list after the call
};

// Evaluates every motor of the family with each of its drives (a motor without drives once, with
// the drive "-") at each voltage against the axis, writing each candidate into the axis motor so
// that the required torques count its own inertia, and appends a record for every combination
// listed: all of them, or with matchingOnly those meeting every requirement; with
// skipVoltageFailures only those available at the voltage. The progress display ticks once per
// motor; a Cancel there ends the call cancelled and final. A final call rates the whole list.
// A catalog that is not open or cannot be read adds nothing and says so in the status. Motors
// whose catalog values or curve points no motor can have are passed over; the final call names
// all those the calls since the list started afresh passed over, in one warning. While a search
// runs, another call is refused: it leaves the list alone and reports cancelled.
CatalogSearchResult mnFctSearchCatalog(const CatalogSearchRequest& request,
                                       const std::vector<std::string>& aNames,
                                       const CatalogDatabases& aDatabases, FoundMotorList& aList);

// True while a search call runs (it lets window events run once per motor). Commands that would
// drop the axis, the result list or the catalogs refuse to run meanwhile.
bool mbFctSearchRunning();
