// The four variables that scenes share. Everything else travels from scene to scene in files.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/shell/twoDigits.h"

namespace game {

inline constexpr int lastMainStage = 38;
inline constexpr std::array trainingStages{1'000'000, 2'000'000, 3'000'000};

// The editor's slot. The menu and the clear's Next choose it as a number; the editor stores one of a
// single digit back as the text of two, which it stays until the next choice. Either way it counts as
// its number.
class EditSlotNumber {
 public:
  // NOLINTNEXTLINE(google-explicit-constructor): a slot is chosen as a plain number
  constexpr EditSlotNumber(int number = 1) : number_(number) {}

  constexpr int number() const { return number_; }
  // As it is held: the number's own digits until the editor has stored it back.
  std::string text() const { return storedBack_ ? slotText() : std::to_string(number_); }
  // What the editor stores back, and names the slot's title and files by: "07", or "12" as it was.
  std::string slotText() const { return twoDigits(number_); }
  void padToTwoDigits() { storedBack_ = true; }

  friend constexpr bool operator==(EditSlotNumber a, EditSlotNumber b) { return a.number_ == b.number_; }

 private:
  int number_;
  bool storedBack_ = false;
};

struct SharedState {
  int MainStageNumber = 1;
  EditSlotNumber EditStageNumber{};
  std::optional<int> gravity0{};  // the gravity mode of the game scenes; unset until the title menu
  bool removeAllDate = false;     // the game data has just been reset
};

}  // namespace game
