/*
 * Gives made-up environment variables to the functions that work out the player's languages and
 * folders. The variables arrive through a lookup function, so the process's own environment is
 * neither read nor changed by these tests.
 */
#include <map>

#include "platform/desktop/Environment.h"
#include "support/TestGame.h"

namespace test {
namespace {

using Variables = std::map<std::string, std::string>;

// The function returned keeps its own copy of the map, so a temporary may be passed in. An unset
// variable reads as an empty string.
platform::Environment environmentOf(const Variables& variables) {
  return [variables](const char* name) { return variables.contains(name) ? variables.at(name) : ""; };
}

TEST(Environment, TheTwoLanguagesAreReadApart) {
  struct Case {
    Variables variables;
    std::string ui;
    std::string locale;
  };
  // LANGUAGE and LC_MESSAGES affect the interface language alone: with LANG de@euro and LANGUAGE
  // ja:en the interface is ja, the first in the list, and the locale stays de. LC_ALL overrides
  // LANG and LC_MESSAGES for both, and the C locale counts as en.
  for (const Case& known : std::vector<Case>{
           {{}, "en", "en"},
           {{{"LANG", "ja_JP.UTF-8"}}, "ja", "ja"},
           {{{"LANG", "de@euro"}, {"LANGUAGE", "ja:en"}}, "ja", "de"},
           {{{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "en_GB"}}, "en", "ja"},
           {{{"LANG", "en_US"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "ja_JP"}}, "ja", "ja"},
           {{{"LANG", "ja_JP"}, {"LC_ALL", "C.UTF-8"}}, "en", "en"},
       }) {
    SCOPED_TRACE(testing::PrintToString(known.variables));
    const platform::SystemInfo system = platform::desktopSystemInfo(environmentOf(known.variables));
    EXPECT_EQ(system.uiLanguage, known.ui);
    EXPECT_EQ(system.localeLanguage, known.locale);
  }
}

TEST(Environment, ThePlayersDirectoriesFollowXdg) {
  const platform::Directories given =
      platform::desktopDirectories(environmentOf({{"HOME", "/home/p"},
                                                  {"XDG_DATA_HOME", "/data"},
                                                  {"XDG_CACHE_HOME", "/cache"},
                                                  {"XDG_RUNTIME_DIR", "/run/p"}}));
  EXPECT_EQ(given.documents, "/data/krumholt");
  EXPECT_EQ(given.caches, "/cache/krumholt");
  EXPECT_EQ(given.temporary, "/run/p/krumholt");

  // A relative XDG path is ignored in favour of the default under HOME. Without a runtime folder,
  // temporary files go below the caches.
  const platform::Directories defaults =
      platform::desktopDirectories(environmentOf({{"HOME", "/home/p"}, {"XDG_DATA_HOME", "not/absolute"}}));
  EXPECT_EQ(defaults.documents, "/home/p/.local/share/krumholt");
  EXPECT_EQ(defaults.caches, "/home/p/.cache/krumholt");
  EXPECT_EQ(defaults.temporary, "/home/p/.cache/krumholt/temporary");
}

}  // namespace
}  // namespace test
