// A picture made of numbered frames, of which it shows one.
#pragma once

#include <span>
#include <string_view>

#include "engine/display/Image.h"

namespace engine {

class FrameAnimation : public Image {
 public:
  struct Def {
    std::span<const std::string_view> frames{};  // a constant table
    Vec2 size{};
    Vec2 at{};
  };
  FrameAnimation(Display& display, const Def& def)
      : Image(display, {.file = def.frames.front(), .size = def.size, .at = def.at}), frames_(def.frames) {}

  // Frames are counted from 1.
  void stopAtFrame(int frame) { setFile(frames_[static_cast<std::size_t>(frame - 1)]); }

 private:
  std::span<const std::string_view> frames_;
};

}  // namespace engine
