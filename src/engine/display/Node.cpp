/*
 * Places a node in its parent's coordinates and the view's, moves its body along with it, and ends
 * its life in remove().
 */
#include "engine/display/Node.h"

#include "engine/display/Display.h"
#include "engine/physics/Body.h"

namespace engine {

Node::Node(Display& display) : display_(display), life_(std::make_shared<char>()) {}

Node::~Node() = default;

void Node::setPosition(Vec2 position) {
  position_ = position;
  if (body_) body_->placeAt(position_, rotation_);
}

void Node::setRotation(float degrees) {
  rotation_ = degrees;
  if (body_) body_->placeAt(position_, rotation_);
}

bool Node::isOnDisplay() const { return !isRemoved() && shows() && (!parent_ || parent_->isOnDisplay()); }

Transform Node::toParent() const {
  Transform transform = Transform::of(position_, rotation_, scale_);
  // Content is centred on the node's origin, so another anchor has to shift it: with topLeft and a
  // size of 100 by 40, the origin moves by (50, 20) in the node's own coordinates, before the turn
  // and the scale.
  if (anchor_ != Anchor::centre) {
    const Vec2 extent = size();
    const Vec2 shift = Anchor::centre - anchor_;
    transform.origin = transform.apply(Vec2{shift.x * extent.x, shift.y * extent.y});
  }
  return transform;
}

Transform Node::toView() const { return parent_ ? parent_->toView() * toParent() : toParent(); }

void Node::toFront() {
  if (parent_) parent_->insert(*this);
}

void Node::toBack() {
  if (parent_) parent_->sendToBack(*this);
}

void Node::remove() {
  if (isRemoved() || !parent_) return;
  // This empties every Ref at once and makes a second remove() return early, although the node
  // object itself is still to be handed to bury().
  retire();
  display_.bury(parent_->release(*this));
}

void Node::removeBody() { body_.reset(); }

void Node::retire() {
  life_.reset();
  body_.reset();
}

}  // namespace engine
