// Pixels in memory, on their way from a file to a texture or from the screen to a file.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Owned.h"

namespace engine {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// In the order of SDL_PIXELFORMAT_BGRA32. The colour is not multiplied by the alpha.
struct Pixel {
  std::uint8_t b = 0;
  std::uint8_t g = 0;
  std::uint8_t r = 0;
  std::uint8_t a = 0;
};

class Bitmap {
 public:
  Bitmap(int width, int height, Pixel fill = {});
  explicit Bitmap(SDL_Surface& surface);
  // Throws a ResourceError if the file is missing or broken.
  static Bitmap load(const std::filesystem::path& file);
  // For reading only: it borrows the pixels.
  Surface asSurface() const;
  void savePng(const std::filesystem::path& file) const;

  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  Pixel& at(int x, int y) { return pixels_[index(x, y)]; }
  const Pixel& at(int x, int y) const { return pixels_[index(x, y)]; }
  Pixel* data() { return pixels_.data(); }
  const Pixel* data() const { return pixels_.data(); }
  int pitch() const { return width_ * static_cast<int>(sizeof(Pixel)); }

  Bitmap halved() const;
  // Gives fully transparent pixels their neighbours' colour, which filtering would otherwise mix
  // with black into a dark fringe.
  void bleed();

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

// Reads no more than the file's header. Throws as `Bitmap::load` does.
Vec2 pngSize(const std::filesystem::path& file);

}  // namespace engine
