// The sizing program's settings file as a hand or a broken disk may leave it: it is read, written
// back and read again, quickly, whatever it holds.

#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "sizing/foundation/basIniFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::prepareProgramFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::settingsRoundTrip(data, size, "Quantello.Ini", mbFctReadIniFile, mSubWriteIniFile);
    return 0;
}
