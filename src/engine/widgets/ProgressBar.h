// A bar that starts empty and glides to each progress it is given, from 0 to 1.
#pragma once

#include "engine/time/Tweens.h"
#include "engine/widgets/Control.h"

namespace engine {

class ProgressBar : public Control {
 public:
  struct Def {
    Vec2 topLeft{};
    float width = 0;
  };
  ProgressBar(Display& display, const Def& def, Tweens& tweens);

  void setProgress(float progress);

 private:
  Tweens& tweens_;
  Rect* level_ = nullptr;
  Handle glide_;
};

}  // namespace engine
