// Moves a node's properties to new values over time, on the game's clock. A tween starts from the
// values that the node has when it is made, and ends with its node. Of two tweens on one property
// the newer shows.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Listener.h"
#include "engine/core/Task.h"
#include "engine/display/Ref.h"
#include "engine/time/Duration.h"
#include "engine/time/Ease.h"

namespace engine {

// The properties to change. The others are left alone.
struct TweenTarget {
  std::optional<Vec2> position{};  // both of the next two
  std::optional<float> x{};
  std::optional<float> y{};
  std::optional<float> rotation{};
  std::optional<float> alpha{};
  std::optional<float> scale{};  // both of the next two
  std::optional<float> xScale{};
  std::optional<float> yScale{};
};

struct TweenLeg {
  TweenTarget to{};
  Duration time{};
  Ease ease = Ease::linear;
  Action then{};
};

class Tweens {
 public:
  Handle to(Node& node, const TweenTarget& target, Duration time, Ease ease = Ease::linear, Action then = {});
  // Legs one after the other under one handle, each starting where the one before ended.
  Handle chain(Node& node, std::vector<TweenLeg> legs);
  // The same, over and over.
  Handle loop(Node& node, std::vector<TweenLeg> legs);

  void advanceFrame();

 private:
  struct Pose {
    Vec2 position;
    float rotation;
    float alpha;
    Vec2 scale;
  };
  struct Tween : Task {
    Ref<Node> node;
    std::vector<TweenLeg> legs;
    bool loops;
    Pose from;
    std::size_t leg = 0;
    long frame = 0;
  };

  Handle start(Node& node, std::vector<TweenLeg> legs, bool loops);
  static Pose poseOf(const Node& node);
  static void blend(Node& node, const Pose& from, const TweenTarget& to, float way);
  static void advance(Tween& tween);

  TaskList<Tween> tweens_;
};

}  // namespace engine
