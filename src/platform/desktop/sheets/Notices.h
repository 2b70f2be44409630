// One line near the top of the view that needs no answer: it takes no touches and fades by itself.
#pragma once

#include <string_view>

#include "engine/scene/Scope.h"

namespace platform {

class Notices {
 public:
  Notices(engine::Scope& application, engine::Vec2 viewSize);

  // Replaces the notice that is showing.
  void show(std::string_view line);

 private:
  engine::Tweens& tweens_;
  engine::Group& layer_;
};

}  // namespace platform
