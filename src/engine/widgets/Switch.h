// An on/off switch. A press flips it, and it reports its new state.
#pragma once

#include "engine/time/Tweens.h"
#include "engine/widgets/Control.h"

namespace engine {

class Switch : public Control {
 public:
  struct Def {
    Vec2 topLeft{};
    bool on = false;
  };
  Switch(Display& display, const Def& def, Tweens& tweens, std::function<void(bool)> onFlip);

 private:
  bool on_;
};

}  // namespace engine
