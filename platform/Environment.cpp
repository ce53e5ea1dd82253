#include "platform/Environment.h"

#include <QLocale>

namespace platform {

namespace {
std::optional<std::string>& separatorOverride() {
    static std::optional<std::string> value;
    return value;
}
ScreenProvider& provider() {
    static ScreenProvider value;
    return value;
}
}  // namespace

std::string localeDecimalSeparator() {
    if (separatorOverride()) return *separatorOverride();
    const std::string separator = QLocale::system().decimalPoint().toStdString();
    return separator.empty() ? "." : separator;
}

void setDecimalSeparatorOverride(std::optional<std::string> separator) {
    separatorOverride() = std::move(separator);
}

ScreenInfo screenInfo() { return provider() ? provider()() : ScreenInfo{}; }

ScreenProvider setScreenProvider(ScreenProvider replacement) {
    ScreenProvider previous = std::move(provider());
    provider() = std::move(replacement);
    return previous;
}

}  // namespace platform
