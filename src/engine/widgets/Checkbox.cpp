/*
 * Draws a framed face with a tick of two strokes over it, and flips the tick at each completed
 * press. The tick's visibility is itself the state, so there is no separate flag to keep in step.
 */
#include "engine/widgets/Checkbox.h"

namespace engine {
namespace {

constexpr float side = 40;
constexpr Box face = Box::around({}, {24, 24});
constexpr float cornerRadius = 5;
constexpr Stroke pen{.color = ControlLook::ink, .width = 3.5f};

}  // namespace

Checkbox::Checkbox(Display& display, const Def& def, std::function<void(bool)> onChange)
    : Control(display, {def.topLeft.x, def.topLeft.y, side, side}) {
  addWell(face, cornerRadius);
  add<Rect>(
      {.box = face, .fill = ControlLook::knob, .stroke = ControlLook::outline, .cornerRadius = cornerRadius});

  Group& tick = addGroup();
  tick.add<Line>({.from = {-7, 0}, .to = {-1, 6}, .stroke = pen});
  tick.add<Line>({.from = {-3, 6}, .to = {7, -6}, .stroke = pen});
  tick.hide();

  // The tick is flipped before the callback, which therefore gets the new state, not the one that
  // was pressed.
  onPressed([&tick, onChange = std::move(onChange)](Vec2) {
    tick.setVisible(!tick.isVisible());
    onChange(tick.isVisible());
  });
}

}  // namespace engine
