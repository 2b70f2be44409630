/*
 * Works out the game's directories and the player's languages from environment variables, the
 * account database and the executable's place. Variables are read through the function passed in,
 * so a caller can supply its own, and an empty one counts as unset.
 */
#include "platform/desktop/Environment.h"

#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <initializer_list>

#include "engine/core/Resources.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view applicationFolder = "krumholt";

fs::path homeDirectory(const Environment& environment) {
  // HOME wins over the account's own entry, and the working directory is the last resort.
  if (fs::path home = environment("HOME"); !home.empty()) return home;
  const passwd* account = ::getpwuid(::getuid());
  return account ? fs::path(account->pw_dir) : fs::current_path();
}

// XDG counts a relative path as unset.
fs::path ourFolderIn(const fs::path& base, const fs::path& otherwise) {
  return (base.is_absolute() ? base : otherwise) / applicationFolder;
}

fs::path resourceDirectory() {
  // The link is resolved, so the search starts beside the executable, whatever the working
  // directory.
  const fs::path folder = fs::canonical("/proc/self/exe").parent_path();
  const fs::path built = folder / "resources";
  const fs::path installed = (folder / KRUMHOLT_INSTALLED_RESOURCES).lexically_normal();
  for (const fs::path& place : {built, installed}) {
    // A folder without assets in it is passed over, and so is one that cannot be examined.
    if (std::error_code ignored; fs::is_directory(place / "assets", ignored)) return place;
  }
  throw engine::ResourceError(
      fmt::format("The game's resources are missing: they are neither in {} nor in {}.", built.string(),
                  installed.string()));
}

// "ja_JP.UTF-8" and the list "ja:en" both give "ja".
std::string languageIn(const Environment& environment, std::initializer_list<const char*> variables) {
  for (const char* variable : variables) {
    const std::string locale = environment(variable);
    std::string language = locale.substr(0, locale.find_first_of("_-.@:"));
    // C or POSIX ends the search instead of passing to the next variable: for the locale, LC_ALL=C
    // gives "en" even when LANG is ja_JP.UTF-8.
    if (language == "C" || language == "POSIX") break;
    if (!language.empty()) return language;
  }
  return "en";
}

}  // namespace

std::string processEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

Directories desktopDirectories(const Environment& environment) {
  const fs::path home = homeDirectory(environment);
  const fs::path caches = ourFolderIn(environment("XDG_CACHE_HOME"), home / ".cache");
  // Never a fixed name under /tmp, where another user could have got there first.
  const fs::path runtime = environment("XDG_RUNTIME_DIR");
  // With HOME=/home/me and XDG_DATA_HOME unset, documents is /home/me/.local/share/krumholt; with
  // XDG_DATA_HOME=/data it is /data/krumholt.
  return {.documents = ourFolderIn(environment("XDG_DATA_HOME"), home / ".local/share"),
          .caches = caches,
          .temporary = runtime.is_absolute() ? runtime / applicationFolder : caches / "temporary",
          .resources = resourceDirectory()};
}

SystemInfo desktopSystemInfo(const Environment& environment) {
  // platformName keeps its default, which is not Android's, so SystemInfo::language() answers with
  // uiLanguage.
  return {.uiLanguage = languageIn(environment, {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}),
          .localeLanguage = languageIn(environment, {"LC_ALL", "LANG"})};
}

}  // namespace platform
