#pragma once

// What every fuzz target shares: a private copy of the program folder to work in, message boxes
// answered silently, and a way to turn one input into a file: either its bytes as they stand or,
// for an input that begins with '#', SQL statements run on a copy of a shipped file.

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzing {

// Copies the built program folder into a fresh folder under TMPDIR (removed when the run ends),
// points the program at it and silences messages. Call once, from LLVMFuzzerInitialize.
void prepareProgramFolder();

// A file of the working program folder.
std::string programFile(const std::string& name);

// Writes the input to the file: raw bytes, or with a leading '#' the shipped file `base` changed
// by the SQL text that follows. SQL that fails, that would reach other files (ATTACH, VACUUM
// INTO) or that runs too long is cut short; what it changed until then stays.
void writeInput(const uint8_t* data, size_t size, const std::string& base, const std::string& file);

// Writes the input as the settings file `name` of the working folder, then has the program read
// it, write it back and read it again, as a start and an end of the program would.
void settingsRoundTrip(const uint8_t* data, size_t size, const std::string& name,
                       bool (*read)(const std::string&), void (*write)(const std::string&));

// Loads units, conversion factors and the parameter catalogue from the system database.
void loadSystemData();

// Ends the run so that libFuzzer records the input when a result breaks a promise.
[[noreturn]] void finding(const std::string& what);

}  // namespace fuzzing
