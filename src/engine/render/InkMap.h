// Where a picture has something to draw, and where it is opaque. Boxes are in fractions of its size,
// and allow for the pixel that filtering reaches beyond them.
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

  Box bounds{};                  // the picture without its empty margins
  std::vector<Patch> patches{};  // a closer fit, in boxes that do not overlap
  bool hasHardBorder = false;    // the ink runs into the picture's edge instead of fading before it
};

}  // namespace engine
