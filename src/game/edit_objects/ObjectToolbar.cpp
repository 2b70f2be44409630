/*
 * Builds the row's buttons and binds each to an edit of a node. The flip, rotation and body-type
 * tools all go through `add`, which places a button, wraps the action in a sound and answers an
 * empty group for icons. The actions keep references to the sounds, the figure and the object, so
 * these must outlive the buttons.
 */
#include "game/edit_objects/ObjectToolbar.h"

#include "engine/physics/Body.h"
#include "engine/widgets/PushButton.h"

namespace game {
namespace {

constexpr float rowY = 300;
constexpr Vec2 buttonSize{40, 40};
constexpr float flipIconOffset = 7;
constexpr Color litIcon = grey(155);
constexpr Color darkIcon = grey(55);

}  // namespace

Group& ObjectToolbar::add(const Tool& tool, Action action) {
  const Vec2 at{tool.x, rowY};
  auto& button = row_.add<PushButton>(
      {.id = "PauseButton", .file = tool.file, .size = buttonSize, .at = at, .rotation = tool.rotation});
  face(button, tool.facing);
  // Captures the Sounds object itself and not `this`, so a button does not depend on the toolbar
  // object that made it.
  button.onRelease([&sounds = sounds_, action = std::move(action)] {
    sounds.play("resize.wav");
    action();
  });
  Group& icons = row_.addGroup();
  icons.setPosition(at);
  return icons;
}

// The pair is made before its button because the button's action has to redraw it. Only at the end
// does it go into the group on the button's centre, to which the icon offsets are relative.
void ObjectToolbar::addFlip(float x, const FlipIcon& icon, const Node& figure, Action flip) {
  Group& pair = row_.addGroup();
  const auto drawPair = [&pair, icon, &figure] {
    pair.removeChildren();
    for (const Facing facing : {flipped(facingOf(figure)), facingOf(figure)}) {  // the lit one in front
      face(pair.add<Image>({.file = icon.file,
                            .size = {icon.size, icon.size},
                            .at = {facing == Facing::asDrawn ? -flipIconOffset : flipIconOffset, icon.y},
                            .tint = facing == facingOf(figure) ? litIcon : darkIcon}),
           facing);
    }
  };
  drawPair();
  // The flip comes first: `drawPair` reads the figure's facing afresh, and would otherwise light
  // the old one.
  Group& icons = add({.x = x}, [flip = std::move(flip), drawPair] {
    flip();
    drawPair();
  });
  icons.insert(pair);
}

void ObjectToolbar::addRotation(Node& object, float rotateStep) {
  const auto turnBy = [&object](float degrees) {
    return [&object, degrees] { object.setRotation(object.rotation() + degrees); };
  };
  add({.x = 380, .file = "rg.png"}, turnBy(rotateStep));
  add({.x = 420, .file = "rg.png", .facing = Facing::mirrored}, turnBy(-rotateStep));
}

void ObjectToolbar::addBodyType(Node& object) {
  // The body is looked up at each press, and the object must have one by then. Any type other than
  // fixed becomes fixed.
  add({.x = 460, .file = "stop.png"}, [&object] {
    Body& body = *object.body();
    body.setType(body.type() == BodyType::fixed ? BodyType::dynamic : BodyType::fixed);
  });
}

}  // namespace game
