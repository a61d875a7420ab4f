// The layer check: reads the quoted and angle includes of every file of every
// target in the manifest and refuses those that reach past the target's links.
#include "tests/dependencies/dependencycheck.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

namespace layers {

namespace {

namespace fs = std::filesystem;

// Turns the manifest text into targets and tests their links and includes against the order of the
// layers. parse fills a Manifest, and check hands it to a Checker that lives for that one call.
// The Checker notes which library owns each file, compares links with the ranks of the layers,
// then reads the files and looks up the owner of each quoted include among the libraries the
// target reaches. Ownership has to be complete before the first file is read, since an include may
// lead to a target listed later. Broken rules are gathered as messages and do not stop the run.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

// Works on the spelling alone and does not touch the disk: /s/graphics/../control/state.h becomes
// /s/control/state.h. Owners are found by comparing strings, so paths stored and paths looked up
// both have to pass through here.
std::string normal(const fs::path& path) { return path.lexically_normal().generic_string(); }

// The headers of the C++ standard library and its C forms: all that a
// planetarium layer may include in angle brackets.
const std::set<std::string>& standardheaders() {
  static const std::set<std::string> names = {
      "algorithm", "any", "array", "atomic", "barrier", "bit", "bitset", "cassert", "cctype",
      "cerrno", "cfenv", "cfloat", "charconv", "chrono", "cinttypes", "climits", "clocale",
      "cmath", "compare", "complex", "concepts", "condition_variable", "coroutine", "csetjmp",
      "csignal", "cstdarg", "cstddef", "cstdint", "cstdio", "cstdlib", "cstring", "ctime",
      "cuchar", "cwchar", "cwctype", "deque", "exception", "execution", "filesystem", "format",
      "forward_list", "fstream", "functional", "future", "initializer_list", "iomanip", "ios",
      "iosfwd", "iostream", "istream", "iterator", "latch", "limits", "list", "locale", "map",
      "memory", "memory_resource", "mutex", "new", "numbers", "numeric", "optional", "ostream",
      "queue", "random", "ranges", "ratio", "regex", "scoped_allocator", "semaphore", "set",
      "shared_mutex", "source_location", "span", "sstream", "stack", "stdexcept", "stop_token",
      "streambuf", "string", "string_view", "syncstream", "system_error", "thread", "tuple",
      "type_traits", "typeindex", "typeinfo", "unordered_map", "unordered_set", "utility",
      "valarray", "variant", "vector", "version"};
  return names;
}

struct Include {
  std::string name;
  bool angle;
};

// Reads line by line without a preprocessor, so an include in an inactive #if branch counts like
// the others, while one behind // is passed over because its line does not start with #.
std::vector<Include> includes(const std::string& text) {
  std::vector<Include> found;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') continue;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) continue;
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos) continue;
    // 0 marks an include that is neither quoted nor in angle brackets, such as a macro name;
    // include_next ends here as well, since an underscore follows the seven letters.
    const char close = line[at] == '"' ? '"' : line[at] == '<' ? '>' : 0;
    const std::size_t end = close ? line.find(close, at + 1) : std::string::npos;
    if (end == std::string::npos) continue;
    // For #include "a.h" the quotes stand at 9 and 13, so the three characters from 10 on are
    // kept.
    found.push_back({line.substr(at + 1, end - at - 1), close == '>'});
  }
  return found;
}

// Holds references to the manifest and the reader, and pointers into the manifest's targets, so
// these must outlive it. Owners and errors pile up as run works, so one Checker serves one run.
class Checker {
 public:
  Checker(const Manifest& manifest, const std::string& root, const FileReader& read)
      : m_(manifest), root_(root), read_(read) {
    // The place in the order is the rank: kos_pc, kos_ground and kos_graphics become 0, 1 and 2,
    // and a higher number is a higher layer.
    for (std::size_t i = 0; i < m_.order.size(); ++i) rank_[m_.order[i]] = static_cast<int>(i);
    for (const Target& t : m_.targets) byname_[t.name] = &t;
  }

