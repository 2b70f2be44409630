/*
 * Turns boxes, rounded boxes and lines into quads for a draw list, smoothing edges with a rim that
 * fades to nothing. The constructor splits the transform into a scale and axes of unit length, so
 * all later work is in pixels. Snapping and trimming change the figure in place; filling and
 * stroking then only read it. Both build contours by growing or shrinking the same edge, and fill
 * the space within or between them.
 */
#include "engine/render/Figure.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Vec2 halfPixel{0.5f, 0.5f};

// In pixels. Anything thinner keeps its exact place and width, or it would flicker as it moved.
constexpr float thinnestSnapped = 6;
// An opaque box this thick is solid right up to its edge and fades only beyond it, so that no sky
// shows where two slopes meet.
constexpr float thinnestSolid = 16;

Vec2 atLeast(Vec2 v, float least) { return {std::max(v.x, least), std::max(v.y, least)}; }
Vec2 mirrored(Vec2 v) { return {-v.x, v.y}; }

// Enough to stay within a tenth of a pixel of the true arc.
int segmentsOfQuarterCircle(float radius) {
  constexpr float most = 64;
  // A radius of 24 gives 9 segments, and the cap of 64 applies above 1224. With a NaN radius
  // std::fmin returns the cap, so the cast stays defined.
  return static_cast<int>(std::fmin(std::ceil(1.8f * std::sqrt(radius + 1)), most));
}

bool isOpaque(const Brush& brush) {
  return brush.alpha >= 1 && brush.paint.top.a >= 255 && brush.paint.bottom.a >= 255 && !brush.additive &&
         (!brush.texture || brush.textureIsOpaque);
}

// Unblended drawing lets the list drop what lies behind, so it takes both full coverage and an
// opaque brush. Additive brushes are settled first, as they always need the background.
SDL_BlendMode blendingOf(const Brush& brush, float coverage) {
  if (brush.additive) return SDL_BLENDMODE_ADD;
  return coverage >= 1 && isOpaque(brush) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

}  // namespace

// The scale is used by the other initialisers, so it must stay declared before them. The radius is
// held to half the shorter side: size 40 by 20 with radius 30 gets 10, and at scale 2 the halves
// are 40 and 20 pixels and the radius 20.
Figure::Figure(const Transform& toScreen, Vec2 size, float cornerRadius)
    : scale_{length(toScreen.xAxis), length(toScreen.yAxis)},
      frame_{toScreen.xAxis / scale_.x, toScreen.yAxis / scale_.y, toScreen.origin},
      half_{std::abs(size.x) * scale_.x / 2, std::abs(size.y) * scale_.y / 2},
      radius_(scale_ * std::max(0.0f, std::min({cornerRadius, std::abs(size.x) / 2, std::abs(size.y) / 2}))) {
}

Figure Figure::line(const Transform& toScreen, Vec2 reach, float width) {
  // A reach of (3, 4) has length 5, so the axes are (0.6, 0.8) and (-0.8, 0.6) and the box is 10
  // long. A zero reach yields NaN corners, which the list drops.
  const Vec2 along = reach / length(reach);
  return {toScreen * Transform{along, {-along.y, along.x}, {}}, {2 * length(reach), width}};
}

bool Figure::isUpright() const {
  const auto isStraight = [](Vec2 axis) { return std::abs(axis.x * axis.y) < 1e-6f; };
  return isStraight(frame_.xAxis) && isStraight(frame_.yAxis);
}

