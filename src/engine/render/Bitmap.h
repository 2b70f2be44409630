// Pixels in memory, on their way from a file to a texture or from the screen to a file.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>

#include "engine/core/Geometry.h"
#include "engine/core/Owned.h"

namespace engine {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// The colour is not multiplied by the alpha.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
};

class Bitmap {
 public:
  // That of a PNG file, so that a picture is not copied on its way.
  static constexpr Uint32 format = SDL_PIXELFORMAT_RGBA32;

  Bitmap(int width, int height, Pixel fill = {});
  explicit Bitmap(Surface surface);
  // Throws a ResourceError if the file is missing or broken.
  static Bitmap load(const std::filesystem::path& file);
  void savePng(const std::filesystem::path& file) const;

  SDL_Surface& surface() const { return *surface_; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  Vec2 size() const { return {static_cast<float>(width()), static_cast<float>(height())}; }
  Pixel& at(int x, int y) { return row(y)[x]; }
  const Pixel& at(int x, int y) const { return row(y)[x]; }

  Bitmap halved() const;
  // Gives fully transparent pixels their neighbours' colour, which filtering would otherwise mix
  // with black into a dark fringe.
  void bleed();

 private:
  Pixel* row(int y) const {
    return reinterpret_cast<Pixel*>(static_cast<char*>(surface_->pixels) +
                                    std::ptrdiff_t{y} * surface_->pitch);
  }

  Surface surface_;
};

// Reads no more than the file's header. Throws as `Bitmap::load` does.
Vec2 pngSize(const std::filesystem::path& file);

}  // namespace engine
