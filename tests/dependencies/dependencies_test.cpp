// The layers of the planetarium: the real tree against the build's manifest,
// and the messages the check gives for each kind of broken rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "tests/dependencies/dependencycheck.h"

namespace {

namespace fs = std::filesystem;

// Checks the layers twice over: on the program's own files, read from disk against the manifest
// the build wrote, and on a small tree held in memory. The in-memory tree writes its own manifest
// text and hands it to the same parse and check, so the parser is exercised as well. Each failing
// case changes a fresh tree and compares the whole list of messages, so an extra message fails the
// test just as a missing one does.
std::optional<std::string> readdisk(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A missing manifest is recorded with EXPECT because ASSERT needs a function that returns void;
// the caller then gets an empty Manifest and has to cope with it.
layers::Manifest builtmanifest() {
  const std::optional<std::string> text = readdisk(KOSMIRAN_LAYERS_FILE);
  EXPECT_TRUE(text) << "no manifest at " << KOSMIRAN_LAYERS_FILE;
  return layers::parse(text.value_or(""));
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

TEST(LayersOfTheTree, EveryIncludeStaysWithinTheLibrariesItsTargetLinks) {
  const layers::Manifest manifest = builtmanifest();
  // With no manifest there would be no targets and hence no errors, and the test would pass
  // without having looked at a file.
  ASSERT_FALSE(manifest.order.empty());
  const std::vector<std::string> errors = layers::check(manifest, KOSMIRAN_SOURCE, readdisk);
  EXPECT_TRUE(errors.empty()) << joined(errors);
}

// A file that no target lists would escape the check.
TEST(LayersOfTheTree, EverySourceFileOfTheProgramFoldersBelongsToATarget) {
  std::set<std::string> listed;
  for (const layers::Target& t : builtmanifest().targets) listed.insert(t.files.begin(), t.files.end());
  std::vector<std::string> missing;
  for (const char* folder : {"pc", "frontend", "control", "graphics", "data", "astro", "skymap", "screens", "capture", "places", "shot", "web",
                            "desktop"}) {
    // The iterator throws when a folder does not exist, so renaming a folder means changing the
    // list above; a new folder is looked at once it is named there.
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(KOSMIRAN_SOURCE) / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      // parse stores file names in this same normal, forward-slash form, and the lookup below
      // compares plain strings.
      const std::string path = entry.path().lexically_normal().generic_string();
      if (!listed.count(path)) missing.push_back(path);
    }
  }
  EXPECT_TRUE(missing.empty()) << joined(missing);
}

// A three-layer tree with a front-end beside it and a test program on top.
struct Tree {
  // The fields hold raw manifest text, lists with their semicolons included, so a test can swap
  // one field for another string.
  struct Entry {
    std::string name, layer, kind, dir, sources, links;
  };
  // Sources come in both forms that parse accepts: pc.h is joined to its dir as /s/pc/pc.h, while
  // the absolute paths of kos_ground stay as they are. The order counts too, as the last test
  // removes entries by position.
  std::vector<Entry> targets = {
      {"kos_pc", "the machine", "STATIC_LIBRARY", "/s/pc", "pc.h", ""},
      {"kos_ground", "the shared ground", "STATIC_LIBRARY", "/s/control", "/s/control/state.h;/s/control/state.cpp",
       "kos_pc"},
      {"kos_graphics", "graphics", "STATIC_LIBRARY", "/s/graphics", "text.h;text.cpp", "kos_ground"},
      {"kos_frontend", "", "STATIC_LIBRARY", "/s/frontend", "host.h", "kos_pc"},
      {"test_text", "", "EXECUTABLE", "/s/tests", "t.cpp", "kos_graphics;GTest::gtest"},
  };
  // The odd spacing in text.cpp shows that blanks around the # are accepted, and helper.h in t.cpp
  // belongs to no library, which is allowed for an executable.
  std::map<std::string, std::string> files = {
      {"/s/pc/pc.h", ""},
      {"/s/control/state.h", "#include <cstdint>\n"},
      {"/s/control/state.cpp", "#include \"control/state.h\"\n#include \"pc/pc.h\"\n"},
      {"/s/graphics/text.h", ""},
      {"/s/graphics/text.cpp", "#include \"graphics/text.h\"\n  #  include \"control/state.h\"\n"},
      {"/s/frontend/host.h", ""},
      {"/s/tests/t.cpp", "#include \"graphics/text.h\"\n#include \"helper.h\"\n"},
  };

  Entry& target(const std::string& name) {
    return *std::find_if(targets.begin(), targets.end(), [&](const Entry& e) { return e.name == name; });
  }

  std::vector<std::string> check() const {
    std::string manifest = "order kos_pc kos_ground kos_graphics\nhosts kos_frontend\n";
    for (const Entry& e : targets) {
      // dir has to come before sources, because parse joins each source to the last dir it has
      // read.
      manifest += "target " + e.name + "\nlayer " + e.layer + "\nkind " + e.kind + "\ndir " + e.dir + "\nsources " +
                  e.sources + "\nlinks " + e.links + "\n";
    }
    return layers::check(layers::parse(manifest), "/s", [this](const std::string& path) -> std::optional<std::string> {
      const auto it = files.find(path);
      if (it == files.end()) return std::nullopt;
      return it->second;
    });
  }
};

TEST(LayerCheck, ATreeThatKeepsItsLayersPasses) { EXPECT_EQ(Tree().check(), std::vector<std::string>{}); }

TEST(LayerCheck, AnIncludePastTheLinksIsNamedWithTheLayersItCrosses) {
  struct Case {
    const char* rule;
    std::string file, text, message;
  };
  const std::vector<Case> cases = {
      {"an include of a layer above", "/s/control/state.cpp", "#include \"graphics/text.h\"\n",
       "control/state.cpp: the shared ground (kos_ground) may not include graphics/text.h: it belongs to "
       "graphics (kos_graphics), a layer above. the shared ground (kos_ground) may use the machine (kos_pc)"},
      {"an include of a library the layer does not link", "/s/graphics/text.cpp", "#include \"frontend/host.h\"\n",
       "graphics/text.cpp: graphics (kos_graphics) may not include frontend/host.h: it belongs to kos_frontend, "
       "which kos_graphics does not link"},
      {"a header of no library", "/s/graphics/text.h", "#include \"graphics/stray.h\"\n",
       "graphics/text.h: graphics (kos_graphics) includes graphics/stray.h, which belongs to no library: "
       "name it in its library's FILES in cmake/layers.cmake"},
      {"a host header in a layer", "/s/graphics/text.cpp", "#include <SDL.h>\n",
       "graphics/text.cpp: graphics (kos_graphics) includes <SDL.h>, which is not part of the C++ standard "
       "library; only the machine and the front-ends reach the host, and a library that links another declares "
       "its headers in KOSMIRAN_HOST_HEADERS"},
      {"a test that uses what it does not link", "/s/tests/t.cpp", "#include \"frontend/host.h\"\n",
       "tests/t.cpp: test_text may not include frontend/host.h: it belongs to kos_frontend, which test_text does "
       "not link"},
  };
  for (const Case& c : cases) {
    // A new tree for each case keeps one broken rule from adding its message to the next.
    Tree tree;
    tree.files[c.file] = c.text;
    EXPECT_EQ(tree.check(), std::vector<std::string>{c.message}) << c.rule;
  }
}

TEST(LayerCheck, LinksAndOwnershipThatBreakTheLayersAreRefused) {
  struct Case {
    const char* target;
    std::string Tree::Entry::*field;
    const char* value;
    const char* message;
  };
  // The first case also closes a ring, as kos_graphics links kos_ground already, so it shows that
  // following the links comes to an end. In the last, text.h is empty, so reading it for both
  // libraries adds no second message.
  const Case cases[] = {
      {"kos_ground", &Tree::Entry::links, "kos_pc;kos_graphics",
       "the shared ground (kos_ground) links graphics (kos_graphics), a layer above it: a layer links only the "
       "layers below it"},
      {"kos_frontend", &Tree::Entry::links, "kos_pc;kos_ground",
       "kos_frontend links the shared ground (kos_ground): a host of the machine links only kos_pc"},
      {"kos_graphics", &Tree::Entry::links, "kos_ground;kos_frontend",
       "graphics (kos_graphics) links kos_frontend: the planetarium's layers never link a host of the machine"},
      {"kos_frontend", &Tree::Entry::sources, "host.h;/s/graphics/text.h",
       "graphics/text.h belongs to both kos_graphics and kos_frontend: a file belongs to one library"},
  };
  for (const Case& c : cases) {
    Tree tree;
    tree.target(c.target).*c.field = c.value;
    EXPECT_EQ(tree.check(), std::vector<std::string>{c.message}) << c.target << ": " << c.value;
  }

  Tree gone;
  // Entry 2 is kos_graphics and the last is test_text, which links it; the order line in
  // Tree::check still names kos_graphics.
  gone.targets.erase(gone.targets.begin() + 2);
  gone.targets.pop_back();
  EXPECT_EQ(gone.check(), std::vector<std::string>{"the layer kos_graphics is not a target of the build"});
}

}  // namespace
