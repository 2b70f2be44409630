/*
 * Builds each shape from its Def and leads a visitor to the overload for its kind.
 */
#include "engine/display/Shapes.h"

#include "engine/display/NodeVisitor.h"

namespace engine {

Rect::Rect(Display& display, const Def& def)
    : Shape(display, def.fill), size_(def.box.size()), stroke_(def.stroke), cornerRadius_(def.cornerRadius) {
  setPosition(def.box.centre());
  setAlpha(def.alpha);
}

void Rect::accept(NodeVisitor& visitor) const { visitor.visit(*this); }

Circle::Circle(Display& display, const Def& def)
    : Shape(display, def.fill), radius_(def.radius), stroke_(def.stroke) {
  setPosition(def.at);
  setAlpha(def.alpha);
}

void Circle::accept(NodeVisitor& visitor) const { visitor.visit(*this); }

Line::Line(Display& display, const Def& def)
    : Node(display), reach_((def.to - def.from) / 2), stroke_(def.stroke) {
  // The position is the midpoint: a line from (10, 20) to (50, 20) has a reach of (20, 0) and sits
  // at (30, 20).
  setPosition(def.from + reach_);
}

void Line::accept(NodeVisitor& visitor) const { visitor.visit(*this); }

}  // namespace engine
