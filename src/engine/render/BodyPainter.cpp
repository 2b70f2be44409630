/*
 * Adds a world's fixtures and joints to a draw list as faint shapes with thin outlines. One
 * painter serves the whole call, bodies first and joints after them, so that joints lie on top.
 * Shapes are placed through the camera of the node's parent, while line widths and joint dots
 * follow only the view's own scale.
 */
#include "engine/render/BodyPainter.h"

#include "engine/display/Group.h"
#include "engine/render/Figure.h"

namespace engine {
namespace {

constexpr Color fixedColor{90, 230, 110};
constexpr Color kinematicColor{110, 140, 255};
constexpr Color dynamicColor{255, 160, 60};
constexpr Color switchedOffColor = grey(150, 110);
constexpr Color jointColor{90, 220, 230};
constexpr float fillAlpha = 0.3f;

// In the view's pixels, however far the camera has zoomed.
constexpr float outlineWidth = 0.75f;
constexpr float anchorRadius = 1.75f;

Color colorOf(const Body& body) {
  // Tested first, so an inactive body is grey whatever its type.
  if (!body.isActive()) return switchedOffColor;
  if (body.type() == BodyType::fixed) return fixedColor;
  return body.type() == BodyType::kinematic ? kinematicColor : dynamicColor;
}

Transform placedAt(Vec2 point) { return {.origin = point}; }

class BodyPainter {
 public:
  BodyPainter(DrawList& list, const Transform& viewToScreen)
      : list_(list), viewToScreen_(viewToScreen), viewScale_(length(viewToScreen.xAxis)) {}

  void paint(const Body& body) const {
    const Node& node = body.node();
    // A node's own scale never touches its body.
    const Transform toScreen = cameraOf(node) * Transform::of(node.position(), node.rotation(), {1, 1});
    for (const Fixture& fixture : body.fixtures()) {
      if (fixture.radius > 0) {
        paintCircle(toScreen, fixture.radius, colorOf(body));
      } else {
        paintPolygon(toScreen, fixture.polygon.corners(), colorOf(body));
      }
    }
  }

  void paint(const JointInfo& joint) const {
    const Transform camera = cameraOf(*joint.first);
    paintLine(camera.apply(joint.anchor), camera.apply(joint.secondAnchor), jointColor);
    const float radius = anchorRadius * viewScale_;
    for (const Vec2 anchor : {joint.anchor, joint.secondAnchor}) {
      Figure(placedAt(camera.apply(anchor)), {2 * radius, 2 * radius}, radius)
          .fill(list_, {.paint = jointColor});
    }
  }

 private:
  // Starts from the node's parent, since a body's position and a joint's anchors are given in the
  // parent's coordinates. The node must therefore have a parent.
  Transform cameraOf(const Node& node) const { return viewToScreen_ * node.parent()->toView(); }

  void paintLine(Vec2 from, Vec2 to, Color color) const {
    // A line reaches equally far to both sides of its origin: (0, 0) to (10, 0) gives origin (5,
    // 0) and reach (5, 0).
    Figure::line(placedAt((from + to) / 2), (to - from) / 2, outlineWidth * viewScale_)
        .fill(list_, {.paint = color});
  }

  void paintCircle(const Transform& toScreen, float radius, Color color) const {
    const Figure disc(toScreen, {2 * radius, 2 * radius}, radius);
    disc.fill(list_, {.paint = color, .alpha = fillAlpha});
    // The stroke multiplies its width by the figure's scale, so that scale is divided out here.
    // With a view scale of 2 and a total scale of 6 the width is 0.25, which comes out as 1.5
    // pixels.
    disc.stroke(list_, {.color = color, .width = outlineWidth * viewScale_ / length(toScreen.xAxis)}, 1);
    paintLine(toScreen.origin, toScreen.apply(Vec2{radius, 0}), color);  // shows it turning
  }

  void paintPolygon(const Transform& toScreen, std::span<const Vec2> corners, Color color) const {
    const auto corner = [&](std::size_t i) {
      // The index wraps round, so that the outline's last line ends at corner 0.
      return Vertex{.at = toScreen.apply(corners[i % corners.size()]),
                    .color = {color.r, color.g, color.b, color.a * fillAlpha}};
    };
    // A fan from corner 0, which needs a convex outline. The last corner is given twice because
    // the list takes quads; five corners make three triangles.
    for (std::size_t i = 2; i < corners.size(); ++i) {
      list_.add({corner(0), corner(i - 1), corner(i), corner(i)}, nullptr, SDL_BLENDMODE_BLEND);
    }
    for (std::size_t i = 0; i < corners.size(); ++i) paintLine(corner(i).at, corner(i + 1).at, color);
  }

  DrawList& list_;
  Transform viewToScreen_;
  float viewScale_;
};

}  // namespace

void paintBodies(DrawList& list, const PhysicsWorld& world, const Transform& viewToScreen) {
  const BodyPainter painter(list, viewToScreen);
  for (const Body* body : world.bodies()) painter.paint(*body);
  for (const JointInfo& joint : world.joints()) painter.paint(joint);
}

}  // namespace engine
