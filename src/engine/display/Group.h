// A node that owns other nodes and draws them in order, the last in front.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/display/Node.h"

namespace engine {

class Group : public Node {
 public:
  using Node::Node;

  // Makes a child in front of the others: `group.add<Image>({.file = "coin.png", .size = {20, 20}})`.
  template <class T, class... Extra>
  T& add(const typename T::Def& def, Extra&&... extra) {
    return emplace<T>(def, std::forward<Extra>(extra)...);
  }
  Group& addGroup() { return emplace<Group>(); }
  // The same for any constructor that takes the display first.
  template <class T, class... Args>
  T& emplace(Args&&... args) {
    return static_cast<T&>(adopt(std::make_unique<T>(display(), std::forward<Args>(args)...)));
  }

  // Moves a node from wherever it is to the front of this group. Its own coordinates stay.
  void insert(Node& node);
  // The same, but just behind `sibling`, or at the front where that is no child of this group.
  void insertBehind(Node& node, const Node* sibling);
  void removeChildren();
  std::span<const std::unique_ptr<Node>> children() const { return children_; }

  // Whether a drag that began on a child that answered `keepUntilDragged` passes to this group.
  virtual bool takesOverDrags() const { return false; }

  bool contains(Vec2 /*ownPoint*/) const override { return false; }  // only its children are hit
  void accept(NodeVisitor& visitor) const override;
  const Group* asGroup() const override { return this; }

 protected:
  void retire() override;

 private:
  friend class Node;
  using Children = std::vector<std::unique_ptr<Node>>;

  Node& adopt(std::unique_ptr<Node> node);
  std::unique_ptr<Node> release(Node& child);
  void sendToBack(Node& child);
  Children::iterator find(const Node& child);

  Children children_;
};

}  // namespace engine
