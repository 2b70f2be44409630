// Preloaded into a program, ends it once it has shown FRAME_LIMIT frames. So the game is measured just
// as it ships.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdlib>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto present =
      reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static const char* const limit = std::getenv("FRAME_LIMIT");
  static long shown = 0;
  // With no display to wait for, unfinished frames would pile up. Asking for a pixel finishes this one.
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  present(renderer);
  if (limit && ++shown >= std::strtol(limit, nullptr, 10)) std::_Exit(EXIT_SUCCESS);
}
