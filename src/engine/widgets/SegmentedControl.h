// A row of labelled segments of which one is lit. It reports every press, also of the lit one.
#pragma once

#include <string_view>
#include <vector>

#include "engine/display/Text.h"
#include "engine/widgets/Control.h"

namespace engine {

class SegmentedControl : public Control {
 public:
  struct Def {
    Vec2 topLeft{};
    float segmentWidth = 0;
    std::vector<std::string_view> labels{};
    std::size_t selected = 0;
  };
  SegmentedControl(Display& display, const Def& def, std::function<void(std::size_t)> onPress);

 private:
  void select(std::size_t segment);

  Rect* light_ = nullptr;
  std::vector<Text*> labels_;
};

}  // namespace engine
