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
    b_ += pixel.b * pixel.a;
    g_ += pixel.g * pixel.a;
    r_ += pixel.r * pixel.a;
    a_ += pixel.a;
    ++count_;
  }
  Pixel mean() const {
    if (a_ == 0) return {};
    return {share(b_, a_), share(g_, a_), share(r_, a_), share(a_, count_)};
  }

 private:
  static std::uint8_t share(int sum, int parts) {
    return static_cast<std::uint8_t>((sum + parts / 2) / parts);
  }

  int b_ = 0;
  int g_ = 0;
  int r_ = 0;
  int a_ = 0;
  int count_ = 0;
};

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(index(0, height), fill) {}

Bitmap::Bitmap(SDL_Surface& surface) : Bitmap(surface.w, surface.h) {
  const Surface converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_BGRA32, 0));
  if (!converted) throw std::runtime_error(SDL_GetError());
  std::copy_n(static_cast<const Pixel*>(converted->pixels), pixels_.size(), pixels_.begin());
}

Bitmap Bitmap::load(const std::filesystem::path& file) {
  const Surface surface(IMG_Load(file.c_str()));
  if (!surface) throw ResourceError::unreadable(file);
  return Bitmap(*surface);
}

Surface Bitmap::asSurface() const {
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(data()), width_, height_, 32, pitch(),
                                                    SDL_PIXELFORMAT_BGRA32));
}

void Bitmap::savePng(const std::filesystem::path& file) const {
  if (IMG_SavePNG(asSurface().get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

Bitmap Bitmap::halved() const {
  Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
  for (int y = 0; y < half.height_; ++y) {
    for (int x = 0; x < half.width_; ++x) {
      Mixture mixture;
      for (const int row : {2 * y, std::min(2 * y + 1, height_ - 1)}) {
        for (const int column : {2 * x, std::min(2 * x + 1, width_ - 1)}) mixture.add(at(column, row));
      }
      half.at(x, y) = mixture.mean();
    }
  }
  return half;
}

// Filtering reaches only one pixel far, and so does this.
void Bitmap::bleed() {
  for (int y = 0; y < height_; ++y) {
    const std::array rows{&at(0, std::max(y - 1, 0)), &at(0, y), &at(0, std::min(y + 1, height_ - 1))};
    const auto hasInk = [&](int x) { return (rows[0][x].a | rows[1][x].a | rows[2][x].a) != 0; };
    for (int x = 0; x < width_; ++x) {
      if (rows[1][x].a != 0) continue;
      const int left = std::max(x - 1, 0);
      const int right = std::min(x + 1, width_ - 1);
      if (!hasInk(left) && !hasInk(x) && !hasInk(right)) continue;
      Mixture mixture;
      for (const Pixel* row : rows) {
        for (const int column : {left, x, right}) mixture.add(row[column]);
      }
      rows[1][x] = mixture.mean();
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
  stream.read(start.data(), start.size()).read(reinterpret_cast<char*>(size.data()), sizeof size);
  if (!stream || !std::ranges::equal(start, opening)) throw ResourceError::unreadable(file);
  return {static_cast<float>(SDL_SwapBE32(size[0])), static_cast<float>(SDL_SwapBE32(size[1]))};
}

}  // namespace engine
