/*
 * Adds a hill picture to the world group and gives it a fixed body, whose outline is looked up by
 * name in shape data.
 */
#include "game/stages/contraptions/terrain.h"

#include "game/shell/shapes/ShapeData.h"

namespace game {
namespace {

constexpr Vec2 terrainSize{1024, 1024};

}  // namespace

void terrain(Stage& stage, const Hills& hills, Vec2 at, Color tint) {
  auto& picture =
      stage.worldGroup.add<Image>({.file = hills.picture, .size = terrainSize, .at = at, .tint = tint});
  stage.physics.addBody(picture, ground::physicsData().get(hills.body), BodyType::fixed);
}

}  // namespace game
