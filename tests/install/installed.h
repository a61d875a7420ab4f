// Installed programs for the tests: an install into a prefix, and runs of
// installed commands with a home folder of the test's own.
#pragma once

#include <string>
#include <vector>

#include "tests/frontend/run_program.h"

// Installs the build into `directory`/prefix (cmake --install); the output
// of the install when it fails, else empty.
std::string install_build(const std::string& directory);

// Runs `program` in `directory` with nothing of the caller's environment but
// HOME=`home`, a plain PATH and the `extra` NAME=VALUE settings.
RunResult run_with_home(const std::string& program, const std::string& home, const std::vector<std::string>& args,
                        const std::string& directory, const std::vector<std::string>& extra = {});

// A script from the title screen onto the map, then `keys` (one per line),
// then the quit key.
std::string map_script(const std::vector<std::string>& keys);
