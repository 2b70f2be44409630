#include "engine/render/PictureCache.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int doubleSize = -1;
constexpr int mostHalvings = 5;
// A copy may be stretched by this much before it looks softer than the next larger one looks rough.
constexpr float mostStretch = 1.2f;

int halvingsFor(float scale) {
  int halvings = doubleSize;
  while (halvings < mostHalvings && std::ldexp(scale, halvings + 1) <= mostStretch) ++halvings;
  return halvings;
}

}  // namespace

const PictureCache::Copy& PictureCache::copyFor(const std::string& file, Vec2 pixels) {
  const Vec2 own = assets_.pictureSize(file);
  const int halvings = halvingsFor(std::max(pixels.x / own.x, pixels.y / own.y));
  Copy& copy = copies_[file][halvings];
  if (!copy.texture) {
    Bitmap bitmap = load(file, halvings);
    bitmap.bleed();
    copy = {upload(device_, bitmap), InkMap::of(bitmap)};
  }
  return copy;
}

Bitmap PictureCache::load(const std::string& file, int halvings) const {
  const std::filesystem::path plain = assets_.resources().picture(file);
  if (halvings == doubleSize) {
    const auto doubled = plain.parent_path() / (plain.stem().string() + "@2x" + plain.extension().string());
    if (std::filesystem::exists(doubled)) return Bitmap::load(doubled);
  }
  Bitmap bitmap = Bitmap::load(plain);
  for (int i = 0; i < halvings; ++i) bitmap = bitmap.halved();
  return bitmap;
}

}  // namespace engine
