// The words in which a stage is laid out. Each call puts its object into the world, in front of
// those before it. Places are centres in world pixels, unless a name says otherwise.
//
// A Stage lasts only while its builder runs, so a rule that acts later captures the host instead.
#pragma once

#include <string_view>
#include <vector>

#include "engine/display/Image.h"
#include "game/mechanics/BodyName.h"
#include "game/stages/StageHost.h"
#include "game/stages/materials.h"

namespace game {

struct Sky {
  Color from{};
  Color to{};
  Gradient::Direction direction = Gradient::Direction::down;
  Color backdrop = transparent;  // a veil over all the scenery
  bool darkClouds = false;
  Color plain = white;                   // all that simple mode shows
  bool colouredWithoutSettings = false;  // else a missing record counts as simple mode
};

// Three kinds of rectangle, which differ in what goes without saying.
struct Ground {
  Material material = groundBody;
  Color fill = black;
  Stroke stroke = noStroke;
  std::string_view myName{};
  float rotation = 0;
  float cornerRadius = 0;
};

// A projectile that touches it costs points.
struct Wood {
  Material material = woodBody;
  Color fill = black;
  Stroke stroke = blackStroke;
  BodyType type = BodyType::dynamic;
  bool bullet = false;
};

struct Block {
  Material material = defaultMaterial;
  Paint fill = black;
  Stroke stroke = noStroke;
  std::string_view myName{};
  bool sensor = false;
};

struct Triangle {
  std::string_view file = "triangle.png";
  Polygon polygon{{0, -35}, {37, 30}, {-37, 30}};
  Material material{.density = 0.9f, .bounce = 0.3f, .friction = 0.5f};
  BodyType type = BodyType::fixed;
  Color fill = black;
  Vec2 scale{1, 1};  // of the picture alone
  float rotation = 0;
};

// From `first` to `last`, both included.
std::vector<float> series(int first, int last, int step);

class Stage : public StageHost::Ready {
 public:
  explicit Stage(StageHost& stageHost);

  void sky(const Sky& sky);
  // Among the far mountains; simple mode has neither.
  void logo(Vec2 at);

  Rect& ground(Vec2 at, Vec2 size, const Ground& ground = {});
  Rect& wood(Vec2 at, Vec2 size, const Wood& wood = {});
  Rect& block(Vec2 at, Vec2 size, const Block& block);
  // Darkens what lies behind it, and has no body.
  void shade(Vec2 at, Vec2 size);
  void triangle(Vec2 at, const Triangle& triangle);
  Circle& disc(Vec2 at, float radius, const BodyDef& body);
  Image& picture(const Image::Def& picture, const BodyDef& body, std::string_view myName = {});

  // The recurring objects. Those with rules or joints are made under factories/.
  void makeCatcher(float x, float y, float rotation = 0);
  void makeCatcherR(float x, float y, float rotation = 0);  // his mitt to the right
  void makeCoin(float x, float y);
  void makeStar(float x, float y, Vec2 size);
  void makeDramkan1(float x, float y, Vec2 size);
  void makeDramkan2(float x, float y, Vec2 size);  // with a wider blast
  void makeBatter(float x, float y, float xScale, float rotation);
  void makeSkeetBatter(float x, float y, float xScale, float rotation);
  void makeWall(float left, float top, float width, float height);
  void makeUnko(float x, float y, float radius);  // a soft blob
  void makeKOblock(float x, float y, Color fill, const Material& material);

  // Brings the stars, and then the coins, in front of all else.
  void stackLayers();

  StageHost& host;
  PhysicsWorld& physics;
  Ref<Node> currentCatcher;

 private:
  Rect& rectangle(const Rect::Def& look, const BodyDef& body, std::string_view myName);

  Group& starGroup_;
  Group& coinGroup_;
};

}  // namespace game
