// The sizes that the scene graph cannot know by itself. They are in content pixels and do not depend
// on the window, so drawing never changes the game.
#pragma once

#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

struct TextFormat;

class Metrics {
 public:
  virtual ~Metrics() = default;

  virtual Vec2 pictureSize(std::string_view file) = 0;
  // A wrapped text is as wide as its `wrapWidth`.
  virtual Vec2 textSize(std::string_view text, const TextFormat& format) = 0;
};

}  // namespace engine
