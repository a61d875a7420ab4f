// Directories of the running test's own, for the files a test writes.
// Every test starts in one: the current directory is a fresh one of its own.
#pragma once

#include <string>

// A fresh empty directory for the running test, made unique under the test
// program's working directory (in the build folder), so that tests run in
// parallel and other checkouts never share one. It is removed when the test
// passes and kept for a look when it fails. `label` tells apart two of one
// test in its name.
std::string test_directory(const std::string& label = "");
