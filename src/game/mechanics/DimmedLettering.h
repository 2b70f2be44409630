// Lettering that a translucent page comes over, a logo or a hint, would read through the page and
// garble it, so it fades while the page lies over it. How far and how fast is each scene's own.
#pragma once

#include <utility>
#include <vector>

#include "engine/display/Ref.h"
#include "engine/time/Tweens.h"
#include "game/shell/config.h"

namespace game {

struct Dimming {
  float dimmest = 0;  // the lettering's alpha once the page lies over it by `depth` or more
  float depth = 1;
  Duration time{};  // how long the lettering takes to fade, at an even pace; none is at once
};

class DimmedLettering {
 public:
  DimmedLettering(Tweens& tweens, const Dimming& dimming, std::vector<Ref<Node>> lettering)
      : tweens_(tweens), dimming_(dimming), lettering_(std::move(lettering)) {}

  // How far the page lies over the lettering: 0 or less for not at all.
  void coveredBy(float depth) const;

 private:
  Tweens& tweens_;
  Dimming dimming_;
  std::vector<Ref<Node>> lettering_;
};

}  // namespace game
