/*
 * Children are held in drawing order, and a node changes groups by passing its ownership from
 * release() to adopt(), which puts it last, in front. Reordering rotates the list, so the other
 * children keep their order.
 */
#include "engine/display/Group.h"

#include <algorithm>

#include "engine/display/NodeVisitor.h"

namespace engine {

void Group::insert(Node& node) {
  if (!node.isRemoved()) adopt(node.parent_->release(node));
}

void Group::insertBehind(Node& node, const Node* sibling) {
  insert(node);
  // insert() leaves a removed node where it was, and then the last child here would be some other
  // node.
  if (node.parent_ != this || sibling == nullptr || sibling->parent_ != this || sibling == &node) return;
  // From the sibling on, [sibling, b, node] becomes [node, sibling, b].
  std::rotate(find(*sibling), children_.end() - 1, children_.end());
}

void Group::removeChildren() {
  while (!isRemoved() && !children_.empty()) children_.back()->remove();
}

void Group::accept(NodeVisitor& visitor) const { visitor.visit(*this); }

void Group::retire() {
  Node::retire();
  for (const auto& child : children_) child->retire();
}

Node& Group::adopt(std::unique_ptr<Node> node) {
  node->parent_ = this;
  // A removed group has already retired its children, so a latecomer must be retired here.
  if (isRemoved()) node->retire();
  return *children_.emplace_back(std::move(node));
}

std::unique_ptr<Node> Group::release(Node& child) {
  const auto place = find(child);
  std::unique_ptr<Node> owned = std::move(*place);
  children_.erase(place);
  child.parent_ = nullptr;
  return owned;
}

void Group::sendToBack(Node& child) {
  const auto place = find(child);
  std::rotate(children_.begin(), place, place + 1);
}

// From the front, because what comes and goes during play lies there.
Group::Children::iterator Group::find(const Node& child) {
  const auto isChild = [&child](const auto& candidate) { return candidate.get() == &child; };
  // base() lies one past the match, hence the step back. `child` must be in this group, or the
  // result falls before begin().
  return std::find_if(children_.rbegin(), children_.rend(), isChild).base() - 1;
}

}  // namespace engine
