// The four variables that scenes share. Everything else travels from scene to scene in files.
#pragma once

#include <array>
#include <optional>

#include "game/shell/EditSlot.h"

namespace game {

inline constexpr int lastMainStage = 38;
inline constexpr std::array trainingStages{1'000'000, 2'000'000, 3'000'000};

struct SharedState {
  int MainStageNumber = 1;
  EditSlot EditStageNumber{};
  std::optional<int> gravity0{};  // the gravity mode of the game scenes; unset until the title menu
  bool removeAllDate = false;     // the game data has just been reset
};

}  // namespace game
