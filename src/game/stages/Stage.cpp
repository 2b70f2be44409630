/*
 * Puts the parts of a stage into the scene's groups. Rectangles with a body pass through
 * rectangle() and pictures with one through picture(); both add the object to the world group,
 * name it and then give it its body. The sky and the logo go to parallax layers instead and depend
 * on simple mode. Stars and coins have groups of their own, so that stackLayers() can raise them
 * whatever the order of the layout.
 */
#include "game/stages/Stage.h"

namespace game {
namespace {

constexpr Box skyBox{.left = -720, .top = -250, .width = 3000, .height = 700};
constexpr Color darkCloudTint = grey(110, 80);
constexpr Color shadeFill = grey(0, 200);
constexpr Vec2 logoSize{500, 100};

// Without a record a stage counts as simple mode, unless it is coloured without settings.
bool simpleMode(const SettingsRecord& settings, bool colouredWithoutSettings) {
  return settings.simpleModeFlag.value_or(!colouredWithoutSettings);
}

}  // namespace

// series(0, 50, 20) gives 0, 20 and 40: `last` appears only when a step lands on it. The step must
// be positive, or the loop would not end properly; a `first` beyond `last` gives an empty list.
std::vector<float> series(int first, int last, int step) {
  std::vector<float> values;
  for (int value = first; value <= last; value += step) values.push_back(static_cast<float>(value));
  return values;
}

// The base is initialised before the members, so `scope` and `worldGroup` can already be used to
// set them up.
Stage::Stage(StageHost& stageHost)
    : Ready(stageHost.ready()),
      host(stageHost),
      physics(scope.physics),
      starGroup_(worldGroup.addGroup()),
      coinGroup_(worldGroup.addGroup()) {}

void Stage::sky(const Sky& sky) {
  auto& skyRect = parallaxLayer4.add<Rect>({.box = skyBox, .fill = sky.plain});
  // Simple mode keeps the plain fill and leaves the backdrop and clouds untinted.
  if (simpleMode(settings, sky.colouredWithoutSettings)) return;
  skyRect.setFill(Gradient{.from = sky.from, .to = sky.to, .direction = sky.direction});
  host.tintBackdrop(sky.backdrop);
  if (sky.darkClouds) host.tintClouds(darkCloudTint);
}

// As the mountains that it stands among, only where the record asks for normal mode.
void Stage::logo(Vec2 at) {
  if (simpleMode(settings, /*colouredWithoutSettings=*/false)) return;
  parallaxLayer3.add<Image>({.file = "logo.png", .size = logoSize, .at = at});
}

Rect& Stage::ground(Vec2 at, Vec2 size, const Ground& ground) {
  Rect& rect = rectangle({.box = Box::around(at, size),
                          .fill = ground.fill,
                          .stroke = ground.stroke,
                          .cornerRadius = ground.cornerRadius},
                         {.type = BodyType::fixed, .material = ground.material}, ground.myName);
  rect.setRotation(ground.rotation);
  return rect;
}

// Takes the top left corner, where ground() takes the centre: makeWall(0, 100, 40, 200) puts the
// centre at {20, 200}. It also sets the name, which ground() leaves empty by default.
void Stage::makeWall(float left, float top, float width, float height) {
  ground(Box{left, top, width, height}.centre(), {width, height}, {.myName = BodyName::ground});
}

Rect& Stage::wood(Vec2 at, Vec2 size, const Wood& wood) {
  return rectangle({.box = Box::around(at, size), .fill = wood.fill, .stroke = wood.stroke},
                   {.type = wood.type, .material = wood.material, .bullet = wood.bullet}, BodyName::wood);
}

// The body's type is left to BodyDef's default, whereas ground() fixes it and wood() lets the
// caller choose.
Rect& Stage::block(Vec2 at, Vec2 size, const Block& block) {
  return rectangle({.box = Box::around(at, size), .fill = block.fill, .stroke = block.stroke},
                   {.material = block.material, .sensor = block.sensor}, block.myName);
}

void Stage::shade(Vec2 at, Vec2 size) {
  worldGroup.add<Rect>({.box = Box::around(at, size), .fill = shadeFill});
}

// The polygon goes to the physics as given, while `scale` goes to the picture, so a caller who
// stretches one must adapt the other for them to match.
void Stage::triangle(Vec2 at, const Triangle& triangle) {
  picture({.file = triangle.file,
           .at = at,
           .tint = triangle.fill,
           .rotation = triangle.rotation,
           .scale = triangle.scale},
          {.type = triangle.type, .material = triangle.material, .polygon = triangle.polygon});
}

// `radius` sets the drawn circle alone. The body's comes from `body`, so the caller passes the
// same value in both, as pendulumArm() does with pinBody. The disc gets no name.
Circle& Stage::disc(Vec2 at, float radius, const BodyDef& body) {
  auto& circle = worldGroup.add<Circle>({.at = at, .radius = radius, .fill = black});
  physics.addBody(circle, body);
  return circle;
}

Image& Stage::picture(const Image::Def& picture, const BodyDef& body, std::string_view myName) {
  auto& image = worldGroup.add<Image>(picture);
  image.myName = myName;
  physics.addBody(image, body);
  return image;
}

Rect& Stage::rectangle(const Rect::Def& look, const BodyDef& body, std::string_view myName) {
  auto& rect = worldGroup.add<Rect>(look);
  rect.myName = myName;
  physics.addBody(rect, body);
  return rect;
}

// The coins are raised last and so end in front of the stars. Objects added to the world after
// this call would stand in front of both.
void Stage::stackLayers() {
  starGroup_.toFront();
  coinGroup_.toFront();
}

}  // namespace game
