// The mountains and drifting clouds of normal mode.
#pragma once

#include <vector>

#include "engine/display/Image.h"
#include "game/mechanics/Camera.h"

namespace game {

class Scenery {
 public:
  // Stays empty unless simple mode is known to be off.
  Scenery(const Camera& camera, std::optional<bool> simpleModeFlag);

  void tintMountains(Color tint);
  void tintClouds(Color tint);
  // One frame's worth.
  void driftClouds();

 private:
  struct Cloud {
    Image* picture;
    float drift;
  };

  std::vector<Image*> mountains_;
  std::vector<Cloud> clouds_;
};

}  // namespace game
