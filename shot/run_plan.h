// What the planetarium is given for a request: the settings file it starts
// from and the script of keys that leads it to each frame, the same text a
// headless run of kosmiran reads.
#pragma once

#include <string>

#include "places/observing.h"
#include "shot/request.h"

namespace shot {

// The shipped settings text with the request's date, time, place, view and
// layers put in. False with the reason when `shipped` does not hold the 24
// values of a settings file.
bool settings_for(const std::string& shipped, const ShotRequest& request, std::string& settings,
                  std::string& error);

// The date, time, place and offset a settings text holds.
bool observation_of(const std::string& settings, places::Observation& seen, std::string& error);

// The settings text with the request's date, time, place and offset written
// in as the planetarium writes them, every other value and every blank kept
// as they were. False with the reason when it does not hold the 24 values.
bool with_observation(const std::string& settings, const ShotRequest& request, std::string& changed,
                      std::string& error);

// Past the title and the help pages to the map, the find (of --find or
// --track) and the zoom keys: the script up to the first frame.
std::string script_for(const ShotRequest& request);

// The script of frame `frame` (from 1): the step from the frame before (a
// time key, or minutes typed into the Variable Menu from `start_minute`,
// the minute of the first frame), the find again with --track, then
// "shot frameN". Made frame by frame as a run goes, so that a long
// time-lapse holds no more of its script than a short one.
std::string frame_script(const ShotRequest& request, int frame, int start_minute);

}  // namespace shot
