/*
 * Turns the selected kind's table row into one or three physical pellets, and handles what they
 * touch. `launch` picks the row and the tint, `addPellet` builds picture, contact listener and
 * body and then pushes it. Each contact first goes to the scene's rule and may then light the
 * grenade fuse, which ends in the shared Blast. The listeners keep `this`, so this object must
 * outlive its pellets.
 */
#include "game/mechanics/Balls.h"

#include <algorithm>
#include <utility>

#include "engine/display/Image.h"
#include "engine/physics/Body.h"
#include "game/mechanics/BodyName.h"

namespace game {
namespace {

constexpr Duration fuseTime = 200ms;

constexpr Vec2 onBothAxes(float value) { return {value, value}; }

}  // namespace

Balls::Balls(Scope& scope, Group& worldGroup, const PlayState& state, Blast& blast, LaserTrail& laserTrail,
             BallTable table, ContactRule contactRule)
    : scope_(scope),
      worldGroup_(worldGroup),
      state_(state),
      blast_(blast),
      laserTrail_(laserTrail),
      table_(table),
      contactRule_(std::move(contactRule)) {}

Node& Balls::launch(const Launch& launch) {
  // The result is used unchecked: the table must have a row for every kind that can be selected.
  const BallDef& def = *std::ranges::find(table_, state_.kind, &BallDef::kind);
  const auto [low, high] = def.tint;
  // Equal bounds give that colour without drawing a random one. All pellets of a throw share the
  // tint.
  const Color tint = low == high ? low : scope_.random.color(low, high);

  Node& ball = addPellet(def, tint, launch, {});
  if (def.scatter) {
    addPellet(def, tint, launch, *def.scatter);
    // The opposite of the second pellet: an offset of 5 puts the two at {5, 5} and {-5, -5} from
    // the first.
    addPellet(def, tint, launch, {.offset = -def.scatter->offset, .force = -def.scatter->force});
  }
  if (def.kind == BallKind::lazerBall) {
    scope_.sounds.play("lazer.wav");
    laserTrail_.follow(ball);
  }
  return ball;
}

Node& Balls::addPellet(const BallDef& def, Color tint, const Launch& launch, Scatter scatter) {
  auto& ball = worldGroup_.add<Image>({.file = def.file,
                                       .size = def.size,
                                       .at = launch.from + onBothAxes(scatter.offset),
                                       .tint = tint,
                                       .alpha = def.alpha});
  ball.myName = BodyName::ball;
  ball.onCollision([this, &ball](const Collision& hit) { ballCollision(ball, hit.other); });

  Body& body = scope_.physics.addBody(ball, {.material = def.material,
                                             .radius = def.radius,
                                             .polygon = def.polygon,
                                             .bullet = true,
                                             .gravityScale = def.gravityScale});
  // With a throw of {100, -200}, a factor of 0.5, a bias of 10 and a scatter force of 5, the
  // pellet gets {65, -85}.
  body.applyForce(launch.force * def.forceFactor + onBothAxes(def.forceBias + scatter.force),
                  def.pushedAtCentre ? ball.position() : launch.pushedAt);
  return ball;
}

void Balls::ballCollision(Node& ball, const Node& other) {
  contactRule_(other);

  // On purpose, it is the kind selected now that counts, whatever this ball was thrown as, and the
  // scene has a single fuse: each contact takes it over from the one before.
  if (!isGrenade(state_.kind)) return;
  // The fuse starts again from the full time: contacts at 0 and 150 ms lead to one explosion, at
  // 350 ms.
  defuse();
  grenadeTimer_ = scope_.timers.after(fuseTime, [this, grenade = Ref(ball)] {
    if (!grenade) return;  // a hammer that has been recalled meanwhile
    // The position is read before the ball is removed.
    blast_.blowUp(grenade->position());
    grenade->remove();
  });
}

}  // namespace game
