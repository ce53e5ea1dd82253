// The catalog program's settings file as a hand or a broken disk may leave it: it is read, written
// back and read again, quickly, whatever it holds.

#include <cstdint>

#include "catalog/data/basIniFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::prepareProgramFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::settingsRoundTrip(data, size, "Motalog.Ini", mbFctReadIniFile, mSubWriteIniFile);
    return 0;
}