  std::vector<std::string> run() {
    for (const std::string& layer : m_.order) {
      if (!byname_.count(layer)) fail("the layer " + layer + " is not a target of the build");
    }
    for (const Target& t : m_.targets) claim(t);
    for (const Target& t : m_.targets) checklinks(t);
    std::set<std::string> seen;
    for (const Target& t : m_.targets) {
      if (!seen.insert(t.name).second) continue;
      const std::set<std::string> allowed = closure(t);
      for (const std::string& file : t.files) checkfile(t, allowed, file);
    }
    return errors_;
  }

 private:
  bool islibrary(const Target& t) const { return t.kind.find("LIBRARY") != std::string::npos; }
  bool islayer(const std::string& name) const { return rank_.count(name) != 0; }
  bool ishost(const std::string& name) const {
    return std::find(m_.hosts.begin(), m_.hosts.end(), name) != m_.hosts.end();
  }

  // With root /s, /s/pc/pc.h is shown as pc/pc.h; a path outside the root would begin with .. and
  // is shown as it came instead.
  std::string shown(const std::string& path) const {
    const std::string rel = fs::path(path).lexically_relative(root_).generic_string();
    return rel.empty() || rel.starts_with("..") ? path : rel;
  }

  // "graphics (kos_graphics)" for a layer, the bare name for other targets.
  std::string title(const std::string& name) const {
    const auto it = byname_.find(name);
    if (it == byname_.end() || it->second->layer.empty()) return name;
    return it->second->layer + " (" + name + ")";
  }

  void fail(std::string message) { errors_.push_back(std::move(message)); }

  // A file belongs to one library; executables own nothing.
  void claim(const Target& t) {
    if (!islibrary(t)) return;
    for (const std::string& file : t.files) {
      // emplace keeps the first owner, so the target listed earlier is named first in the message.
      // A file listed twice by the same library is no error.
      const auto [it, fresh] = owner_.emplace(file, t.name);
      if (!fresh && it->second != t.name) {
        fail(shown(file) + " belongs to both " + it->second + " and " + t.name +
             ": a file belongs to one library");
      }
    }
  }

  // Layers link only layers below them and never a host; the hosts (front-
  // ends, capture program) link no layer above the machine.
  void checklinks(const Target& t) {
    for (const std::string& link : t.links) {
      if (islayer(t.name) && ishost(link)) {
        fail(title(t.name) + " links " + link + ": the planetarium's layers never link a host of the machine");
      }
      if (!islayer(link)) continue;
      // The >= refuses a layer that links itself too. rank_[t.name] is read after islayer because
      // operator[] would add an unknown name with rank 0 and so turn it into a layer.
      if (islayer(t.name) && rank_[link] >= rank_[t.name]) {
        fail(title(t.name) + " links " + title(link) + ", a layer above it: a layer links only the layers below it");
      } else if (ishost(t.name) && rank_[link] > 0) {
        fail(t.name + " links " + title(link) + ": a host of the machine links only " + m_.order[0]);
      }
    }
  }

  // Follows links of links, starting with the target itself so that its own headers are allowed. A
  // name is queued when first reached, which ends rings of links; a name that is not a target
  // stays in the result but leads no further. If test_text links kos_graphics, which links
  // kos_ground, which links kos_pc, all four are reached.
  std::set<std::string> closure(const Target& t) const {
    std::set<std::string> reached = {t.name};
    std::vector<std::string> todo = {t.name};
    while (!todo.empty()) {
      const auto it = byname_.find(todo.back());
      todo.pop_back();
      if (it == byname_.end()) continue;
      for (const std::string& link : it->second->links) {
        if (reached.insert(link).second) todo.push_back(link);
      }
    }
    return reached;
  }

  std::string mayuse(const Target& t, const std::set<std::string>& allowed) const {
    std::string list;
    for (const std::string& layer : m_.order) {
      if (layer == t.name || !allowed.count(layer)) continue;
      list += (list.empty() ? "" : ", ") + title(layer);
    }
    return list.empty() ? "nothing below it" : list;
  }

