// What the game may know of the device and its owner's preferences.
#pragma once

#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view iPhonePlatform = "iPhone OS";
inline constexpr std::string_view androidPlatform = "Android";

struct LocalizedText {
  std::string_view en{};
  std::string_view ja{};
};

struct SystemInfo {
  std::string platformName{iPhonePlatform};
  std::string environment = "device";
  std::string uiLanguage = "en";
  std::string localeLanguage = "en";

  bool isIPhone() const { return platformName == iPhonePlatform; }
  bool isDevice() const { return environment == "device"; }
  // The language preference: the locale's on Android, the user interface's elsewhere.
  const std::string& language() const {
    return platformName == androidPlatform ? localeLanguage : uiLanguage;
  }
  bool prefersJapanese() const { return language() == "ja"; }
  std::string_view localizedText(const LocalizedText& text) const {
    return prefersJapanese() ? text.ja : text.en;
  }
};

}  // namespace platform
