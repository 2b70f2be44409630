// How a figure of the editor stands, and which way he looks.
#pragma once

#include "engine/display/Node.h"
#include "engine/physics/Body.h"
#include "game/shell/config.h"

namespace game {

// The values are the picture's horizontal scale.
enum class Facing { asDrawn = 1, mirrored = -1 };

constexpr Facing flipped(Facing facing) {
  return facing == Facing::mirrored ? Facing::asDrawn : Facing::mirrored;
}
inline Facing facingOf(const Node& node) { return node.scale().x < 0 ? Facing::mirrored : Facing::asDrawn; }
inline void face(Node& node, Facing facing) { node.setXScale(static_cast<float>(facing)); }

struct FigureLayout {
  Vec2 at{};
  float rotation = 0;
  BodyType type = BodyType::fixed;
  Facing facing = Facing::asDrawn;
};

inline FigureLayout layoutOf(const Node& figure) {
  return {.at = figure.position(),
          .rotation = figure.rotation(),
          .type = figure.body()->type(),
          .facing = facingOf(figure)};
}

// The picture only: its owner makes the body.
inline void pose(Node& figure, const FigureLayout& layout) {
  figure.setPosition(layout.at);
  figure.setRotation(layout.rotation);
  face(figure, layout.facing);
}

}  // namespace game
