/*
 * Lays four rows of bricks, 100 apart and 120 high so that they overlap by 20, and adds the logo
 * last, over them.
 */
#include "game/mechanics/sideScene/wall.h"

#include "engine/display/Group.h"
#include "game/mechanics/sideScene/logo.h"

namespace game::sideScene {
namespace {

constexpr Color paintOnBricks{210, 220, 110, 120};

}  // namespace

Image& addWall(Group& layer, float logoY) {
  for (const float y : {40.0f, 140.0f, 240.0f, 340.0f}) {
    layer.add<Image>({.file = "bricks.png", .size = {600, 120}, .at = {230, y}});
  }
  return addLogo(layer, logoY, paintOnBricks);
}

}  // namespace game::sideScene
