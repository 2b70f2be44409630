/*
 * Shows one of two looks on a single picture and label, and follows one finger from its press
 * until its touch is over. A touch that begins on the button sets finger_; later events of that
 * finger choose the look first and then reach the listeners. Other fingers change neither the look
 * nor the state.
 */
#include "engine/widgets/PushButton.h"

#include <algorithm>

namespace engine {

// Def holds only views of the file names, so both looks keep strings of their own for the later
// changes of picture.
PushButton::PushButton(Display& display, const Def& def, Action onRelease)
    : Group(display),
      normal_{std::string(def.file), def.size, def.label.color},
      pressed_{std::string(def.pressedFile.empty() ? def.file : def.pressedFile),
               def.pressedSize == Vec2{} ? def.size : def.pressedSize,
               def.label.pressedColor.value_or(def.label.color)},
      picture_(add<Image>({.file = def.file, .size = def.size, .tint = def.tint})) {
  picture_.id = def.id;
  if (const Label& label = def.label; !label.text.empty()) {
    label_ = &add<Text>({.text = label.text,
                         .font = label.font,
                         .size = label.size,
                         .fill = label.color,
                         .embossed = label.embossed});
  }
  setPosition(def.at);
  setAnchor(def.anchor);
  setAlpha(def.alpha);
  setRotation(def.rotation);
  setVisible(def.visible);
  release_.set(std::move(onRelease));
  onTouch([this](const Touch& touch) { return follow(touch); });
}

Reply PushButton::follow(const Touch& touch) {
  if (touch.began()) {
    if (!isUnder(touch.position)) return Reply::pass;  // only its label reaches this far
    // A second finger that lands while the first holds the button presses nothing, and finger_
    // stays with the first.
    if (finger_) return Reply::keep;
    finger_ = touch.finger;
    wear(pressed_);
    everyPhase_();
    press_();
    return Reply::keepUntilDragged;
  }
  if (finger_ != touch.finger) return Reply::pass;

  const bool stillOn = isOnDisplay() && isUnder(touch.position);
  // Only a move on the button shows the pressed look. Sliding off, ending and cancelling all bring
  // the normal one back, and sliding on again restores the pressed one.
  wear(stillOn && touch.moved() ? pressed_ : normal_);
  // Freed before the listeners run, so that isHeld() is already false when the release is
  // reported.
  if (touch.isOver()) finger_.reset();
  everyPhase_();
  if (stillOn && touch.moved()) move_();
  if (stillOn && touch.ended()) release_();
  return Reply::take;
}

// A pressed picture that shrinks does not slip out from under the finger.
bool PushButton::isUnder(Vec2 viewPoint) const {
  // The larger of the normal and the present size counts on each axis: 80 by 60 at rest and 70 by
  // 70 when pressed gives 80 by 70.
  const Vec2 reach{std::max(normal_.size.x, picture_.size().x), std::max(normal_.size.y, picture_.size().y)};
  const std::optional<Vec2> point = toView().unapply(viewPoint);
  return point && Box::around({}, reach).contains(*point);
}

void PushButton::wear(const Look& look) {
  picture_.setFile(look.file);
  picture_.setSize(look.size);
  if (label_) label_->setFill(look.labelColor);
}

}  // namespace engine
