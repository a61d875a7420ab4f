// The command line of kosmiran-shot: one table of options, each with its
// argument, its help line and the routine that reads it into the request.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shot/request.h"

namespace shot {

struct OptionSpec {
  const char* name;      // long name, "--" in front on the command line
  char letter;           // one-letter form ("-o"), or 0
  const char* argument;  // the argument's placeholder, or null for a switch
  const char* help;
  // Reads the argument (null for a switch) into the request; on a bad value
  // returns false with the problem in `error`.
  bool (*apply)(const char* argument, ShotRequest& request, std::string& error);
  // The argument may be left out (null then): taken only as --name=VALUE or
  // from a next word that is no option.
  bool argument_optional = false;
};

// Every option the command knows, in the order --help lists them.
std::span<const OptionSpec> option_table();

enum class ParseResult { run, help, error };

// Reads argv[1..] (--name VALUE, --name=VALUE, -o VALUE) into `request`
// and checks the options against each other. On error `error` holds the one
// line to print.
ParseResult parse_command_line(int argc, const char* const* argv, ShotRequest& request,
                               std::string& error);

// Reads only the options of date, time and place (--now, --place, --tz,
// --date, --time, --utc-offset, --lat, --lon) and checks them against each
// other: the command line of kosmiran-settings.
ParseResult parse_observation(int argc, const char* const* argv, ShotRequest& request, std::string& error);

// Their lines of the usage text.
std::string observation_usage();

// A value as a message shows it: control characters as \xNN.
std::string shown_value(std::string_view value);
// Whether the value holds a control character, which no value may: it
// would break the one-line message, or end the value early where it is
// passed on.
bool has_control_character(std::string_view value);

// The text --help prints.
std::string usage_text();

// The file of frame `number` (from 1) of a PNG output: the number put in
// place of %04d, %% made a percent sign. A GIF output's name is kept as given.
std::string frame_name(const std::string& output, OutputKind kind, int number);

}  // namespace shot
