#include "tests/support/NumericLocale.h"

#include <clocale>

namespace testing_support {

NumericLocale::NumericLocale(const char* name) {
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    previous_ = current ? current : "C";
    active_ = std::setlocale(LC_NUMERIC, name) != nullptr;
}

NumericLocale::~NumericLocale() { std::setlocale(LC_NUMERIC, previous_.c_str()); }

}  // namespace testing_support
