// The layer check: every include of a file against the libraries its target
// links, and every layer's links against the order of the layers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace layers {

// One target of the build as the manifest (build/layers.txt) describes it.
struct Target {
  std::string name;
  std::string layer;  // what the layer holds, empty for targets outside the layers
  std::string kind;   // STATIC_LIBRARY, EXECUTABLE, ...
  std::vector<std::string> files;  // normalised paths
  std::vector<std::string> links;  // the libraries it links directly
  std::vector<std::string> host;   // headers outside the standard library it may include (erfa.h)
};

struct Manifest {
  std::vector<std::string> order;  // the layers, bottom up
  std::vector<std::string> hosts;  // front-ends and capture program: they link only the machine
  std::vector<Target> targets;
};

// Parses the manifest that the top CMakeLists.txt writes.
Manifest parse(const std::string& text);

// A file's text, or nothing when it cannot be read.
using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

// One message per broken rule, naming the file, its layer and the layer its
// include reaches; empty when the tree keeps its layers. Paths in the
// messages are relative to `root`.
std::vector<std::string> check(const Manifest& manifest, const std::string& root, const FileReader& read);

}  // namespace layers
