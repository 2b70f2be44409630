/*
 * Walks the display tree and collects a Sight for whatever paints something, the scene layer
 * before the overlay. Hidden children are skipped with all they contain, and alpha is multiplied
 * on the way down. A Sight points at its node without owning it, so the list must not be used
 * after the nodes are gone.
 */
#include "harness/Sights.h"

#include "engine/display/Image.h"
#include "engine/display/NodeVisitor.h"
#include "engine/display/Text.h"

namespace harness {
namespace {

using namespace engine;

class Onlooker : public NodeVisitor {
 public:
  void visit(const Group& group) override {
    const float outer = alpha_;
    for (const auto& child : group.children()) {
      // Starts from outer for each child, so siblings do not dim one another: 0.5 outside and 0.4
      // here give 0.2.
      alpha_ = outer * child->alpha();
      if (child->shows()) child->accept(*this);
    }
    alpha_ = outer;
  }
  void visit(const Rect& rect) override { see(rect, rect.fill(), rect.stroke()); }
  void visit(const Circle& circle) override { see(circle, circle.fill(), circle.stroke()); }
  void visit(const Line& line) override { see(line, line.stroke().color); }
  // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
  void visit(const Image& image) override {
    if (Sight* sight = see(image, image.fill()))
      sight->image = image.file().substr(image.file().rfind('/') + 1);
  }
  void visit(const Text& text) override {
    if (Sight* sight = see(text, text.fill())) sight->text = text.text();
  }

  std::vector<Sight> sights;

 private:
  // Gives null when neither fill nor stroke would show. The pointer is good only until the next
  // sight is added, since the vector may move.
  Sight* see(const Node& node, const Paint& fill, const Stroke& stroke = {}) {
    if (fill.isTransparent() && (stroke.width <= 0 || stroke.color.a <= 0)) return nullptr;
    return &sights.emplace_back(
        Sight{.node = &node, .box = node.boundsInView(), .alpha = alpha_, .fill = fill});
  }

  float alpha_ = 1;
};

}  // namespace

std::vector<Sight> sightsOf(const Display& display) {
  Onlooker onlooker;
  onlooker.visit(display.sceneLayer());
  onlooker.visit(display.overlay());
  return std::move(onlooker.sights);
}

}  // namespace harness