  void checkfile(const Target& t, const std::set<std::string>& allowed, const std::string& file) {
    const std::optional<std::string> text = read_(file);
    if (!text) {
      fail(shown(file) + " of " + t.name + " cannot be read");
      return;
    }
    // The bottom layer is exempt from the rule on angle includes. order[0] exists here, because
    // islayer is true just for names found in order.
    const bool planetarium = islayer(t.name) && t.name != m_.order[0];
    for (const Include& inc : includes(*text)) {
      if (inc.angle) {
        const bool declared = std::find(t.host.begin(), t.host.end(), inc.name) != t.host.end();
        if (planetarium && !standardheaders().count(inc.name) && !declared) {
          fail(shown(file) + ": " + title(t.name) + " includes <" + inc.name +
               ">, which is not part of the C++ standard library; only the machine and the front-ends reach the host, "
               "and a library that links another declares its headers in KOSMIRAN_HOST_HEADERS");
        }
        continue;
      }
      // Quoted includes are looked up beside the file first, then from the root. In
      // /s/control/state.cpp, control/state.h gives /s/control/control/state.h, which has no
      // owner, and then /s/control/state.h, which has one.
      const std::string beside = normal(fs::path(file).parent_path() / inc.name);
      const std::string fromroot = normal(fs::path(root_) / inc.name);
      auto it = owner_.find(beside);
      if (it == owner_.end()) it = owner_.find(fromroot);
      if (it == owner_.end()) {
        // Executables own no files, so a header of their own has no owner either and is let pass.
        if (islibrary(t)) {
          fail(shown(file) + ": " + title(t.name) + " includes " + inc.name +
               ", which belongs to no library: name it in its library's FILES in cmake/layers.cmake");
        }
        continue;
      }
      const std::string& owner = it->second;
      if (allowed.count(owner)) continue;
      std::string message = shown(file) + ": " + title(t.name) + " may not include " + inc.name + ": it belongs to " +
                            title(owner);
      if (islayer(t.name) && islayer(owner) && rank_[owner] > rank_[t.name]) {
        message += ", a layer above. " + title(t.name) + " may use " + mayuse(t, allowed);
      } else {
        message += ", which " + t.name + " does not link";
      }
      fail(message);
    }
  }

  const Manifest& m_;
  std::string root_;
  const FileReader& read_;
  std::map<std::string, int> rank_;
  std::map<std::string, const Target*> byname_;
  std::map<std::string, std::string> owner_;
  std::vector<std::string> errors_;
};

}  // namespace

// A target line opens a new entry and the lines after it fill that entry, so lines before the
// first target are dropped, order and hosts aside. Unknown keys are ignored.
Manifest parse(const std::string& text) {
  Manifest m;
  std::istringstream in(text);
  std::string line, dir;
  std::vector<std::string> pending;
  while (std::getline(in, line)) {
    const std::size_t space = line.find(' ');
    // Without a space, find gives npos and the whole line is the key. The first space alone
    // divides, so a layer line keeps the spaces in the shared ground.
    const std::string key = line.substr(0, space);
    const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
    if (key == "order") {
      m.order = split(value, ' ');
    } else if (key == "hosts") {
      m.hosts = split(value, ' ');
    } else if (key == "target") {
      m.targets.push_back({value, "", "", {}, {}, {}});
    } else if (m.targets.empty()) {
      continue;
    } else if (key == "layer") {
      m.targets.back().layer = value;
    } else if (key == "kind") {
      m.targets.back().kind = value;
    } else if (key == "dir") {
      // Stays in force until the next dir line, so it must come before the sources it applies to.
      dir = value;
    } else if (key == "sources") {
      for (const std::string& file : split(value, ';')) {
        m.targets.back().files.push_back(normal(fs::path(dir) / file));
      }
    } else if (key == "host") {
      m.targets.back().host = split(value, ';');
    } else if (key == "links") {
      m.targets.back().links = split(value, ';');
    }
  }
  return m;
}

std::vector<std::string> check(const Manifest& manifest, const std::string& root, const FileReader& read) {
  return Checker(manifest, root, read).run();
}

}  // namespace layers
