// What every fuzz target shares: a scratch folder of its own as the current
// directory, a headless machine whose end (a fatal stop, any exit of the
// program) returns to the target as an exception, and a quiet console.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Thrown where the program would have ended.
struct ProgramEnded {
  int status;
};

// Powers the machine on, makes and enters the scratch folder, and sends the
// console's copy of text-mode output to nowhere. Once per process, with the
// fuzzer's arguments: the folders and files they name relative to where it
// was started are made absolute first, so that they still name them there.
void setup(int argc, char** argv);

// Writes the bytes to the file `name` in the scratch folder.
void writefile(const char* name, const uint8_t* data, std::size_t size);

// The bytes of a shipped data file.
std::string shippedfile(const char* name);

// A fault the sanitizers cannot see (a broken promise of the code under
// test): reported as a crash with the reason.
[[noreturn]] void broken(const char* promise);

}  // namespace fuzz
