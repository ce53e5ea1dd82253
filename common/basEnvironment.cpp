#include "common/basEnvironment.h"

std::string gsAppPath;
