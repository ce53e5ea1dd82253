#include "common/basCatalogLists.h"

int gnManufacturerDbCount = 0;
std::vector<std::string> gaManufacturerDbNames(1);
int gnDistributorDbCount = 0;
std::vector<std::string> gaDistributorDbNames(1);
int gnUserDbCount = 0;
std::vector<std::string> gaUserDbNames(1);
