/*
 * Turns a headless game into JSON: stateOf gives a short summary, and dumpOf lists the visible
 * nodes, the physics bodies and the joints. The dump rests on the overloads of describe, which
 * describeAll picks by the type of a range's elements. Geometry passes through plain, so that the
 * output shows the short decimal form of a float.
 */
#include "harness/Reports.h"

#include <fmt/core.h>

#include <array>

#include "harness/Sights.h"

namespace harness {
namespace {

using namespace engine;

// Each in the order of its enum.
constexpr std::array outcomeNames{"none", "cleared", "lost"};
constexpr std::array bodyTypeNames{"static", "kinematic", "dynamic"};
constexpr std::array jointKindNames{"pivot", "distance", "wheel"};

// at() throws for an enum value without a name instead of reading past the array. A new enum value
// therefore needs its name added at the same place.
template <class Names, class Enum>
const char* nameOf(const Names& names, Enum value) {
  return names.at(static_cast<std::size_t>(value));
}

// The double that reads as the float does: 0.2f gives 0.2, not 0.20000000298.
double plain(float value) { return std::strtod(fmt::format("{}", value).c_str(), nullptr); }

// The image, text and id keys are left out when empty, so a reader must expect them to be missing.
Json describe(const Sight& sight) {
  const Box& box = sight.box;
  Json node{{"box", {plain(box.left), plain(box.top), plain(box.width), plain(box.height)}}};
  if (!sight.image.empty()) node["image"] = sight.image;
  if (!sight.text.empty()) node["text"] = sight.text;
  if (!sight.node->id.empty()) node["id"] = sight.node->id;
  return node;
}

Json describe(const Fixture& fixture) {
  const Material& material = fixture.material;
  Json described{{"density", plain(material.density)},   {"bounce", plain(material.bounce)},
                 {"friction", plain(material.friction)}, {"sensor", fixture.sensor},
                 {"category", material.filter.category}, {"mask", material.filter.mask}};
  if (fixture.radius > 0) described["radius"] = plain(fixture.radius);
  // Corners are laid out flat as x, y, x, y, so a triangle gives six numbers. The first push_back
  // creates the array, so a fixture without corners has no "points" key.
  for (const Vec2 corner : fixture.polygon.corners()) {
    described["points"].push_back(plain(corner.x));
    described["points"].push_back(plain(corner.y));
  }
  return described;
}

Json describe(const JointInfo& joint) {
  return {{"kind", nameOf(jointKindNames, joint.kind)},
          {"x", plain(joint.anchor.x)},
          {"y", plain(joint.anchor.y)}};
}

// describeAll calls this overload, and its body calls describeAll. It must be declared before the
// template, because lookup by argument would search Body's own namespace and not this one.
Json describe(const Body* body);

template <class Range>
Json describeAll(const Range& items) {
  // Made an array at once, so that an empty range gives [] and not null.
  Json list = Json::array();
  for (const auto& item : items) list.push_back(describe(item));
  return list;
}

Json describe(const Body* body) {
  const Node& node = body->node();
  return {{"name", node.myName},
          {"type", nameOf(bodyTypeNames, body->type())},
          {"x", plain(node.x())},
          {"y", plain(node.y())},
          {"rotation", plain(node.rotation())},
          {"active", body->isActive()},
          {"bullet", body->isBullet()},
          {"fixtures", describeAll(body->fixtures())}};
}

}  // namespace

// The keys after "scene" and "frame" appear only while the game has a status, and "runningScore"
// only if that status holds one. The expect command reads these same keys.
Json stateOf(const HeadlessGame& game) {
  Json state{{"scene", game.scene()}, {"frame", game.engine().frame()}};
  if (const auto status = game.status()) {
    state["ballsLeft"] = status->ballsLeft;
    state["isRunning"] = status->isRunning;
    state["result"] = nameOf(outcomeNames, status->result);
    if (status->runningScore) state["runningScore"] = *status->runningScore;
  }
  return state;
}

Json dumpOf(const HeadlessGame& game) {
  const PhysicsWorld& physics = game.scope().physics;
  return {{"nodes", describeAll(sightsOf(game.engine().display()))},
          {"bodies", describeAll(physics.bodies())},
          {"joints", describeAll(physics.joints())}};
}

}  // namespace harness
