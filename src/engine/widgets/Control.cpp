/*
 * Gives controls their touchable box, their common drawn parts and their press handling. For a
 * press, claims first ties the control to one finger, and the end of that touch is then tested
 * against the box in the control's own coordinates.
 */
#include "engine/widgets/Control.h"

namespace engine {

Control::Control(Display& display, const Box& box) : Group(display), size_(box.size()) {
  setAnchor(Anchor::topLeft);
  setPosition({box.left, box.top});
  add<Rect>({.box = Box::around({}, size_), .fill = transparent});
}

void Control::addWell(const Box& box, float cornerRadius) {
  // Half the outline's width plus the rim, 2 / 2 + 1 = 2 on each side. The corner radius grows by
  // as much, which keeps the rim even round the corners.
  const float margin = ControlLook::outline.width / 2 + ControlLook::rimWidth;
  add<Rect>({.box = Box::around(box.centre(), box.size() + Vec2{margin, margin} * 2),
             .fill = ControlLook::rim,
             .cornerRadius = cornerRadius + margin});
  add<Rect>(
      {.box = box, .fill = ControlLook::well, .stroke = ControlLook::outline, .cornerRadius = cornerRadius});
}

Circle& Control::addKnob(float radius) {
  return add<Circle>({.radius = radius, .fill = ControlLook::knob, .stroke = ControlLook::outline});
}

void Control::onPressed(std::function<void(Vec2)> action) {
  onTouch([this, action = std::move(action)](const Touch& touch) {
    if (!claims(touch)) return Reply::pass;
    const Vec2 point = toOwn(touch.position);
    if (touch.ended() && isOnDisplay() && Box::around({}, size_).contains(point)) action(point);
    return touch.began() ? Reply::keepUntilDragged : Reply::take;
  });
}

bool Control::claims(const Touch& touch) {
  if (touch.began() && !finger_) finger_ = touch.finger;
  if (finger_ != touch.finger) return false;
  // The finger is let go on its last event, yet that event still counts as claimed, or onPressed
  // would never see the touch end.
  if (touch.isOver()) finger_.reset();
  return true;
}

}  // namespace engine
