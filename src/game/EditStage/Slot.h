// The editor's slots, and the names that go with each.
#pragma once

#include <string>

#include "game/shell/SharedState.h"

namespace game {

inline constexpr int lastBuiltInSlot = 14;

struct Slot {
  int number = 1;

  bool isBuiltIn() const { return number >= 1 && number <= lastBuiltInSlot; }
  std::string slotText() const { return EditSlotNumber(number).slotText(); }
  std::string name() const { return "Edit" + slotText(); }
  std::string playerStageFile() const { return name() + ".json"; }
  std::string builtInStage() const { return "StageJson/" + playerStageFile(); }
};

}  // namespace game
