#pragma once

#include <string>
#include <vector>

#include "sizing/engine/basAxisRecords.h"

namespace appfile {

// How far a read came.
enum class ReadOutcome {
    Read,     // every axis of the file is in the list
    Refused,  // the file is no application file of this maker (its marker)
};

// Reads the title and every axis of the file into the list, by the rules of the file's format
// version, without touching the open application. A file that cannot be read to its end, or
// whose counts break the limits of an application, raises. Title and list change only when the
// whole file was read.
ReadOutcome readApplicationFile(const std::string& path, std::string& title,
                                std::vector<tAxis>& axes);

}  // namespace appfile
