/*
 * Checks which part of a picture an ink map covers. Each case paints one opaque block, builds the
 * map and compares its bounds and the area of its patches with boxes in pixels. The two differ
 * where the bounds grew by a pixel to avoid a side of 16, 32, 64 and so on.
 */
#include "engine/render/InkMap.h"
#include "support/TestGame.h"

namespace test {
namespace {

// Empty, with an opaque block.
Bitmap withInk(int width, int height, const Box& ink) {
  Bitmap bitmap(width, height);
  // The far edges are exclusive: a block at 17 with a width of 62 fills pixels 17 to 78.
  for (int y = static_cast<int>(ink.top); y < static_cast<int>(ink.bottom()); ++y) {
    for (int x = static_cast<int>(ink.left); x < static_cast<int>(ink.right()); ++x) {
      bitmap.at(x, y) = {200, 100, 50, 255};
    }
  }
  return bitmap;
}

TEST(InkMap, TheBoundsTakeInAnEmptyPixelRatherThanHaveASideThatIsAPowerOfTwo) {
  using enum InkMap::Sides;
  struct Case {
    const char* what;
    int width, height;
    Box ink;
    InkMap::Sides sides;
    Box patches;  // all of them together, in pixels: 16-pixel tiles, with a pixel to spare around the ink
    Box bounds;
  };
  // In the first case the ink ends at 79, and with a spare pixel on each side it needs 16 to 80.
  // That is 64 wide, so the bounds take one pixel more, after the ink if the picture has room
  // there and before it if not. A picture inked all over has no pixel to give and keeps its sides.
  const std::vector<Case> cases{
      {"room after the ink", 100, 100, {17, 17, 62, 62}, offPowersOfTwo, {16, 16, 64, 64}, {16, 16, 65, 65}},
      {"one pixel of room, after", 65, 65, {0, 0, 62, 62}, offPowersOfTwo, {0, 0, 64, 64}, {0, 0, 65, 65}},
      {"the ink at the far edges",
       80,
       80,
       {17, 17, 63, 63},
       offPowersOfTwo,
       {16, 16, 64, 64},
       {15, 15, 65, 65}},
      {"the whole picture inked", 64, 32, {0, 0, 64, 32}, offPowersOfTwo, {0, 0, 64, 32}, {0, 0, 64, 32}},
      {"no power of two", 100, 100, {17, 17, 46, 46}, offPowersOfTwo, {16, 16, 48, 48}, {16, 16, 48, 48}},
      {"as inked", 100, 100, {17, 17, 62, 62}, asInked, {16, 16, 64, 64}, {16, 16, 64, 64}},
  };
  for (const auto& [what, width, height, ink, sides, patches, bounds] : cases) {
    SCOPED_TRACE(what);
    const InkMap map = InkMap::of(withInk(width, height, ink), sides);
    EXPECT_EQ(map.bounds, bounds);
    // What the bounds took in lies in no patch, so no ink is drawn there.
    Box inPixels;
    for (const InkMap::Patch& patch : map.patches) {
      // Patches are stored as fractions of the bounds, so they are scaled back to pixels here. The
      // rounding below removes what the division left.
      const Box box{map.bounds.left + patch.box.left * map.bounds.width,
                    map.bounds.top + patch.box.top * map.bounds.height, patch.box.width * map.bounds.width,
                    patch.box.height * map.bounds.height};
      inPixels = enclosure(inPixels, box);
    }
    EXPECT_EQ((Box{std::round(inPixels.left), std::round(inPixels.top), std::round(inPixels.width),
                   std::round(inPixels.height)}),
              patches);
  }
}

}  // namespace
}  // namespace test
