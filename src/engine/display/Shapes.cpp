#include "engine/display/Shapes.h"

#include "engine/display/NodeVisitor.h"

namespace engine {

Rect::Rect(Display& display, const Spec& spec)
    : Shape(display, spec.fill),
      size_(spec.box.size()),
      stroke_(spec.stroke),
      cornerRadius_(spec.cornerRadius) {
  setPosition(spec.box.centre());
  setAlpha(spec.alpha);
}

void Rect::accept(NodeVisitor& visitor) const { visitor.visit(*this); }

Circle::Circle(Display& display, const Spec& spec)
    : Shape(display, spec.fill), radius_(spec.radius), stroke_(spec.stroke) {
  setPosition(spec.at);
  setAlpha(spec.alpha);
}

void Circle::accept(NodeVisitor& visitor) const { visitor.visit(*this); }

Line::Line(Display& display, const Spec& spec)
    : Node(display), reach_((spec.to - spec.from) / 2), stroke_(spec.stroke) {
  setPosition(spec.from + reach_);
}

void Line::accept(NodeVisitor& visitor) const { visitor.visit(*this); }

}  // namespace engine
