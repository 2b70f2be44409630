#include "game/edit_objects/ObjectDrag.h"

namespace game {

Reply ObjectDrag::follow(const Touch& touch) {
  if (touch.began() && !finger_) {
    bench_.scope.sounds.play("click.wav");
    bench_.state.panEnabled = false;
    freeze_ = bench_.state.freeze();
    finger_ = touch.finger;
    mark_ = object_.position();
    return Reply::keepAndTap;  // a double tap on an object zooms as one on the world does
  }
  if (!follows(touch)) return Reply::take;

  // The zoom is ignored on purpose: zoomed out, the object moves more finely than the finger.
  if (touch.moved()) object_.setPosition(mark_ + touch.drag());
  if (touch.isOver()) {
    bench_.state.panEnabled = true;
    freeze_.reset();
    finger_.reset();
  }
  return Reply::take;
}

}  // namespace game
