#include "engine/render/InkMap.h"
#include "support/TestGame.h"

namespace test {
namespace {

// Empty, with an opaque block.
Bitmap withInk(int width, int height, const Box& ink) {
  Bitmap bitmap(width, height);
  for (int y = static_cast<int>(ink.top); y < static_cast<int>(ink.bottom()); ++y) {
    for (int x = static_cast<int>(ink.left); x < static_cast<int>(ink.right()); ++x) {
      bitmap.at(x, y) = {200, 100, 50, 255};
    }
  }
  return bitmap;
}

TEST(InkMap, TheBoundsTakeInAnEmptyPixelRatherThanHaveASideThatIsAPowerOfTwo) {
  struct Case {
    const char* what;
    int width, height;
    Box ink;
    Box patches;  // all of them together, in pixels: 16-pixel tiles, with a pixel to spare around the ink
    Box bounds;
  };
  const std::vector<Case> cases{
      {"room after the ink", 100, 100, {17, 17, 62, 62}, {16, 16, 64, 64}, {16, 16, 65, 65}},
      {"the ink at the right and bottom edges", 80, 80, {17, 17, 63, 63}, {16, 16, 64, 64}, {15, 15, 65, 65}},
      {"the whole picture inked", 64, 32, {0, 0, 64, 32}, {0, 0, 64, 32}, {0, 0, 64, 32}},
      {"no power of two", 100, 100, {17, 17, 46, 46}, {16, 16, 48, 48}, {16, 16, 48, 48}},
  };
  for (const auto& [what, width, height, ink, patches, bounds] : cases) {
    SCOPED_TRACE(what);
    const InkMap map = InkMap::of(withInk(width, height, ink));
    EXPECT_EQ(map.bounds, bounds);
    // What the bounds took in lies in no patch, so nothing is drawn there.
    Box inPixels;
    for (const InkMap::Patch& patch : map.patches) {
      inPixels =
          enclosure(inPixels, {map.bounds.left + patch.box.left * map.bounds.width,
                               map.bounds.top + patch.box.top * map.bounds.height,
                               patch.box.width * map.bounds.width, patch.box.height * map.bounds.height});
    }
    EXPECT_EQ(inPixels, patches);
  }
}

}  // namespace
}  // namespace test
