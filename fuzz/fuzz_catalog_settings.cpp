// The catalog program's settings file as a hand or a broken disk may leave it: it is read, written
// back and read again, quickly, whatever it holds.

#include <cstdint>
#include <fstream>
#include <string>

#include "catalog/data/basIniFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::prepareProgramFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = fuzzing::programFile("Motalog.Ini");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    mbFctReadIniFile(file);
    mSubWriteIniFile(file);
    mbFctReadIniFile(file);
    return 0;
}
