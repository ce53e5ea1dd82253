#pragma once

// The rating of one named catalog motor with one drive against an axis.

#include <string>
#include <vector>

#include "common/ReadStatus.h"
#include "common/basCatalogLists.h"
#include "sizing/catalog/basFoundMotor.h"

// Which motor to rate and how. The load inertia (basic inertia unit) and the required speed
// (basic speed unit) are the axis requirements without the motor.
struct MotorRatingRequest {
    std::string database;
    std::string manufacturer;
    std::string family;
    std::string productKey;
    std::string drive;
    double loadInertia = 0;
    double speed = 0;
    int axis = 0;
    bool append = false;  // false: the list starts afresh
    bool reRate = false;  // rate every record of the list afterwards
    bool brake = false;
    // The rating references of the list an appending rating continues; a new list starts its
    // own.
    RatingReferences references;
};

// How a rating went. status tells why no record was added: NotOpen (the catalog is not open),
// NotFound (it holds no such motor, or only values no motor can have), Unreadable (the motor's
// row or its curves could not be read: a motor whose curves cannot be read is not rated, as it
// would pass their tests untested). A refused rating (a search runs) reads nothing: Read.
struct MotorRatingResult {
    ReadStatus status = ReadStatus::Read;
    bool rated = false;           // one record was appended
    int records = 0;              // the records of the list afterwards
    RatingReferences references;  // of the list afterwards
};

// Finds the motor (by manufacturer, family and product key) and its drive (by name) in the user
// catalog, writes it into the axis motor so that the required torques count its own inertia,
// tests it at the motor's own voltage and appends one record; a drive the catalog does not hold
// leaves the motor's own torques. Refused while a catalog search runs: the list is left alone.
MotorRatingResult rateCatalogMotor(const MotorRatingRequest& request,
                                   const std::vector<std::string>& aNames,
                                   const CatalogDatabases& aDatabases, FoundMotorList& aList);

// The same with the request's fields in order, the list's rating references taken and given
// back with the list; returns the number of records of the list.
int mnFctRateMotor(const std::string& sDatabase, const std::vector<std::string>& aNames,
                   const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                   const std::string& sFamily, const std::string& sProductKey,
                   const std::string& sDrive, double dLoadInertia, double dSpeed,
                   FoundMotorList& aList, bool bAppend, int nAxisID, bool bReRate, bool bBrake,
                   RatingReferences& tReferences);
