#include "engine/render/Screen.h"

namespace engine {
namespace {

SDL_Window* openWindow(const Screen::Def& def) {
  const auto open = [&](Uint32 flags) {
    return SDL_CreateWindow(def.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width, def.height,
                            def.windowFlags | flags);
  };
  // Asked for OpenGL only afterwards, SDL would close the window and open another.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = open(SDL_WINDOW_OPENGL);
  return window ? window : open(0);
}

}  // namespace

Screen::Screen(const Def& def) : window_(openWindow(def)) {
  if (!window_) throw std::runtime_error(SDL_GetError());
  // SDL would compile a dozen shaders, most of them for video, which wakes the driver's whole compiler.
  // Tinted textures are all that is drawn here, and OpenGL has those built in. A driver that the
  // player has chosen is left alone: the software one needs them to show a resized window.
  if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER)) SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
  device_.reset(SDL_CreateRenderer(window_.get(), -1, def.waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!device_) throw std::runtime_error(SDL_GetError());
}

Bitmap Screen::capture() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(device_.get(), &width, &height);
  Bitmap bitmap(width, height);
  if (SDL_RenderReadPixels(device_.get(), nullptr, Bitmap::format, bitmap.surface().pixels,
                           bitmap.surface().pitch) != 0) {
    throw std::runtime_error(SDL_GetError());
  }
  // The screen has no alpha worth reading.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) bitmap.at(x, y).a = 255;
  }
  return bitmap;
}

}  // namespace engine
