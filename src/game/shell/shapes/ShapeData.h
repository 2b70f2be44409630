// Named bodies for the pictures whose outlines are neither boxes nor circles.
#pragma once

#include <initializer_list>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "engine/physics/BodyDef.h"
#include "game/shell/config.h"

namespace game {

class ShapeData {
 public:
  struct NamedBody {
    std::string_view name;
    std::span<const Fixture> fixtures;
  };
  ShapeData(std::initializer_list<NamedBody> bodies, float scale);

  // For PhysicsWorld::addBody.
  const std::vector<Fixture>& get(std::string_view name) const { return data_.at(name); }

 private:
  std::map<std::string_view, std::vector<Fixture>> data_;
};

// "catcherL", "catcherR", "mittL" and "mittR".
namespace catcher {
ShapeData physicsData(float scale = 1);
}

// "catcherL" and "catcherR", each with the mitt in the same body.
namespace catcherForEdit {
ShapeData physicsData(float scale = 1);
}

// "ground1" and "ground2", the terrain pictures of those names.
namespace ground {
class GroundShapeData : public ShapeData {
 public:
  using ShapeData::ShapeData;

  // The label of a body's fixture, counted from 1. Throws if there is no such fixture.
  std::string_view getFixtureId(std::string_view name, std::size_t position) const;
};
GroundShapeData physicsData(float scale = 1);
}  // namespace ground

}  // namespace game
