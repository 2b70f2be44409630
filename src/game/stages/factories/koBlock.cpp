// A cup of three thick planks. Two pivots hold each upright, so it moves as one piece.
#include "game/stages/Stage.h"

namespace game {

void Stage::makeKOblock(float x, float y, Color fill, const Material& material) {
  const Wood plank{.material = material, .fill = fill, .stroke = noStroke};
  Rect& right = wood({x + 12.5f, y + 25}, {15, 50}, plank);
  Rect& base = wood({x - 20, y + 42.5f}, {50, 15}, plank);
  Rect& left = wood({x - 47.5f, y + 25}, {15, 50}, plank);
  for (const Vec2 pivot : {Vec2{35, -30}, {30, 10}}) physics.addPivot(right, base, base.position() + pivot);
  for (const Vec2 pivot : {Vec2{-35, -30}, {-30, 10}}) physics.addPivot(left, base, base.position() + pivot);
}

}  // namespace game
