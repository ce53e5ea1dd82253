#pragma once

// What the programs read of the machine they run on: the locale's decimal separator and the
// screen. The window layer installs the real screen; tests set both.

#include <functional>
#include <optional>
#include <string>

namespace platform {

// Geometry is stored and exchanged in twips: 15 to a pixel.
constexpr int kTwipsPerPixel = 15;
constexpr long pixelsToTwips(long pixels) { return pixels * kTwipsPerPixel; }
constexpr long twipsToPixels(long twips) { return twips / kTwipsPerPixel; }

// The decimal separator of the user's locale (an override set for tests wins).
std::string localeDecimalSeparator();
void setDecimalSeparatorOverride(std::optional<std::string> separator);

struct ScreenInfo {
    int widthPixels = 1024;
    int heightPixels = 768;
    int bitsPerPixel = 24;
};

// The primary screen, from the installed provider; 1024 x 768 at 24 bits without one.
ScreenInfo screenInfo();
using ScreenProvider = std::function<ScreenInfo()>;
// Installs the provider and returns the one it replaces.
ScreenProvider setScreenProvider(ScreenProvider provider);

}  // namespace platform
