/*
 * Lifts a dark cover over three seconds while the logo, picture or words depending on the look,
 * drops in over the first two and then squashes. Both tweens start in the same call, so the logo
 * lands a second before the dark is gone.
 */
#include "game/MainMenu/Intro.h"

#include "engine/display/Image.h"
#include "game/mechanics/logoSquash.h"

namespace game {
namespace {

constexpr Rect::Def cover{.box = {-720, -50, 3000, 400}, .fill = Gradient{.from = black, .to = {15, 15, 25}}};
constexpr float logoRestingY = 60;

Node& addLogo(Group& group, Look look) {
  if (look == Look::normal)
    return group.add<Image>({.file = "logo.png", .size = {500, 100}, .at = {240, -150}});

  // The words hang from the corner of a box, and the box is what drops and squashes.
  constexpr Vec2 boxSize{480, 100};
  // The words start half a box left of and above the group's origin: 280 - 240 = 40 and -80 - 50 =
  // -130.
  Group& box = group.addGroup();
  box.setPosition({280, -80});
  box.add<Text>({.text = "KRUMHOLT vs POBBLER",
                 .font = Font::helveticaBold,
                 .size = 30,
                 .at = -boxSize / 2,
                 .anchor = Anchor::topLeft,
                 .fill = grey(55)});
  return box;
}

}  // namespace

Node& startIntro(Scope& scope, Group& coverGroup, Group& logoGroup, Look look) {
  scope.tweens.to(coverGroup.add<Rect>(cover), {.alpha = 0}, 3000ms, Ease::outExpo);

  Node& logo = addLogo(logoGroup, look);
  logo.setAlpha(0);
  // The callback keeps references, so scope and logo must last until the landing.
  scope.tweens.to(logo, {.y = logoRestingY, .alpha = 1}, 2000ms, Ease::inExpo,
                  [&scope, &logo] { logoSquash(scope, logo, "star.wav"); });
  return logo;
}

}  // namespace game
