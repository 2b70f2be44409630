// Walks a layer of the scene graph and adds what shows of it to a draw list.
#pragma once

#include "engine/display/Group.h"
#include "engine/display/NodeVisitor.h"
#include "engine/render/DrawList.h"
#include "engine/render/PictureCache.h"
#include "engine/render/TextCache.h"

namespace engine {

class NodePainter : private NodeVisitor {
 public:
  enum class Subjects { all, notPhysical };

  NodePainter(DrawList& list, PictureCache& pictures, TextCache& texts)
      : list_(list), pictures_(pictures), texts_(texts) {}

  // `notPhysical` leaves out the nodes with a body, unless they take touches.
  void paint(const Group& layer, const Transform& viewToScreen, Subjects subjects = Subjects::all);

 private:
  void paint(const Node& node);
  // Whether anything of this size about the node's origin could reach the screen.
  bool mayShow(Vec2 size, float margin = 0) const;

  void visit(const Group& group) override;
  void visit(const Rect& rect) override;
  void visit(const Circle& circle) override;
  void visit(const Line& line) override;
  void visit(const Image& image) override;
  void visit(const Text& text) override;

  DrawList& list_;
  PictureCache& pictures_;
  TextCache& texts_;
  Subjects subjects_ = Subjects::all;
  // Of the node being visited.
  Transform toScreen_;
  float alpha_ = 1;
};

}  // namespace engine
