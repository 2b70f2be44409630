// The player's settings. Each scene holds a copy of its own and saves all of it at once, so a change
// reaches another scene only through the file.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "game/shell/loadsave.h"

namespace game {

inline constexpr std::string_view settingsFile = "setting.json";

// A key that the file lacks, or holds with the wrong type, is unset. Unset is neither true nor false,
// and rules tell the three apart: write `flag == true` or `flag == false`, never `if (flag)`.
struct SettingsRecord {
  std::optional<bool> muteFlag{};
  std::optional<bool> simpleModeFlag{};
  std::optional<bool> catcherVoiceFlag{};
  std::optional<std::string> catcherUniform{};
  // The text "0.5" until the slider stores a number. Kept on purpose, though nothing applies it.
  std::optional<std::variant<std::string, double>> seVolume{};
  std::optional<bool> backPackUnlock{};
  std::optional<bool> ironBallUnlock{};
  std::optional<bool> grenadeBallUnlock{};
  std::optional<bool> painShotUnlock{};
  std::optional<bool> grenadeShotGunBallUnlock{};
  std::optional<bool> bouncyBallUnlock{};
  std::optional<bool> bouncyShotGunBallUnlock{};
  std::optional<bool> ironShotGunBallUnlock{};
  std::optional<bool> lazerBallUnlock{};
  std::optional<bool> statusbarHide{};
  std::optional<std::string> difficulty{};  // any word is written back as it was read
};

using UnlockKey = std::optional<bool> SettingsRecord::*;

inline constexpr std::array<UnlockKey, 8> unlockKeys{
    &SettingsRecord::ironBallUnlock,        &SettingsRecord::grenadeBallUnlock,
    &SettingsRecord::painShotUnlock,        &SettingsRecord::grenadeShotGunBallUnlock,
    &SettingsRecord::bouncyBallUnlock,      &SettingsRecord::bouncyShotGunBallUnlock,
    &SettingsRecord::ironShotGunBallUnlock, &SettingsRecord::lazerBallUnlock,
};

SettingsRecord firstRunRecord();

// A scene's copy of the record. It starts with everything unset.
class Settings : public SettingsRecord {
 public:
  explicit Settings(LoadSave& loadsave) : loadsave_(loadsave) {}

  // Answers whether there was a record.
  bool loadSettings();
  // The same for the scenes that remark on a missing record.
  void loadSettings(platform::Console& console);
  void saveSettings() const;
  void adopt(const SettingsRecord& record) { static_cast<SettingsRecord&>(*this) = record; }

 private:
  LoadSave& loadsave_;
};

}  // namespace game
