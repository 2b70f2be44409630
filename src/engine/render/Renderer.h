// Draws a game on a device, letterboxed. It only looks: drawing never changes the game.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/PictureCache.h"
#include "engine/render/TextCache.h"

namespace engine {

class Engine;

class Renderer {
 public:
  Renderer(SDL_Renderer& device, Assets& assets)
      : device_(device), pictures_(device, assets), texts_(device, assets) {}

  // Leaves presenting to the caller.
  void draw(const Engine& engine);

 private:
  SDL_Renderer& device_;
  PictureCache pictures_;
  TextCache texts_;
  DrawList list_;
};

}  // namespace engine
