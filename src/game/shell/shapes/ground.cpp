/*
 * Turns two lists of polygons into the bodies ground1 and ground2, with one fixture for each
 * polygon and the same material, without bounce or friction, for all.
 */
#include <stdexcept>

#include "game/shell/shapes/ShapeData.h"
#include "game/shell/shapes/groundPieces.h"

namespace game::ground {
namespace {

constexpr Material terrainBody{.density = 2, .bounce = 0, .friction = 0};
constexpr std::string_view pe_fixture_id;  // empty: no piece of either outline is told from the others

std::vector<Fixture> fixturesOf(std::span<const Polygon> pieces) {
  std::vector<Fixture> fixtures;
  for (const Polygon& piece : pieces) fixtures.push_back({.material = terrainBody, .polygon = piece});
  return fixtures;
}

}  // namespace

// Position 1 is the first fixture, so 0 is refused. An unknown name also throws std::out_of_range,
// from the map's at().
std::string_view GroundShapeData::getFixtureId(std::string_view name, std::size_t position) const {
  if (position < 1 || position > get(name).size()) throw std::out_of_range("the body has no such fixture");
  return pe_fixture_id;
}

GroundShapeData physicsData(float scale) {
  // The spans view temporary vectors, which last until this full expression ends; by then the
  // constructor has copied the fixtures.
  return GroundShapeData({{"ground1", fixturesOf(ground1Pieces)}, {"ground2", fixturesOf(ground2Pieces)}},
                         scale);
}

}  // namespace game::ground
