// How the game writes a stage's or a slot's number in names: in files, titles and share messages.
#pragma once

#include <string>

namespace game {

// 7 gives "07"; a longer number stays as it is.
inline std::string twoDigits(int number) {
  std::string digits = std::to_string(number);
  return digits.size() < 2 ? "0" + digits : digits;
}

}  // namespace game
