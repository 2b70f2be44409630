// Draws a game on a device, letterboxed. It only looks: drawing never changes the game.
//
// Without a graphics card a frame costs what its pixels cost, and most of the screen stays as it was
// from one frame to the next. So the frame is kept in a picture of the window's size, only what
// changed is drawn again into it, and that picture goes to the screen in opaque copies: whole, or
// only its changed parts where the screen keeps its pixels.
#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/PictureCache.h"
#include "engine/render/TextCache.h"

namespace engine {

class Engine;

class Renderer {
 public:
  enum class Copying {
    whole,  // as swapping the screen needs
    // The screen's pixels stay from one frame to the next, for a caller that shows parts of it
    // without swapping.
    changes,
  };

  Renderer(SDL_Renderer& device, Assets& assets, Copying copying = Copying::whole)
      : device_(device), pictures_(device, assets), texts_(device, assets), copying_(copying) {}

  // Leaves presenting to the caller. Returns where the screen has changed, in its pixels.
  std::span<const Box> draw(const Engine& engine);
  // The next frame is drawn whole, into a new picture, and copied whole: after the device has lost its
  // pictures, or for a test to compare.
  void redrawAll() {
    kept_.reset();
    isKeptStale_ = true;
  }

 private:
  void paint(const Engine& engine);
  // False where the device cannot draw into a picture.
  bool keepFrameOfSize(int width, int height);
  void drawWhole();

  SDL_Renderer& device_;
  PictureCache pictures_;
  TextCache texts_;
  DrawList list_;
  DrawList listBefore_;  // of the frame in the kept picture
  std::vector<Box> changed_;
  Copying copying_;
  Texture kept_;
  int keptWidth_ = 0;
  int keptHeight_ = 0;
  bool isKeptStale_ = true;
  bool isFirstFrame_ = true;
};

}  // namespace engine
