// A request's --now, --place and --tz settled into its date, time, latitude,
// longitude and LT - UT, against the settings it starts from: the work that
// kosmiran-shot and kosmiran-settings share.
#pragma once

#include <string>

#include "places/gazetteer.h"
#include "shot/request.h"

namespace shot {

// The gazetteer's file beside the shipped data, read by the front-ends only.
inline constexpr const char* kGazetteerFile = "places.txt";

// The gazetteer, read from `path` at its first use and kept.
const places::Gazetteer* gazetteer_at(const std::string& path, std::string& error);

// Puts into the request the date, time, place and offset that its place,
// zone and clock give, starting from the values of `settings` (the text of a
// settings file). `said` gets the one line of what was set (empty when the
// request sets none of them). False with the one line of the refusal.
bool settle_request(ShotRequest& request, const std::string& settings, const std::string& gazetteer_path,
                    std::string& said, std::string& error);

}  // namespace shot
