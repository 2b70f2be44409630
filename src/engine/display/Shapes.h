// Rectangles, circles and lines.
#pragma once

#include "engine/core/Color.h"
#include "engine/display/Node.h"

namespace engine {

// An outline, centred on the shape's edge. It counts neither for touches nor for a body.
struct Stroke {
  Color color = black;
  float width = 0;
};

// A node with a fill. A transparent fill still takes touches.
class Shape : public Node {
 public:
  Shape(Display& display, const Paint& fill) : Node(display), fill_(fill) {}

  const Paint& fill() const { return fill_; }
  void setFill(const Paint& fill) { fill_ = fill; }

 private:
  Paint fill_;
};

class Rect : public Shape {
 public:
  struct Def {
    Box box{};  // the rect's position is this box's centre
    Paint fill = white;
    Stroke stroke{};
    float cornerRadius = 0;
    float alpha = 1;
  };
  Rect(Display& display, const Def& def);

  Vec2 size() const override { return size_; }
  void setSize(Vec2 size) { size_ = size; }
  const Stroke& stroke() const { return stroke_; }
  float cornerRadius() const { return cornerRadius_; }
  void accept(NodeVisitor& visitor) const override;

 private:
  Vec2 size_;
  Stroke stroke_;
  float cornerRadius_;
};

class Circle : public Shape {
 public:
  struct Def {
    Vec2 at{};
    float radius = 0;
    Paint fill = white;
    Stroke stroke{};
    float alpha = 1;
  };
  Circle(Display& display, const Def& def);

  float radius() const { return radius_; }
  const Stroke& stroke() const { return stroke_; }
  Vec2 size() const override { return {2 * radius_, 2 * radius_}; }
  bool contains(Vec2 ownPoint) const override { return length(ownPoint) <= radius_; }
  void accept(NodeVisitor& visitor) const override;

 private:
  float radius_;
  Stroke stroke_;
};

// Its position is its midpoint: it runs from `-reach()` to `reach()`.
class Line : public Node {
 public:
  struct Def {
    Vec2 from{};
    Vec2 to{};
    Stroke stroke{.color = white, .width = 1};
  };
  Line(Display& display, const Def& def);

  Vec2 reach() const { return reach_; }
  const Stroke& stroke() const { return stroke_; }
  Vec2 size() const override { return {2 * std::abs(reach_.x), 2 * std::abs(reach_.y)}; }
  void accept(NodeVisitor& visitor) const override;

 private:
  Vec2 reach_;
  Stroke stroke_;
};

}  // namespace engine
