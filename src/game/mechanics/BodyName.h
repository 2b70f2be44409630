// The names by which collision rules tell bodies apart.
#pragma once

#include <string_view>

namespace game::BodyName {

// Balls gives this name to every pellet, the hammer included, so a rule that looks for it cannot
// tell the kinds apart.
inline constexpr std::string_view ball = "ball";
inline constexpr std::string_view mitt = "mitt";
inline constexpr std::string_view catcher = "catcher";  // the editor's
inline constexpr std::string_view wood = "wood";
inline constexpr std::string_view ground = "ground";
inline constexpr std::string_view coin = "coin";
inline constexpr std::string_view star = "star";
inline constexpr std::string_view dramKan = "dramKan";
inline constexpr std::string_view crash = "crash";  // glass
// Set by `batterSwing` on the picture it is given, whatever name that had before.
inline constexpr std::string_view batter = "batter";
inline constexpr std::string_view newItem = "newItem";
inline constexpr std::string_view targetShape = "targetShape";

}  // namespace game::BodyName
