/*
 * Keeps a gradient and its rectangle in step while sliders recolour it: a moved slider changes one
 * channel in a copy of the colours, and the whole copy is then applied.
 */
#include "game/edit_objects/Background.h"

namespace game {
namespace {

constexpr Rect::Def box{
    .box = {320, 50, 180, 420},
    .fill = Gradient{.from = black, .to = grey(150)},
    .stroke = {.color = grey(150), .width = 4},
    .alpha = 0.7f,
};
// Lies between the two sets of sliders: the upper ones start at 70, 110 and 150, the lower ones at
// 210.
constexpr Rect::Def divider{.box = {320, 195, 180, 4}, .fill = grey(140, 155)};
constexpr float slidersLeft = 350;

}  // namespace

Background::Background(Workbench& bench, Group& backgroundGroup, const Gradient& colors)
    : bench_(bench),
      colors_(colors),
      colorBG_(backgroundGroup.add<Rect>({.box = {-100, -100, 700, 500}, .fill = colors})),
      bgColorPanel_(bench.panels.add()) {}

void Background::togglePanel() {
  // Runs on each press, so the panel comes to the front even when the press only closes the
  // sliders.
  bench_.panels.showOnly(bgColorPanel_);
  bench_.sliders.toggle(ColorSliders::Owner::background, bgColorPanel_, [this](Group& set) {
    set.add<Rect>(box);
    set.add<Rect>(divider);
    addSliders(set, 70, &Gradient::from);
    addSliders(set, 210, &Gradient::to);
  });
}

// `end` picks which end of the gradient these three sliders colour.
void Background::addSliders(Group& set, float top, Color Gradient::*end) {
  ColorSliders::addThree(set, {slidersLeft, top}, [this, end](ColorSliders::Channel channel, float level) {
    Gradient colors = layout();
    colors.*end.*channel = level;
    apply(colors);
  });
}

}  // namespace game