Figure& Figure::snap() {
  if (!isUpright()) return *this;
  // Makes nearly straight axes exactly straight. The list compares corners for equality before it
  // lets an opaque box hide anything.
  frame_.xAxis = rounded(frame_.xAxis);
  frame_.yAxis = rounded(frame_.yAxis);
  // Rounds the two edges rather than centre and size, so neighbours agree on a shared edge. Centre
  // 10.3 and half 4.4 have edges 5.9 and 14.7, which go to 6 and 15, giving centre 10.5 and half
  // 4.5.
  const auto snapAlong = [this](Vec2 axis, float& half) {
    if (2 * half < thinnestSnapped) return false;
    // After a quarter turn the figure's x axis runs along the screen's y, so the axis decides
    // which coordinate moves.
    float& centre = axis.x != 0 ? frame_.origin.x : frame_.origin.y;
    // Two boxes reckon the edge they share a hair apart, so the tipping point is not a round number.
    const float first = std::floor(centre - half + 0.513f);
    const float last = std::floor(centre + half + 0.513f);
    centre = (first + last) / 2;
    half = (last - first) / 2;
    return true;
  };
  // Two separate calls, so that a figure too thin in one direction is still snapped in the other.
  const bool across = snapAlong(frame_.xAxis, half_.x);
  const bool down = snapAlong(frame_.yAxis, half_.y);
  radius_ = {std::min(radius_.x, half_.x), std::min(radius_.y, half_.y)};
  snapped_ = across && down;
  return *this;
}

Figure& Figure::trim(const Box& part) {
  const Vec2 shift = part.centre() - whole.centre();
  // Must come before the halves change, as size() is computed from them. The left half of a figure
  // 100 wide moves the origin 25 pixels back along its x axis.
  frame_.origin = frame_.apply(Vec2{shift.x * size().x, shift.y * size().y});
  half_ = {half_.x * part.width, half_.y * part.height};
  return *this;
}

void Figure::fill(DrawList& list, const Brush& brush) const {
  if (brush.paint.isTransparent() || half_.x <= 0 || half_.y <= 0) return;
  if (snapped_ && !isRound()) {
    fillPart(list, brush, whole);
    return;
  }
  const bool solid = !isRound() && isOpaque(brush) && std::min(size().x, size().y) >= thinnestSolid;
  // What is thinner than a pixel is drawn one pixel wide, and fainter.
  const Vec2 widening = atLeast(halfPixel - half_, 0);
  const Contour inner{.growth = solid ? Vec2{} : widening - halfPixel,
                      .coverage = std::min(size().x, 1.0f) * std::min(size().y, 1.0f)};
  fillInside(list, brush, inner);
  fillBetween(list, brush, inner, {.growth = inner.growth + halfPixel * 2, .coverage = 0});
}

void Figure::fillPart(DrawList& list, const Brush& brush, const Box& part) const {
  const auto corner = [&](float x, float y) {
    return vertexAt({(x - 0.5f) * size().x, (y - 0.5f) * size().y}, brush, 1);
  };
  list.add({corner(part.left, part.top), corner(part.right(), part.top), corner(part.right(), part.bottom()),
            corner(part.left, part.bottom())},
           brush.texture, blendingOf(brush, 1));
}

void Figure::stroke(DrawList& list, const Stroke& stroke, float alpha) const {
  if (stroke.width <= 0 || stroke.color.a <= 0) return;
  const Vec2 exactWidth = scale_ * stroke.width;
  const float coverage = std::min((exactWidth.x + exactWidth.y) / 2, 1.0f);
  // At least one pixel wide, with the coverage above making up for it: a stroke of 0.25 pixels is
  // drawn one wide at a quarter strength.
  const Vec2 width = atLeast(snapped_ ? rounded(exactWidth) : exactWidth, 1);
  const Vec2 outside = snapped_ ? rounded(width / 2) : width / 2;
  const Vec2 inside = outside - width;

  const Brush brush{.paint = stroke.color, .alpha = alpha};
  // Three bands: fade in, full, fade out. An unsnapped width of 3 puts the contours at -2, -1, 1
  // and 2 from the edge; at width 1 the two middle ones coincide.
  const std::array<Contour, 4> contours{{{inside - halfPixel, 0},
                                         {inside + halfPixel, coverage},
                                         {outside - halfPixel, coverage},
                                         {outside + halfPixel, 0}}};
  for (std::size_t i = 1; i < contours.size(); ++i) fillBetween(list, brush, contours[i - 1], contours[i]);
}

