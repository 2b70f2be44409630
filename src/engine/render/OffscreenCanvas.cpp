/*
 * Draws frames on a screen made with SDL's offscreen driver and reads the pixels back only when
 * asked. The capture is kept until the next draw, so looking at many pixels costs one reading.
 * That draw also ends the life of any reference picture has returned.
 */
#include "engine/render/OffscreenCanvas.h"

#include <fmt/core.h>

#include <optional>

#include "engine/render/Screen.h"

namespace engine {

struct OffscreenCanvas::Parts {
  Parts(Assets& assets, int width, int height, Renderer::Keeping keeping)
      : screen({.width = width, .height = height}), renderer(screen.device(), assets, keeping) {}

  const Bitmap& picture() {
    if (!captured) captured = screen.capture();
    return *captured;
  }

  // The renderer holds the screen's device, so the screen must be declared first: it is then made
  // before the renderer and destroyed after it.
  Screen screen;
  Renderer renderer;
  std::optional<Bitmap> captured;
};

OffscreenCanvas::OffscreenCanvas(Assets& assets, int width, int height, Renderer::Keeping keeping) {
  // SDL reads this hint when its video starts, so it must precede the making of Parts.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Nobody reads this screen's events, so Ctrl-C must not be turned into one.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  parts_ = std::make_unique<Parts>(assets, width, height, keeping);
}

// Defined here because unique_ptr needs the complete Parts to delete it.
OffscreenCanvas::~OffscreenCanvas() = default;

std::span<const Box> OffscreenCanvas::draw(const Engine& engine) {
  parts_->captured.reset();
  return parts_->renderer.draw(engine);
}

void OffscreenCanvas::redrawAll() { parts_->renderer.redrawAll(); }

const Bitmap& OffscreenCanvas::picture() const { return parts_->picture(); }

void OffscreenCanvas::savePng(const std::filesystem::path& file) const { parts_->picture().savePng(file); }

Color OffscreenCanvas::pixel(int x, int y) const {
  const Bitmap& picture = parts_->picture();
  if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) {
    throw std::out_of_range(fmt::format("The canvas has no pixel ({}, {}).", x, y));
  }
  const Pixel found = picture.at(x, y);
  // Alpha is dropped, and the channels stay on the scale of 0 to 255.
  return {static_cast<float>(found.r), static_cast<float>(found.g), static_cast<float>(found.b)};
}

}  // namespace engine
