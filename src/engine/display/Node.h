// A display object: something with a place in the scene graph, that may carry a body and listeners.
//
// Its group owns it. A plain reference stays good for as long as the node is in the graph, inside
// the node's own listeners, and to the end of the frame that removed it. Anyone who may outlast
// the node holds a Ref.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Listener.h"
#include "engine/core/Transform.h"
#include "engine/input/Touch.h"

namespace engine {

class Body;
class Display;
class Group;
class Node;
class NodeVisitor;

// The reference point, as a fraction of a node's size: the point that `position` places and about
// which the node turns and scales.
namespace Anchor {
inline constexpr Vec2 centre{0.5f, 0.5f};
inline constexpr Vec2 topLeft{0, 0};
inline constexpr Vec2 topCentre{0.5f, 0};
inline constexpr Vec2 left{0, 0.5f};
inline constexpr Vec2 right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 1};
inline constexpr Vec2 bottomCentre{0.5f, 1};
}  // namespace Anchor

// Two bodies have begun to touch.
struct Collision {
  Node& other;
};

// Two bodies pressed on each other in this step.
struct PostCollision {
  Node& other;
  float force;  // the largest normal impulse
};

class Node {
 public:
  explicit Node(Display& display);
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // Setting the position or the rotation moves the body at once; the scale never touches it.
  Vec2 position() const { return position_; }
  float x() const { return position_.x; }
  float y() const { return position_.y; }
  void setPosition(Vec2 position);
  void setX(float x) { setPosition({x, position_.y}); }
  void setY(float y) { setPosition({position_.x, y}); }
  void moveBy(Vec2 offset) { setPosition(position_ + offset); }
  float rotation() const { return rotation_; }
  void setRotation(float degrees);
  Vec2 scale() const { return scale_; }
  void setScale(Vec2 scale) { scale_ = scale; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  void setXScale(float scale) { scale_.x = scale; }
  void setYScale(float scale) { scale_.y = scale; }
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }

  float alpha() const { return alpha_; }
  void setAlpha(float alpha) { alpha_ = alpha; }
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  // Neither hidden nor fully transparent, whatever the groups above are.
  bool shows() const { return visible_ && alpha_ > 0; }
  // In the graph and showing, and so is every group above. Only such a node takes new touches.
  bool isOnDisplay() const;

  // Unscaled. A node's content is centred on the origin of its own coordinates.
  virtual Vec2 size() const { return {}; }
  virtual bool contains(Vec2 ownPoint) const { return Box::around({}, size()).contains(ownPoint); }
  Transform toParent() const;
  Transform toView() const;
  Box boundsInView() const { return toView().apply(Box::around({}, size())); }

  Group* parent() const { return parent_; }
  void toFront();
  void toBack();
  // Takes the node and all that it holds out of the game, with their bodies, tweens and listeners.
  // Safe inside any callback, and more than once.
  void remove();
  bool isRemoved() const { return life_ == nullptr; }

  Body* body() const { return body_.get(); }
  void removeBody();

  // A node has one listener of each kind. Setting one replaces it, and `{}` takes it off.
  void onTouch(std::function<Reply(const Touch&)> listener) { touch_.set(std::move(listener)); }
  // The listener answers whether it took the tap.
  void onTap(std::function<bool(const Tap&)> listener) { tap_.set(std::move(listener)); }
  void onCollision(std::function<void(const Collision&)> listener) { collision_.set(std::move(listener)); }
  void onPostCollision(std::function<void(const PostCollision&)> listener) {
    postCollision_.set(std::move(listener));
  }
  bool listensToFingers() const { return touch_ || tap_; }

  virtual void accept(NodeVisitor& visitor) const = 0;
  virtual const Group* asGroup() const { return nullptr; }

  // What collision rules tell bodies apart by. It must view a constant.
  std::string_view myName;
  // A button's name, on its picture.
  std::string id;

 protected:
  Display& display() const { return display_; }
  // Ends the node's life short of freeing it.
  virtual void retire();

 private:
  friend class Group;
  friend class Input;
  friend class PhysicsWorld;
  template <class>
  friend class Ref;

  Display& display_;
  Group* parent_ = nullptr;
  std::shared_ptr<void> life_;
  std::unique_ptr<Body> body_;

  Vec2 position_;
  float rotation_ = 0;
  Vec2 scale_{1, 1};
  Vec2 anchor_ = Anchor::centre;
  float alpha_ = 1;
  bool visible_ = true;

  Listener<Reply(const Touch&)> touch_;
  Listener<bool(const Tap&)> tap_;
  Listener<void(const Collision&)> collision_;
  Listener<void(const PostCollision&)> postCollision_;
};

}  // namespace engine
