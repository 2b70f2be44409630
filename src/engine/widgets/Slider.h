// A horizontal slider from 0 to 100. It starts at 50 and reports only when a finger changes its value.
// It keeps its own drag, also inside a scroll view.
#pragma once

#include <string_view>

#include "engine/widgets/Control.h"

namespace engine {

class Slider : public Control {
 public:
  static constexpr int maximum = 100;

  struct Def {
    std::string_view id{};  // on its knob
    Vec2 topLeft{};
    float width = 0;
    Paint fill = ControlLook::lit;  // of the track, left of the knob
  };
  // `group.add<Slider>({.topLeft = {20, 210}, .width = 110}, [this](int value) { ... })`
  Slider(Display& display, const Def& def, std::function<void(int)> onMove);

  int value() const { return value_; }

 private:
  Reply follow(const Touch& touch);
  float travel() const;
  void showValue();

  int value_ = maximum / 2;
  float grip_ = 0;  // from the knob's centre to the finger that holds it
  Rect* level_ = nullptr;
  Circle* knob_ = nullptr;
  Listener<void(int)> move_;
};

}  // namespace engine
