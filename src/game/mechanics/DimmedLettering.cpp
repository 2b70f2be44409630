/*
 * Turns the page's depth into one alpha for whatever lettering still exists.
 */
#include "game/mechanics/DimmedLettering.h"

#include <algorithm>

namespace game {

void DimmedLettering::coveredBy(float depth) const {
  // With dimmest 0.2 and depth 100, 50 gives 0.5 and 90 gives 0.2.
  const float alpha = std::clamp(1 - depth / dimming_.depth, dimming_.dimmest, 1.0f);
  for (const Ref<Node>& ref : lettering_) {
    Node* node = ref.get();
    if (node == nullptr) continue;
    if (dimming_.time == Duration{}) {
      node->setAlpha(alpha);
    } else {
      tweens_.to(*node, {.alpha = alpha}, dimming_.time);
    }
  }
}

}  // namespace game
