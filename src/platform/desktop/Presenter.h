// Shows each drawn frame in the window. Without a graphics card, swapping the screen sends every pixel
// to the display each frame. Where the display can be sent parts of the screen instead, only what
// changed goes, and the screen keeps the frame for the next one to be drawn over.
#pragma once

#include <SDL.h>

#include <span>

#include "engine/core/Geometry.h"

namespace platform {

class Presenter {
 public:
  Presenter(SDL_Window& window, SDL_Renderer& device);

  // Whether the frames are to be drawn over the last one on the screen, and only their changes shown.
  bool showsParts() const { return copyPart_ != nullptr; }
  // The boxes are in the screen's pixels. Returns false when the screen no longer holds the frame,
  // which must then be drawn whole.
  bool present(std::span<const engine::Box> changed);
  // The next frame shows the whole screen, as after the window was uncovered.
  void showAll() { showsAll_ = true; }

 private:
  using CopyPart = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

  void copy(const engine::Box& box, int screenHeight) const;
  // As the display has it, which SDL may not have heard of yet.
  bool isWindowOfSize(int width, int height) const;

  SDL_Renderer& device_;
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  CopyPart copyPart_ = nullptr;
  bool showsAll_ = true;
  int width_ = 0;  // of the screen as last shown
  int height_ = 0;
};

}  // namespace platform
