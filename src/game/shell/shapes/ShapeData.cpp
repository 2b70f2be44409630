/*
 * Builds a table of named bodies from copies of the given fixtures, with radius and corners
 * multiplied by one scale and all else unchanged.
 */
#include "game/shell/shapes/ShapeData.h"

namespace game {
namespace {

Fixture scaled(const Fixture& fixture, float scale) {
  Fixture result{.material = fixture.material, .radius = fixture.radius * scale, .sensor = fixture.sensor};
  for (const Vec2 corner : fixture.polygon.corners()) result.polygon.add(corner * scale);
  return result;
}

}  // namespace

// The map keeps views of the names, so their characters must outlive it, as string literals do.
ShapeData::ShapeData(std::initializer_list<NamedBody> bodies, float scale) {
  for (const auto& [name, fixtures] : bodies) {
    for (const Fixture& fixture : fixtures) data_[name].push_back(scaled(fixture, scale));
  }
}

}  // namespace game
