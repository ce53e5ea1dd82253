#pragma once

// How the axis design windows reach the analysis window and the other windows of their axis.

#include "sizing/ui/design/DesignParameterPanel.h"

// The links the main window installs for the design windows.
DesignWindowLinks mainDesignWindowLinks();
