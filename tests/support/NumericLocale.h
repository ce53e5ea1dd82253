#pragma once

#include <string>

namespace testing_support {

// The German locale's name, with its decimal comma.
inline constexpr const char* kGermanLocale = "de_DE.UTF-8";

// Puts the C library's number format (LC_NUMERIC) in the named locale for its lifetime, as the
// windowed programs run: Qt's application object takes the user's locale over at start-up.
// Inactive, and changing nothing, where the machine lacks that locale.
class NumericLocale {
  public:
    explicit NumericLocale(const char* name);
    ~NumericLocale();
    NumericLocale(const NumericLocale&) = delete;
    NumericLocale& operator=(const NumericLocale&) = delete;
    bool active() const { return active_; }

  private:
    std::string previous_;
    bool active_ = false;
};

}  // namespace testing_support

// Skips the rest of the test where the machine lacks the locale (./build.sh test-de installs it).
#define SKIP_WITHOUT_LOCALE(guard) \
    if (!(guard).active()) GTEST_SKIP() << "the locale is not installed on this machine"
