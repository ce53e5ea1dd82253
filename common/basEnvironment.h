#pragma once

#include <string>

// The program's folder, always ending in "/"; every shipped file is found there.
extern std::string gsAppPath;