// From top to bottom. The left side is its mirror image.
std::vector<Vec2> Figure::rightSide(Vec2 growth) const {
  // Held at zero, so that shrinking past the middle collapses the shape instead of turning it
  // inside out.
  const Vec2 half = atLeast(half_ + growth, 0);
  if (!isRound()) return {{half.x, -half.y}, half};

  const Vec2 radius = atLeast(radius_ + growth, 0);
  // Taken from the radius before growth, so every contour of a figure has the same number of
  // points. fillBetween pairs them by index.
  const int segments = segmentsOfQuarterCircle(std::max(radius_.x, radius_.y));
  std::vector<Vec2> side(2 * static_cast<std::size_t>(segments + 1));
  // Walks the quarter arc from the top towards the side and writes each point twice, mirrored into
  // the upper and lower half. Nine segments make 20 points.
  for (std::size_t i = 0; i < side.size() / 2; ++i) {
    const float angle = toRadians(90) * static_cast<float>(i) / static_cast<float>(segments);
    const Vec2 point = half - radius + Vec2{radius.x * std::sin(angle), radius.y * std::cos(angle)};
    side[i] = {point.x, -point.y};
    side[side.size() - 1 - i] = point;
  }
  return side;
}

Vertex Figure::vertexAt(Vec2 point, const Brush& brush, float coverage) const {
  // With a half of 10, an offset of 5 gives 0.75. The rim beyond the edge is clamped to 1 and so
  // repeats the edge's colour and texture, and a zero half gives the middle instead of a division
  // by zero.
  const auto fractionOf = [](float offset, float half) {
    return half > 0 ? std::clamp(0.5f + offset / (2 * half), 0.0f, 1.0f) : 0.5f;
  };
  const Vec2 fraction{fractionOf(point.x, half_.x), fractionOf(point.y, half_.y)};
  Color color = mix(brush.paint.top, brush.paint.bottom, fraction.y);
  color.a *= brush.alpha * coverage;
  return {frame_.apply(point), color, fraction};
}

void Figure::fillInside(DrawList& list, const Brush& brush, const Contour& contour) const {
  const std::vector<Vec2> side = rightSide(contour.growth);
  const auto vertex = [&](Vec2 point) { return vertexAt(point, brush, contour.coverage); };
  for (std::size_t i = 1; i < side.size(); ++i) {
    list.add({vertex(mirrored(side[i - 1])), vertex(side[i - 1]), vertex(side[i]), vertex(mirrored(side[i]))},
             brush.texture, blendingOf(brush, contour.coverage));
  }
}

void Figure::fillBetween(DrawList& list, const Brush& brush, const Contour& inner,
                         const Contour& outer) const {
  // Runs down the right side and back up the left, so that equal indices in two loops face each
  // other.
  const auto loopOf = [&](const Contour& contour) {
    const std::vector<Vec2> side = rightSide(contour.growth);
    std::vector<Vertex> loop(2 * side.size());
    for (std::size_t i = 0; i < side.size(); ++i) {
      loop[i] = vertexAt(side[i], brush, contour.coverage);
      loop[loop.size() - 1 - i] = vertexAt(mirrored(side[i]), brush, contour.coverage);
    }
    return loop;
  };
  const std::vector<Vertex> inside = loopOf(inner);
  const std::vector<Vertex> outside = loopOf(outer);
  for (std::size_t i = 0; i < inside.size(); ++i) {
    const std::size_t next = (i + 1) % inside.size();
    // Passing coverage 0 keeps the rim from ever counting as opaque, even where its inner corners
    // are at full strength.
    list.add({inside[i], outside[i], outside[next], inside[next]}, brush.texture, blendingOf(brush, 0));
  }
}

}  // namespace engine
