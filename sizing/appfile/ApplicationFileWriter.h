#pragma once

#include <string>
#include <vector>

#include "sizing/engine/basAxisRecords.h"

namespace appfile {

// Appends the rows of every axis in use (free slots skipped) to the empty tables of the file, a
// fresh copy of the template, numbering the axes 1, 2, 3 ... in array order. All rows are
// committed together; a failure raises and leaves the file to be thrown away. The file must be
// private to the save: it is written without a rollback journal and without waiting for the
// disk, which the save does once, before the file takes its place.
void writeApplicationRows(const std::string& file, const std::vector<tAxis>& axes);

}  // namespace appfile
