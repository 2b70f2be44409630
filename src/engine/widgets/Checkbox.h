// A box that starts clear. A press ticks or clears it, and it reports its new state.
#pragma once

#include "engine/widgets/Control.h"

namespace engine {

class Checkbox : public Control {
 public:
  struct Def {
    Vec2 topLeft{};
  };
  Checkbox(Display& display, const Def& def, std::function<void(bool)> onChange);
};

}  // namespace engine
