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

  // How the bounds' sides are chosen. Off powers of two, a side that would be one takes in a pixel more
  // of the empty margin where there is room, for software OpenGL: see the .cpp.
  enum class Sides { asInked, offPowersOfTwo };

  static InkMap of(const Bitmap& bitmap, Sides sides = Sides::asInked);

  Box bounds{};                  // the picture without its empty margins, in pixels
  std::vector<Patch> patches{};  // a closer fit that never overlaps, in fractions of the bounds
  bool hasHardBorder = false;    // the ink runs into the picture's edge instead of fading before it
};

}  // namespace engine
