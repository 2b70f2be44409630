/*
 * Turns an explosion into an effect at once and a shove one update later. `blowUp` starts the
 * particles and the sound and notes the point; `update` hands it to `fire`, which brings the eight
 * parked circles to the point, switches them on and pushes them. A timer switches them off again.
 * The circles are reused from one firing to the next, until `parkNewCircles` replaces them.
 */
#include "game/mechanics/Blast.h"

#include <array>
#include <utility>

#include "engine/display/Shapes.h"
#include "engine/physics/Body.h"
#include "game/mechanics/ExplosionParticles.h"

namespace game {
namespace {

struct BlastCircle {
  bool inner = true;
  Vec2 side{};  // of the explosion's point
  float parkedX = 400;
};

// `circles_` is filled in this order, and `fire` pairs the two by index.
constexpr auto blastCircles = std::to_array<BlastCircle>({
    {.side = {1, 1}, .parkedX = 100},
    {.side = {-1, 1}, .parkedX = 200},
    {.side = {1, -1}, .parkedX = 300},
    {.side = {-1, -1}},
    {.inner = false, .side = {1, 1}},
    {.inner = false, .side = {-1, 1}},
    {.inner = false, .side = {1, -1}},
    {.inner = false, .side = {-1, -1}},
});

constexpr float parkedY = 1100;
constexpr float innerRadius = 20;
constexpr float outerRadius = 30;
constexpr Vec2 outerReach{5, 75};
constexpr float circleForce = 550;
// The inner circles are driven away from the point, the outer ones back across it.
constexpr Vec2 innerForce{circleForce, 5 * circleForce};
constexpr Vec2 outerForce{circleForce, -5 * circleForce};
constexpr Duration flightTime = 100ms;

constexpr Vec2 mirrored(Vec2 v, Vec2 side) { return {v.x * side.x, v.y * side.y}; }

// The circles are held by Ref, so one that has been removed meanwhile is passed over.
void switchOff(const std::vector<Ref<Node>>& circles) {
  for (const Ref<Node>& circle : circles) {
    if (circle) circle->body()->setActive(false);
  }
}

}  // namespace

Blast::Blast(Scope& scope, Group& worldGroup, const Rules& rules)
    : scope_(scope), worldGroup_(worldGroup), rules_(rules), emitter_(scope, explosionEmissions) {
  parkNewCircles();
}

void Blast::parkNewCircles() {
  // Drops only the references. A firing still under way has its own copy of them, so its timer can
  // still switch the old circles off.
  circles_.clear();
  for (const BlastCircle& def : blastCircles) {
    auto& circle = worldGroup_.add<Circle>(
        {.at = {def.parkedX, parkedY}, .radius = def.inner ? innerRadius : outerRadius, .fill = transparent});
    scope_.physics.addBody(circle, {.type = BodyType::fixed,
                                    .material = rules_.material,
                                    .radius = def.inner ? rules_.innerBodyRadius : rules_.outerBodyRadius});
    circles_.emplace_back(circle);
  }
  switchOff(circles_);
}

void Blast::blowUp(Vec2 at, float reach) {
  emitter_.start(worldGroup_, at);
  scope_.sounds.play("EXP.wav");
  pending_ = {at, reach};
}

void Blast::update() {
  // Empties `pending_` as it reads it, so that one explosion fires once.
  if (const auto explosion = std::exchange(pending_, std::nullopt)) fire(*explosion);
}

void Blast::fire(const Explosion& explosion) {
  const Vec2 innerReach{explosion.reach, explosion.reach};
  for (std::size_t i = 0; i < blastCircles.size(); ++i) {
    const BlastCircle& def = blastCircles[i];
    // For an explosion at {200, 100} with reach 5, the inner circle of side {-1, 1} starts at
    // {195, 105} and is pushed by {-550, 2750}. The outer one of that side starts at {195, 175}
    // and is pushed by {-550, -2750}.
    circles_[i]->setPosition(explosion.at + mirrored(def.inner ? innerReach : outerReach, def.side));
    Body& body = *circles_[i]->body();
    body.setActive(true);
    // Parked circles are fixed, and a fixed body would not answer the force. After the first
    // firing they stay dynamic and are only switched off.
    body.setType(BodyType::dynamic);
    // Takes away the speed left over from an earlier firing, so that each push starts from rest.
    body.stop();
    body.applyForce(mirrored(def.inner ? innerForce : outerForce, def.side));
  }
  // Each firing starts a timer of its own, which switches the eight off even if a later firing has sent
  // them off again meanwhile.
  scope_.timers.after(flightTime, [circles = circles_] { switchOff(circles); });
}

}  // namespace game
