// A box with square or round corners, as it lies on the screen. Every shape is one: a circle is all
// corners, and a line is a thin box. An edge is smoothed by a rim that fades out over one pixel.
#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "engine/display/Shapes.h"
#include "engine/render/DrawList.h"

namespace engine {

struct Brush {
  Paint paint{};
  float alpha = 1;
  SDL_Texture* texture = nullptr;  // stretched over the whole figure and multiplied by the paint
  bool textureIsOpaque = false;
  bool additive = false;
};

class Figure {
 public:
  static constexpr Box whole{0, 0, 1, 1};

  // Centred on the origin of the coordinates that `toScreen` maps.
  Figure(const Transform& toScreen, Vec2 size, float cornerRadius = 0);
  // From `-reach` to `reach`.
  static Figure line(const Transform& toScreen, Vec2 reach, float width);

  // Whether its edges run along the screen's.
  bool isUpright() const;
  // In pixels, along its own axes.
  Vec2 size() const { return half_ * 2; }
  // Moves an upright figure's edges onto the nearest pixel borders, where they need no smoothing
  // and meet their neighbours' without a seam.
  Figure& snap();
  // Cuts it down to a part, given in fractions of it.
  Figure& trim(const Box& part);

  void fill(DrawList& list, const Brush& brush) const;
  // A part, given in fractions of the figure, with no smoothing: for a texture that fades out by itself.
  void fillPart(DrawList& list, const Brush& brush, const Box& part) const;
  void stroke(DrawList& list, const Stroke& stroke, float alpha) const;

 private:
  // The edge, moved outward by some pixels, and how much of the brush shows there.
  struct Contour {
    Vec2 growth{};
    float coverage = 1;
  };

  bool isRound() const { return radius_ != Vec2{}; }
  std::vector<Vec2> rightSide(Vec2 growth) const;
  Vertex vertexAt(Vec2 point, const Brush& brush, float coverage) const;
  void fillInside(DrawList& list, const Brush& brush, const Contour& contour) const;
  void fillBetween(DrawList& list, const Brush& brush, const Contour& inner, const Contour& outer) const;

  Vec2 scale_;       // pixels to one of the node's units
  Transform frame_;  // its axes are one pixel long
  Vec2 half_;
  Vec2 radius_;
  bool snapped_ = false;
};

}  // namespace engine
