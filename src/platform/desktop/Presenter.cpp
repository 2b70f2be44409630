#include "platform/desktop/Presenter.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace platform {
namespace {

using QueryExtensions = const char* (*)(void* display, int screen);
using QueryRenderer = int (*)(int attribute, unsigned int* value);
// Of the display's extension that tells about the renderer.
constexpr int isAccelerated = 0x8186;

// On a graphics card, swapping is cheap and a copy to the display may wait for it, so parts are shown
// only by a renderer that draws on the processor.
bool drawsOnTheProcessor() {
  const auto query =
      reinterpret_cast<QueryRenderer>(SDL_GL_GetProcAddress("glXQueryCurrentRendererIntegerMESA"));
  unsigned int accelerated = 1;
  return query && query(isAccelerated, &accelerated) && accelerated == 0;
}

bool hasExtension(void* display, std::string_view name) {
  const auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  const char* found = query ? query(display, 0) : nullptr;
  if (!found) return false;
  const std::string_view extensions(found);
  for (std::size_t start = 0; start < extensions.size();) {
    const std::size_t end = std::min(extensions.find(' ', start), extensions.size());
    if (extensions.substr(start, end - start) == name) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

Presenter::Presenter(SDL_Window& window, SDL_Renderer& device) : device_(device) {
  SDL_RendererInfo info{};
  SDL_SysWMinfo system{};
  SDL_VERSION(&system.version);
  if (SDL_GetRendererInfo(&device, &info) != 0 || std::string_view(info.name) != "opengl" ||
      !SDL_GetWindowWMInfo(&window, &system) || system.subsystem != SDL_SYSWM_X11) {
    return;
  }
  display_ = system.info.x11.display;
  drawable_ = system.info.x11.window;
  if (hasExtension(display_, "GLX_MESA_copy_sub_buffer") && drawsOnTheProcessor()) {
    copyPart_ = reinterpret_cast<CopyPart>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  }
}

bool Presenter::present(std::span<const engine::Box> changed) {
  if (!showsParts()) {
    SDL_RenderPresent(&device_);
    return true;
  }
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&device_, &width, &height);
  // The driver learns the window's new size only from a swap, after which its screen holds nothing.
  // Until SDL has heard of a resize too, each frame is swapped.
  if (width != width_ || height != height_ || !isWindowOfSize(width, height)) {
    SDL_RenderPresent(&device_);
    const bool isSettled = isWindowOfSize(width, height);
    width_ = isSettled ? width : 0;
    height_ = isSettled ? height : 0;
    showsAll_ = true;
    return false;
  }
  SDL_RenderFlush(&device_);
  if (std::exchange(showsAll_, false)) {
    copy({0, 0, static_cast<float>(width), static_cast<float>(height)}, height);
  } else {
    for (const engine::Box& box : changed) copy(box, height);
  }
  return true;
}

bool Presenter::isWindowOfSize(int width, int height) const {
  ::Window root = 0;
  int x = 0;
  int y = 0;
  unsigned int windowWidth = 0;
  unsigned int windowHeight = 0;
  unsigned int border = 0;
  unsigned int depth = 0;
  return XGetGeometry(static_cast<Display*>(display_), drawable_, &root, &x, &y, &windowWidth, &windowHeight,
                      &border, &depth) != 0 &&
         static_cast<int>(windowWidth) == width && static_cast<int>(windowHeight) == height;
}

// The display counts rows from the bottom.
void Presenter::copy(const engine::Box& box, int screenHeight) const {
  const int top = static_cast<int>(std::floor(box.top));
  const int bottom = static_cast<int>(std::ceil(box.bottom()));
  const int left = static_cast<int>(std::floor(box.left));
  const int right = static_cast<int>(std::ceil(box.right()));
  copyPart_(display_, drawable_, left, screenHeight - bottom, right - left, bottom - top);
}

}  // namespace platform
