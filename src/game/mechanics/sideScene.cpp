/*
 * Builds a scene's scenery into one layer: `open` makes it with the backdrop first, later pieces
 * lie over that, and the slides move and fade the layer as a whole. `addWall` hands back the logo
 * from `addLogo`, the kind of node that `dimUnder` fades.
 */
#include "game/mechanics/sideScene.h"

#include <algorithm>

#include "game/shell/LoadModule/TransitScene.h"

namespace game::sideScene {
namespace {

constexpr Box backdropBox{-720, -50, 3000, 600};
constexpr float belowTheView = 400;
constexpr float restingY = 10;
constexpr Color paintOnBricks{210, 220, 110, 120};
constexpr float dimmestLogo = 0.2f;
constexpr float dimmingDistance = 30;

}  // namespace

Group& open(Scope& scope, const Context& context, const Paint& backdrop) {
  scope.input.enableMultitouch();
  context.services.mediation.hide();
  Group& layer = scope.view.addGroup();
  layer.add<Rect>({.box = backdropBox, .fill = backdrop});
  return layer;
}

void slideIn(Scope& scope, Group& layer) {
  // Both values are set before the tween, which starts from where the layer stands.
  layer.setY(belowTheView);
  layer.setAlpha(0);
  scope.tweens.to(layer, {.y = restingY, .alpha = 1}, 500ms, Ease::inOutExpo);
}

void slideOut(Scope& scope, Group& layer) {
  scope.tweens.to(layer, {.y = belowTheView, .alpha = 0}, 800ms, Ease::inOutExpo);
}

Image& addLogo(Group& layer, float y, Color tint) {
  return layer.add<Image>({.file = "logo.png", .size = {500, 100}, .at = {screenCentre.x, y}, .tint = tint});
}

Image& addWall(Group& layer, float logoY) {
  // Rows 120 high stand 100 apart, so neighbours overlap by 20 and no gap shows. The logo is added
  // after them, to lie on top.
  for (const float y : {40.0f, 140.0f, 240.0f, 340.0f}) {
    layer.add<Image>({.file = "bricks.png", .size = {600, 120}, .at = {230, y}});
  }
  return addLogo(layer, logoY, paintOnBricks);
}

void dimUnder(Scope& scope, Node& logo, Node& page) {
  // Scrolling up makes `page.y()` negative: at -15 the alpha is 0.5, and from -24 on it stays at
  // 0.2. Above 0 it is held at 1. The logo must last as long as the page.
  scope.onFrame(page, [&] { logo.setAlpha(std::clamp(1 + page.y() / dimmingDistance, dimmestLogo, 1.0f)); });
}

PushButton& addBackButton(Group& layer, Scope& scope, const Context& context, Action beforeLeaving) {
  return layer.add<PushButton>({.id = "MenuButton",
                                .file = "backMenuM.png",
                                .size = {80, 80},
                                .pressedSize = {75, 80},
                                .at = {40, 280}},
                               [&scope, &context, beforeLeaving = std::move(beforeLeaving)] {
                                 if (beforeLeaving) beforeLeaving();
                                 scope.sounds.play("click.wav");
                                 context.scenes.change(LoadModule::loadMainMenu);
                               });
}

void addLine(Group& group, Text::Def text, float room) {
  // With the anchor at the left, y marks the line's middle, so moving down by half the height
  // makes the given y its top.
  text.anchor = Anchor::left;
  Text& line = group.add<Text>(text);
  line.moveBy({0, line.size().y / 2});
  line.setScale(std::min(1.0f, room / line.size().x));
}

}  // namespace game::sideScene
