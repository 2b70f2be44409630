// The back of a frame: the sky, the far hills and a tint over them, which mostly stand still while
// what is in front of them moves. Each of those layers would cost a pass over every pixel that
// changes in front, so they are kept in a picture of their own, and one opaque copy of it stands for
// all of them there.
#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

class Backdrop {
 public:
  // Draws `list` within `parts` onto the device's target, from the picture behind what moves wherever
  // that costs less. Each frame's list must pass through here, whether it is drawn whole or in parts.
  void draw(SDL_Renderer& device, DrawList& list, std::span<const Box> parts);
  // What the picture holds is no longer to be trusted, as after a picture of the device was freed.
  void forget() { isCurrent_ = false; }
  // After the device has lost its pictures.
  void drop() {
    picture_.reset();
    isCurrent_ = false;
  }

 private:
  // Brings the picture up to this frame's back, but for where it may lag behind. False where the
  // frame is better drawn without it.
  bool update(SDL_Renderer& device, std::span<const Box> parts);
  bool hasPictureOfSize(SDL_Renderer& device, int width, int height);
  // This frame's back, into the picture. No parts: the whole of it.
  void drawIntoPicture(SDL_Renderer& device, std::span<const Box> parts = {});
  // The picture, where the frame takes its back from it and nothing in front hides it.
  void copy(SDL_Renderer& device);

  Texture picture_;
  int width_ = 0;
  int height_ = 0;
  DrawList back_;        // this frame's
  DrawList backBefore_;  // the frame before's, which the picture holds if `isCurrent_`, but for `behind_`
  bool isCurrent_ = false;
  // Where the back has moved since the picture last caught up. Switching the device's target costs
  // about as much as a pass over a small part, so the picture catches up only now and then, and
  // meanwhile the frame is drawn without it there.
  std::vector<Box> behind_;
  long framesBehind_ = 0;
  DrawList front_;
  // Of this frame's parts, kept for their memory.
  std::vector<Box> fromPicture_;
  std::vector<Box> drawnWhole_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
