#include "game/stages/contraptions/terrain.h"

#include <fmt/core.h>

#include "game/shell/shapes/ShapeData.h"

namespace game {
namespace {

constexpr Vec2 terrainSize{1024, 1024};

}  // namespace

void terrain(Stage& stage, std::string_view name, Vec2 at, Color tint) {
  auto& hills = stage.worldGroup.add<Image>(
      {.file = fmt::format("assets/ground/{}.png", name), .size = terrainSize, .at = at, .tint = tint});
  stage.physics.addBody(hills, ground::physicsData().get(name), BodyType::fixed);
}

}  // namespace game
