/*
 * Joins the batter's picture, his swing and his round body. The swing is set up once, while the
 * body is set up again whenever a layout is applied.
 */
#include "game/edit_objects/EditorBatter.h"

#include "game/mechanics/Batter.h"
#include "game/mechanics/BodyName.h"

namespace game {
namespace {

constexpr Vec2 pictureSize{45, 45};
// The circle is 30 across, well within the 45 of the picture, so the picture's edges touch things
// before he does.
constexpr float bodyRadius = 15;
constexpr Material material{.density = 15, .bounce = 0.9f, .friction = 0};
constexpr std::array swingsAt{BodyName::ball, BodyName::wood, BodyName::catcher};

}  // namespace

EditorBatter::EditorBatter(Workbench& bench, const FigureLayout& layout)
    : EditorBatter(bench, bench.worldGroup.add<FrameAnimation>({.frames = batterFrames, .size = pictureSize}),
                   layout) {}

EditorBatter::EditorBatter(Workbench& bench, FrameAnimation& picture, const FigureLayout& layout)
    : EditableObject(bench, picture, SelectedBy::press), picture_(picture) {
  batterSwing(bench.scope, picture_, {.swingsAt = swingsAt});
  apply(layout);
}

void EditorBatter::apply(const FigureLayout& layout) {
  pose(picture_, layout);
  bench().scope.physics.addBody(picture_, {.type = layout.type, .material = material, .radius = bodyRadius});
}

void EditorBatter::buildToolbar(ObjectToolbar toolbar) {
  // Turning the picture is enough here: a circle is the same when mirrored, so the body can stay.
  toolbar.addFlip(420, {.file = "batter1.png", .size = 25, .y = 3}, picture_,
                  [this] { face(picture_, flipped(facingOf(picture_))); });
  toolbar.addBodyType(picture_);
}

}  // namespace game
