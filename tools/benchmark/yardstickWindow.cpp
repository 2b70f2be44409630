// The yardsticks of the window: a window of the game's size, cleared to grey at 60 frames a second,
// and with "picture", the same drawing one full-screen blended picture over that. It runs until it is
// closed or sent SIGTERM.
#include <SDL.h>

#include <cstring>
#include <vector>

namespace {

constexpr int width = 960;
constexpr int height = 640;
constexpr Uint64 framesPerSecond = 60;

}  // namespace

int main(int argc, char** argv) {
  const bool drawsPicture = argc > 1 && std::strcmp(argv[1], "picture") == 0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("yardstick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) return 1;

  SDL_Texture* picture = nullptr;
  if (drawsPicture) {
    // Translucent everywhere, so that every pixel is blended.
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height, 0xa0785028);
    picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(picture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
  }

  const Uint64 start = SDL_GetTicks64();
  for (Uint64 frame = 0; !SDL_QuitRequested(); ++frame) {
    SDL_SetRenderDrawColor(renderer, 90, 90, 90, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    if (picture) SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    const Uint64 due = start + (frame + 1) * 1000 / framesPerSecond;
    const Uint64 now = SDL_GetTicks64();
    if (due > now) SDL_Delay(static_cast<Uint32>(due - now));
  }
  SDL_Quit();
  return 0;
}
