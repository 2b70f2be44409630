// Where the view lies in a window: as large as fits, in the middle, on whole pixels.
#pragma once

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

class Letterbox {
 public:
  Letterbox(Vec2 viewSize, Vec2 windowSize)
      : scale_(std::min(windowSize.x / viewSize.x, windowSize.y / viewSize.y)) {
    const Vec2 size = rounded(viewSize * scale_);
    const Vec2 corner = rounded((windowSize - size) / 2);
    box_ = {corner.x, corner.y, size.x, size.y};
  }

  const Box& box() const { return box_; }
  Transform toWindow() const { return {{scale_, 0}, {0, scale_}, {box_.left, box_.top}}; }
  Vec2 toView(Vec2 windowPoint) const { return toWindow().unapply(windowPoint).value_or(Vec2{}); }

 private:
  float scale_;
  Box box_;
};

}  // namespace engine
