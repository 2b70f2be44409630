/*
 * Picks the catcher's frame by the place of the uniform's name in `uniforms`. `frames` runs
 * parallel to it, so a new uniform needs an entry at the same index in both.
 */
#include "game/mechanics/Uniform.h"

#include <algorithm>

namespace game {
namespace {

constexpr auto uniforms = std::to_array<std::string_view>({"BLUE", "RED", "WHITE", "BLACK", "ROBOT"});
constexpr auto frames = std::to_array<std::string_view>(
    {"catcher.png", "REDcatcher.png", "WHITEcatcher.png", "BLACKcatcher.png", "ROBOcatcher.png"});

}  // namespace

FrameAnimation& addCatcherPicture(Group& parent, Vec2 at, const SettingsRecord& settings) {
  auto& picture = parent.add<FrameAnimation>({.frames = frames, .size = {40, 40}, .at = at});
  const auto* worn = std::ranges::find(uniforms, settings.catcherUniform.value_or(""));
  // Frames count from 1: "WHITE", at index 2, stops at frame 3.
  if (worn != uniforms.end()) picture.stopAtFrame(static_cast<int>(worn - uniforms.begin()) + 1);
  return picture;
}

}  // namespace game
