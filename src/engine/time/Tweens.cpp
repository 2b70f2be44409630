/*
 * Turns each request into a list of legs and plays them frame by frame on the node. The public
 * calls differ only in their legs and in looping, and meet in start, which spreads out the paired
 * targets and records the node's pose. Each frame, advance blends from that pose towards the leg's
 * target, and at the end of a leg it records the pose anew for the next one.
 */
#include "engine/time/Tweens.h"

#include "engine/physics/Body.h"

namespace engine {

Handle Tweens::to(Node& node, const TweenTarget& target, Duration time, Ease ease, Action then) {
  return start(node, {{target, time, ease, std::move(then)}}, false);
}

Handle Tweens::chain(Node& node, std::vector<TweenLeg> legs) { return start(node, std::move(legs), false); }

Handle Tweens::loop(Node& node, std::vector<TweenLeg> legs) { return start(node, std::move(legs), true); }

void Tweens::advanceFrame() { tweens_.run(advance); }

Handle Tweens::start(Node& node, std::vector<TweenLeg> legs, bool loops) {
  if (legs.empty()) return {};
  for (TweenLeg& leg : legs) {
    // blend reads only the single-axis fields, so the paired ones are spread over them here and
    // win over an x, y or axis scale given beside them.
    if (leg.to.position) leg.to.x = leg.to.position->x;
    if (leg.to.position) leg.to.y = leg.to.position->y;
    if (leg.to.scale) leg.to.xScale = leg.to.yScale = leg.to.scale;
  }
  return tweens_.add({{}, node, std::move(legs), loops, poseOf(node)});
}

Tweens::Pose Tweens::poseOf(const Node& node) {
  return {node.position(), node.rotation(), node.alpha(), node.scale()};
}

void Tweens::blend(Node& node, const Pose& from, const TweenTarget& to, float way) {
  // A property without a target gets the node's present value, not the recorded one, so that
  // whatever else moves it meanwhile is not undone.
  const auto between = [way](float start, std::optional<float> end, float untouched) {
    return end ? std::lerp(start, *end, way) : untouched;
  };
  // A body that a tween holds gathers no speed.
  if (to.x || to.y) {
    node.setPosition({between(from.position.x, to.x, node.x()), between(from.position.y, to.y, node.y())});
    if (node.body()) node.body()->setLinearVelocity({});
  }
  if (to.rotation) {
    node.setRotation(std::lerp(from.rotation, *to.rotation, way));
    if (node.body()) node.body()->setAngularVelocity(0);
  }
  node.setAlpha(between(from.alpha, to.alpha, node.alpha()));
  node.setScale(
      {between(from.scale.x, to.xScale, node.scale().x), between(from.scale.y, to.yScale, node.scale().y)});
}

void Tweens::advance(Tween& tween) {
  Node* node = tween.node.get();
  if (!node) {
    tween.ended = true;
    return;
  }
  const TweenLeg& leg = tween.legs[tween.leg];
  const long frames = framesIn(leg.time);
  ++tween.frame;
  blend(*node, tween.from, leg.to,
        eased(leg.ease, static_cast<float>(tween.frame) / static_cast<float>(frames)));
  if (tween.frame < frames) return;

  // With two legs the index goes 0, 1, 0. The return to 0 marks a finished round, which ends the
  // tween unless it loops; a single leg returns at once.
  tween.leg = (tween.leg + 1) % tween.legs.size();
  tween.ended = tween.leg == 0 && !tween.loops;
  tween.frame = 0;
  tween.from = poseOf(*node);
  // Called last, when the tween already stands at its next leg or is marked as ended.
  if (leg.then) leg.then();
}

}  // namespace engine
