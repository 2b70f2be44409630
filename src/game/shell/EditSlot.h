// The editor's slot, and the names that go with it.
#pragma once

#include <string>

#include "game/shell/twoDigits.h"

namespace game {

inline constexpr int lastBuiltInSlot = 14;

// The menu and the clear's Next choose it as a number; the editor stores one of a single digit back as
// the text of two, which it stays until the next choice. Either way it names the same title and files.
class EditSlot {
 public:
  // NOLINTNEXTLINE(google-explicit-constructor): a slot is chosen as a plain number
  constexpr EditSlot(int number = 1) : number_(number) {}

  constexpr int number() const { return number_; }
  // As it is held: the number's own digits until the editor has stored it back.
  std::string text() const { return storedBack_ ? slotText() : std::to_string(number_); }
  void padToTwoDigits() { storedBack_ = true; }

  constexpr bool isBuiltIn() const { return number_ >= 1 && number_ <= lastBuiltInSlot; }
  // What the editor stores back, and names the slot's title and files by: "07", or "12" as it was.
  std::string slotText() const { return twoDigits(number_); }
  std::string name() const { return "Edit" + slotText(); }
  std::string playerStageFile() const { return name() + ".json"; }
  std::string builtInStage() const { return "StageJson/" + playerStageFile(); }

  // As it is held, so that two slots are equal exactly when their texts are: the stored-back "07" is not
  // the 7 just chosen, though both are slot 7 by `number()`. From 10 on the form changes nothing.
  friend bool operator==(const EditSlot& a, const EditSlot& b) { return a.text() == b.text(); }

 private:
  int number_;
  bool storedBack_ = false;
};

}  // namespace game
