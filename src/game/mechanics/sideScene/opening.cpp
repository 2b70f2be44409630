/*
 * Sets up input and banner, then puts the backdrop into a new layer first, so that later additions
 * lie over it.
 */
#include "game/mechanics/sideScene/opening.h"

namespace game::sideScene {
namespace {

constexpr Box backdropBox{-720, -50, 3000, 600};

}  // namespace

Group& open(Scope& scope, const Context& context, const Paint& backdrop) {
  scope.input.enableMultitouch();
  context.services.mediation.hide();
  Group& layer = scope.view.addGroup();
  layer.add<Rect>({.box = backdropBox, .fill = backdrop});
  return layer;
}

}  // namespace game::sideScene
