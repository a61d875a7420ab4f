// A settings file (kosmini.dat) with values of a test's own, for the tests
// that start the programs end to end from settings they choose, and the
// values a run saved in it read back.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/settingfields.h"

// The 24 words of the settings `text` with `values` put in at their places,
// a space between each two.
std::string with_values(const std::string& text, const std::map<setting::Field, std::string>& values);

// The numbers of the settings `text` in order, read as the program reads its
// file (so nan and inf count as numbers), up to the first word that is none.
std::vector<double> setting_values(const std::string& text);
