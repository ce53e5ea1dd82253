#pragma once

#include <QLocale>
#include <QString>
#include <optional>
#include <string>

#include "tests/support/NumericLocale.h"

namespace testing_support {

// The text with each decimal point that stands between two digits written with the decimal
// separator of the locale the test runs in, as a user types numbers and the windows show them:
// "5.25" stays "5.25" under an English locale and is "5,25" under a German one, while the points
// of "Max. (Peak) Torque" and of the range "1.3...35.8" apart from its numbers stay as they are.
QString localNumbers(const QString& text);
std::string localNumbers(const std::string& text);
inline QString localNumbers(const char* text) { return localNumbers(QString::fromUtf8(text)); }

// The number a window shows, read with the decimal separator of the locale the test runs in;
// nothing when the whole text is no number.
std::optional<double> shownNumber(const QString& text);

// Runs the test in the German locale while it lives: Qt's default locale (what the test types
// and reads), the decimal separator the programs take from the system at start-up, and the C
// library's number format where the machine has that locale. Create it before the program's
// main window loads.
class GermanLocale {
  public:
    GermanLocale();
    ~GermanLocale();
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;

  private:
    QLocale previous_;
    NumericLocale numbers_{kGermanLocale};
};

}  // namespace testing_support
