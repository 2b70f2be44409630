/*
 * Loads, shrinks and saves pictures as surfaces of one fixed pixel format, which the constructors
 * ensure so that rows can be read as `Pixel`. Shrinking and bleeding share a mean weighted by
 * alpha, so transparent pixels lend no colour.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/core/Resources.h"

namespace engine {
namespace {

// The mean of some pixels, in which each colour counts as far as it is opaque.
class Mixture {
 public:
  void add(Pixel pixel) {
    r_ += pixel.r * pixel.a;
    g_ += pixel.g * pixel.a;
    b_ += pixel.b * pixel.a;
    a_ += pixel.a;
    ++count_;
  }
  // Opaque red and a clear pixel give red 255 with alpha 128: the colour is divided by the sum of
  // alpha, the alpha by the number of pixels.
  Pixel mean() const {
    if (a_ == 0) return {};
    return {share(r_, a_), share(g_, a_), share(b_, a_), share(a_, count_)};
  }

 private:
  static std::uint8_t share(int sum, int parts) {
    // Adding half the divisor rounds to the nearest instead of down.
    return static_cast<std::uint8_t>((sum + parts / 2) / parts);
  }

  int r_ = 0;
  int g_ = 0;
  int b_ = 0;
  int a_ = 0;
  int count_ = 0;
};

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : Bitmap(Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, SDL_BITSPERPIXEL(format), format))) {
  for (int y = 0; y < height; ++y) std::fill_n(row(y), width, fill);
}

Bitmap::Bitmap(Surface surface) : surface_(std::move(surface)) {
  // A null surface skips the conversion, and a failed conversion leaves null, so the one test
  // below catches both.
  if (surface_ && surface_->format->format != format)
    surface_.reset(SDL_ConvertSurfaceFormat(surface_.get(), format, 0));
  if (!surface_) throw std::runtime_error(SDL_GetError());
}

Bitmap Bitmap::load(const std::filesystem::path& file) {
  Surface surface(IMG_Load(file.c_str()));
  if (!surface) throw ResourceError::unreadable(file);
  return Bitmap(std::move(surface));
}

void Bitmap::savePng(const std::filesystem::path& file) const {
  if (IMG_SavePNG(surface_.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

Bitmap Bitmap::halved() const {
  // An odd size rounds up. Five columns become three, and the last takes column 4 twice because of
  // the clamp.
  Bitmap half((width() + 1) / 2, (height() + 1) / 2);
  for (int y = 0; y < half.height(); ++y) {
    for (int x = 0; x < half.width(); ++x) {
      Mixture mixture;
      for (const int line : {2 * y, std::min(2 * y + 1, height() - 1)}) {
        for (const int column : {2 * x, std::min(2 * x + 1, width() - 1)}) mixture.add(at(column, line));
      }
      half.at(x, y) = mixture.mean();
    }
  }
  return half;
}

// Filtering reaches only one pixel far, and so does this.
void Bitmap::bleed() {
  for (int y = 0; y < height(); ++y) {
    const std::array rows{row(std::max(y - 1, 0)), row(y), row(std::min(y + 1, height() - 1))};
    const auto hasInk = [&](int x) { return (rows[0][x].a | rows[1][x].a | rows[2][x].a) != 0; };
    for (int x = 0; x < width(); ++x) {
      // Only clear pixels are written, and they stay clear. They weigh nothing in later means, so
      // working in place cannot spread colour further than one pixel.
      if (rows[1][x].a != 0) continue;
      const int left = std::max(x - 1, 0);
      const int right = std::min(x + 1, width() - 1);
      if (!hasInk(left) && !hasInk(x) && !hasInk(right)) continue;
      Mixture mixture;
      for (const Pixel* near : rows) {
        for (const int column : {left, x, right}) mixture.add(near[column]);
      }
      rows[1][x] = mixture.mean();
      // The mean has an alpha of its own, which would make the pixel visible.
      rows[1][x].a = 0;
    }
  }
}

Vec2 pngSize(const std::filesystem::path& file) {
  // The signature, and the length and name of the chunk that every PNG file starts with.
  constexpr std::string_view opening{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
  std::array<char, opening.size()> start{};
  std::array<Uint32, 2> size{};
  std::ifstream stream(file, std::ios::binary);
  // A file shorter than these 24 bytes fails the stream, so one test after both reads is enough.
  stream.read(start.data(), start.size()).read(reinterpret_cast<char*>(size.data()), sizeof size);
  if (!stream || !std::ranges::equal(start, opening)) throw ResourceError::unreadable(file);
  // PNG stores its numbers with the highest byte first.
  return {static_cast<float>(SDL_SwapBE32(size[0])), static_cast<float>(SDL_SwapBE32(size[1]))};
}

}  // namespace engine
