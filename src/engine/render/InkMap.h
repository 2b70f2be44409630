// Where a picture has something to draw, and where it is opaque. The boxes allow for the pixel that
// filtering reaches beyond the ink.
#pragma once

#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

struct InkMap {
  struct Patch {
    Box box{};
    bool opaque = false;
  };

  static InkMap of(const Bitmap& bitmap);

  Box bounds{};                  // the picture without its empty margins, in pixels; no side is a
                                 // power of two where a pixel more of the margin avoids it
  std::vector<Patch> patches{};  // a closer fit that never overlaps, in fractions of the bounds
  bool hasHardBorder = false;    // the ink runs into the picture's edge instead of fading before it
};

}  // namespace engine
