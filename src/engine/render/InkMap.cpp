#include "engine/render/InkMap.h"

#include <algorithm>
#include <functional>

namespace engine {
namespace {

constexpr int tileSize = 16;
constexpr int faintestHardBorder = 96;

enum class Ink { none, some, opaque };

Ink inkOfTile(const Bitmap& bitmap, int left, int top) {
  const int right = std::min(left + tileSize + 1, bitmap.width());
  const int bottom = std::min(top + tileSize + 1, bitmap.height());
  std::uint8_t any = 0;
  std::uint8_t all = 255;
  for (int y = std::max(top - 1, 0); y < bottom; ++y) {
    for (int x = std::max(left - 1, 0); x < right; ++x) {
      any |= bitmap.at(x, y).a;
      all &= bitmap.at(x, y).a;
    }
    if (any != 0 && all != 255) return Ink::some;
  }
  return any == 0 ? Ink::none : Ink::opaque;
}

// In pixels. Like tiles join along a row, and a row's run joins an equal one above it.
std::vector<InkMap::Patch> patchesOf(const Bitmap& bitmap) {
  std::vector<InkMap::Patch> patches;
  const auto addRun = [&](int from, int to, int top, Ink ink) {
    const Box run = intersection(
        {static_cast<float>(from), static_cast<float>(top), static_cast<float>(to - from), tileSize},
        Box::between({}, bitmap.size()));
    const bool opaque = ink == Ink::opaque;
    const auto above = std::ranges::find_if(patches, [&](const InkMap::Patch& patch) {
      return patch.opaque == opaque && patch.box.bottom() == run.top && patch.box.left == run.left &&
             patch.box.width == run.width;
    });
    if (above != patches.end()) {
      above->box.height += run.height;
    } else {
      patches.push_back({run, opaque});
    }
  };
  for (int top = 0; top < bitmap.height(); top += tileSize) {
    int start = 0;
    Ink run = Ink::none;
    for (int left = 0; left < bitmap.width() + tileSize; left += tileSize) {
      const Ink ink = left < bitmap.width() ? inkOfTile(bitmap, left, top) : Ink::none;
      if (ink == run) continue;
      if (run != Ink::none) addRun(start, left, top, run);
      start = left;
      run = ink;
    }
  }
  return patches;
}

bool hasHardBorder(const Bitmap& bitmap) {
  const auto isHard = [&](int x, int y) { return bitmap.at(x, y).a >= faintestHardBorder; };
  for (int x = 0; x < bitmap.width(); ++x) {
    if (isHard(x, 0) || isHard(x, bitmap.height() - 1)) return true;
  }
  for (int y = 0; y < bitmap.height(); ++y) {
    if (isHard(0, y) || isHard(bitmap.width() - 1, y)) return true;
  }
  return false;
}

bool isPowerOfTwo(float side) {
  const auto whole = static_cast<unsigned>(side);
  return whole > 1 && (whole & (whole - 1)) == 0;
}

// Software OpenGL prepares a way of drawing of its own for a texture with a side that is a power of
// two, and a second launch's first frame waits for it; the tiles make such sides common. A pixel more
// of the margin, on the end that has room, adds no ink: the tile beyond the bounds is empty, and it
// looks one pixel back, so the pixel taken in and the last one inside are both clear. The texture's
// coordinates still shift a little, which moves OpenGL's filtering by a level at most; SDL's software
// renderer samples whole pixels, and would move a picture's edge, so it keeps the sides as inked.
void widenOffPowerOfTwo(float& start, float& length, float most) {
  if (!isPowerOfTwo(length)) return;
  if (start + length < most) {
    length += 1;
  } else if (start > 0) {
    start -= 1;
    length += 1;
  }
}

}  // namespace

InkMap InkMap::of(const Bitmap& bitmap, Sides sides) {
  InkMap map{.patches = patchesOf(bitmap), .hasHardBorder = engine::hasHardBorder(bitmap)};
  for (const Patch& patch : map.patches) map.bounds = enclosure(map.bounds, patch.box);
  if (sides == Sides::offPowersOfTwo) {
    widenOffPowerOfTwo(map.bounds.left, map.bounds.width, static_cast<float>(bitmap.width()));
    widenOffPowerOfTwo(map.bounds.top, map.bounds.height, static_cast<float>(bitmap.height()));
  }
  for (Patch& patch : map.patches) patch.box = inFractionsOf(map.bounds, patch.box);
  std::stable_partition(map.patches.begin(), map.patches.end(), std::mem_fn(&Patch::opaque));  // two batches
  return map;
}

}  // namespace engine
