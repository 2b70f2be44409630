// A screen that nobody sees, for screenshots and tests. It needs no display and holds the same
// pixels as a window of its size.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"

namespace engine {

class OffscreenCanvas {
 public:
  OffscreenCanvas(Assets& assets, int width, int height,
                  Renderer::Keeping keeping = Renderer::Keeping::inPicture);
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  // Returns where the screen changed, as Renderer::draw does.
  std::span<const Box> draw(const Engine& engine);
  // The next frame is drawn whole, as after the screen has lost what it held.
  void redrawAll();
  // These tell what was drawn last. Saving throws if the file cannot be written.
  void savePng(const std::filesystem::path& file) const;
  Color pixel(int x, int y) const;
  const Bitmap& picture() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace engine
