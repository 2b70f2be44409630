/*
 * Collects the quoted .png and .wav names from the game's sources, loads each one through
 * Resources, then walks the shipped directory for pictures and sounds that no name led to. The set
 * of used paths joins the two halves: the first loop fills it and the second only looks files up
 * in it.
 */
#include <regex>
#include <set>

#include "engine/audio/SoundLength.h"
#include "engine/render/Bitmap.h"
#include "support/TestGame.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// Every picture and sound that the game's sources name in a string.
std::set<std::string> namedResources() {
  const std::regex name(R"re("([\w/]+\.(?:png|wav))")re");
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(KRUMHOLT_SOURCE_DIR) / "src/game")) {
    std::istringstream source(platform::readFile(entry.path()).value_or(""));
    for (std::string line; std::getline(source, line);) {
      if (line.find(".png") == std::string::npos && line.find(".wav") == std::string::npos) continue;
      // Only a whole literal counts. A name joined at run time, such as "a/" + name + ".png",
      // yields no match, because the pattern needs at least one character before the extension.
      for (std::sregex_iterator match(line.begin(), line.end(), name), end; match != end; ++match)
        names.insert((*match)[1]);
    }
  }
  return names;
}

TEST(Resources, EverythingTheGameNamesLoadsAndNothingElseIsShipped) {
  const Resources resources(harness::resourceDirectory());
  std::set<fs::path> used;
  for (const std::string& name : namedResources()) {
    SCOPED_TRACE(name);
    if (name.ends_with(".wav")) {
      EXPECT_GT(soundLength(resources.sound(name)), 0ms);
      used.insert(resources.sound(name));
    } else {
      const fs::path sharp = resources.doubledPicture(name);
      EXPECT_EQ(Bitmap::load(sharp).size(), Bitmap::load(resources.picture(name)).size() * 2);
      used.insert({resources.picture(name), sharp});
    }
  }
  for (const auto& entry : fs::recursive_directory_iterator(resources.root())) {
    // The lookup compares paths by their spelling, so Resources has to build its paths from the
    // same root() that is walked here.
    const fs::path& file = entry.path();
    if (file.extension() != ".png" && file.extension() != ".wav") continue;
    EXPECT_TRUE(used.contains(file)) << file << " is named nowhere";
  }
}

}  // namespace
}  // namespace test
