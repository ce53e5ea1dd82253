#pragma once

#include <string>
#include <vector>

// The catalog files the user registered, as the settings file lists them. Each name list holds
// its count of names from index 0 plus one spare empty entry at the end.
extern int gnManufacturerDbCount;
extern std::vector<std::string> gaManufacturerDbNames;
extern int gnDistributorDbCount;
extern std::vector<std::string> gaDistributorDbNames;
extern int gnUserDbCount;
extern std::vector<std::string> gaUserDbNames;
