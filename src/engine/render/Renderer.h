// Draws a game on a device, letterboxed. It only looks: drawing never changes the game.
//
// Without a graphics card a frame costs what its pixels cost, and most of the screen stays as it was
// from one frame to the next. So the frame is kept in a picture of the window's size, only what
// changed is drawn again into it, and that picture goes to the screen in one opaque copy.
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
  // The next frame is drawn whole, into a new picture: after the device has lost its pictures, or for a
  // test to compare.
  void redrawAll() {
    kept_.reset();
    isKeptStale_ = true;
  }

 private:
  void paint(const Engine& engine);
  // False where the device cannot draw into a picture.
  bool keepFrameOfSize(int width, int height);

  SDL_Renderer& device_;
  PictureCache pictures_;
  TextCache texts_;
  DrawList list_;
  DrawList listBefore_;  // of the frame in the kept picture
  Texture kept_;
  int keptWidth_ = 0;
  int keptHeight_ = 0;
  bool isKeptStale_ = true;
  bool isFirstFrame_ = true;
};

}  // namespace engine
