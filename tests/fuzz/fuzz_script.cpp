// Fuzz target: the script reader of the headless machine. Any bytes are
// either events or a refusal naming the file and the line.
#include <cstdint>

#include "frontend/script.h"
#include "tests/fuzz/scratch.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::setup(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::writefile("script.txt", data, size);
  frontend::Script script;
  std::string error;
  if (!frontend::read_script("script.txt", script, error) && error.rfind("script.txt:", 0) != 0)
    fuzz::broken("a refusal that does not name the file");
  return 0;
}
