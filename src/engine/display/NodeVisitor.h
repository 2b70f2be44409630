// The kinds of node, for those who walk the graph: the renderer and the tools.
#pragma once

namespace engine {

class Circle;
class Group;
class Image;
class Line;
class Rect;
class Text;

class NodeVisitor {
 public:
  virtual ~NodeVisitor() = default;

  virtual void visit(const Group& group) = 0;
  virtual void visit(const Rect& rect) = 0;
  virtual void visit(const Circle& circle) = 0;
  virtual void visit(const Line& line) = 0;
  virtual void visit(const Image& image) = 0;
  virtual void visit(const Text& text) = 0;
};

}  // namespace engine
