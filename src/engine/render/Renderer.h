// Draws a game on a device, letterboxed. It only looks: drawing never changes the game.
//
// Without a graphics card a frame costs what its pixels cost, and most of the screen stays as it was
// from one frame to the next. So the frame is kept and only what changed is drawn again. Where the
// screen keeps its pixels, it holds the frame itself. Elsewhere the frame is kept in a picture of the
// window's size, which goes to the screen whole in one opaque copy.
#pragma once

#include <vector>

#include "engine/render/Backdrop.h"
#include "engine/render/DrawList.h"
#include "engine/render/PictureCache.h"
#include "engine/render/TextCache.h"

namespace engine {

class Engine;

class Renderer {
 public:
  // Where the frame stays for the next one to be drawn over.
  enum class Keeping {
    inPicture,  // as swapping the screen needs
    // The screen's pixels stay from one frame to the next, for a caller that shows parts of it
    // without swapping.
    onScreen,
  };

  Renderer(SDL_Renderer& device, Assets& assets, Keeping keeping = Keeping::inPicture)
      : device_(device), pictures_(device, assets), texts_(device, assets), keeping_(keeping) {}

  // Leaves presenting to the caller. Returns where the screen has changed, in its pixels.
  std::span<const Box> draw(const Engine& engine);
  // The next frame is drawn whole, into a new picture if it is kept in one: after the device has lost
  // its pictures or the screen its pixels, or for a test to compare.
  void redrawAll() {
    kept_.reset();
    isKeptStale_ = true;
    backdrop_.drop();
  }

 private:
  void paint(const Engine& engine);
  // False where the device cannot draw into a picture.
  bool keepFrameOfSize(int width, int height);
  // Into the device's target, over the frame before unless that is stale. Leaves the changes.
  void drawOver();

  SDL_Renderer& device_;
  PictureCache pictures_;
  TextCache texts_;
  DrawList list_;
  DrawList listBefore_;  // of the frame kept
  Backdrop backdrop_;
  std::vector<Box> changed_;
  Keeping keeping_;
  Texture kept_;
  int keptWidth_ = 0;  // of the frame kept, on the screen or in the picture
  int keptHeight_ = 0;
  bool isKeptStale_ = true;
  bool isFirstFrame_ = true;
  // Before the window first shows anything, a renderer without a graphics card prepares a way of
  // drawing for each kind of piece the frame holds, each taking a while. The first frame draws every
  // piece as a blended picture, which leaves the same pixels, so that one way is prepared before it
  // shows and the others while it is already on the screen.
  bool isFirstDrawn_ = true;
  Texture white_;
};

}  // namespace engine
