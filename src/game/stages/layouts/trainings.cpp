#include "game/mechanics/TextGradients.h"
#include "game/shell/shapes/ShapeData.h"
#include "game/stages/Bonus.h"
#include "game/stages/contraptions/structures.h"
#include "game/stages/layouts/layouts.h"

namespace game {
namespace {

constexpr BonusText outerText{.font = Font::helvetica, .size = 30, .at = screenCentre};
constexpr BonusText innerText{.font = Font::helvetica, .size = 50, .at = screenCentre - Vec2{0, 50}};

constexpr Bonus outerBonus{.points = 100,
                           .sound = "coin.wav",
                           .colours = {.from = {210, 110, 30}, .to = {250, 210, 0}},
                           .text = outerText};
constexpr Bonus innerBonus(std::string_view sound) {
  return {.points = 500, .sound = sound, .colours = greenGradient, .text = innerText};
}

// The two ends of an endless tween of y: first to `top`, then to `bottom`, and so on.
struct Travel {
  float top = 0;
  float bottom = 0;
};

void riseAndSink(Stage& stage, Node& node, Travel travel) {
  constexpr Duration legTime = 5500ms;
  stage.scope.tweens.loop(
      node, {{.to = {.y = travel.top}, .time = legTime}, {.to = {.y = travel.bottom}, .time = legTime}});
}

// Its body reaches further down than its picture, so nothing slips under it.
Node& pole(Stage& stage, Vec2 at, BodyType type) {
  return stage.picture(
      {.file = "bamboo.png", .size = {10, 200}, .at = at},
      {.type = type, .material = frictionless, .polygon = {{-5, -100}, {5, -100}, {5, 200}, {-5, 200}}});
}

void spinOnHit(Stage& stage, Node& target, const Bonus& bonus) {
  scoreOnHit(stage.host, target, bonus, [&tweens = stage.scope.tweens, &target] {
    tweens.to(target, {.rotation = target.rotation() + 360}, 500ms);
  });
}

struct Robot {
  Vec2 pole{};
  Travel poleTravel{};
  Vec2 lid{};
  Travel lidTravel{};
  Vec2 at{};
  Vec2 glove{};
  float xScale = 1;  // -1 to face right
  std::string_view catcherShape{};
  std::string_view mittShape{};
};

// His glove is not named "mitt", so hitting it scores without clearing the stage.
void robotOnPole(Stage& stage, const Robot& robot) {
  Node& bamboo = pole(stage, robot.pole, BodyType::kinematic);
  riseAndSink(stage, bamboo, robot.poleTravel);
  Node& lid = stage.picture({.file = "bamboo.png", .size = {10, 50}, .at = robot.lid, .rotation = 90},
                            {.type = BodyType::kinematic, .material = frictionless});
  riseAndSink(stage, lid, robot.lidTravel);

  const ShapeData catcherShapeData = catcher::physicsData();
  Node& catcher = stage.worldGroup.add<Image>({.file = "ROBOcatcher.png",
                                               .size = {40, 40},
                                               .at = robot.at,
                                               .tint = {155, 115, 110},
                                               .scale = {robot.xScale, 1}});
  stage.physics.addBody(catcher, catcherShapeData.get(robot.catcherShape));
  Node& glove = stage.worldGroup.add<Circle>({.at = robot.glove, .radius = 0.0001f});
  stage.physics.addBody(glove, catcherShapeData.get(robot.mittShape));
  for (const float y : {-5, 1}) stage.physics.addPivot(glove, catcher, robot.at + Vec2{0, y});
  for (const float x : {-2, 2}) stage.physics.addPivot(bamboo, catcher, robot.at + Vec2{x, -11});
  stage.currentCatcher = catcher;

  const auto flinchOnHit = [&](Node& part, const Bonus& bonus) {
    scoreOnHit(stage.host, part, bonus,
               [&tweens = stage.scope.tweens, &catcher, &part, turn = -60 * robot.xScale] {
                 tweens.to(catcher, {.rotation = part.rotation() + turn}, 100ms);
               });
  };
  flinchOnHit(catcher, outerBonus);
  flinchOnHit(glove, innerBonus("strike.wav"));
}

}  // namespace

// A target board rides up and down on a pole.
void training01(Stage& stage) {
  stage.host.hideAds();
  stage.sky(daySky);
  Node& bamboo = pole(stage, {420, 348}, BodyType::fixed);
  Node& board =
      stage.picture({.file = "target.png", .size = {70, 70}, .at = {420, 248}},
                    {.type = BodyType::fixed, .material = frictionless, .polygon = Polygon::box({10, 42})},
                    BodyName::targetShape);
  spinOnHit(stage, board, outerBonus);
  Circle& bullsEye = stage.disc(
      {420, 250}, 10, {.type = BodyType::fixed, .material = frictionless, .radius = 10, .sensor = true});
  bullsEye.setFill({255, 0, 0, 5});
  spinOnHit(stage, bullsEye, innerBonus("star.wav"));
  stage.ground({150, 763}, {2000, 1000});
  // Every stage has a catcher. This one is out of sight and can never fall.
  stage.currentCatcher =
      stage.scope.view.add<Image>({.file = "catcher.png", .size = {40, 40}, .at = {-1e10f, -1e13f}});
  // Board and circle move together, and the pole's top follows them within 10.
  riseAndSink(stage, bullsEye, {.top = 73, .bottom = 193});
  riseAndSink(stage, bamboo, {.top = 183, .bottom = 293});
  riseAndSink(stage, board, {.top = 73, .bottom = 193});
}

// A robot catcher rises out of a gap in the floor, and sinks again.
void training02(Stage& stage) {
  stage.host.hideAds();
  stage.sky(daySky);
  robotOnPole(stage, {.pole = {420, 348},
                      .poleTravel = {.top = 183, .bottom = 293},
                      .lid = {400, 250},
                      .lidTravel = {.top = 88, .bottom = 200},
                      .at = {380, 290},
                      .glove = {380, 290},
                      .catcherShape = "catcherL",
                      .mittShape = "mittL"});
  stage.ground({-250, 763}, {1200, 1000});
  stage.ground({510, 763}, {200, 1000});
}

// The robot is behind the pitcher's back, so the batter has to return the throw.
void training03(Stage& stage) {
  stage.host.hideAds();
  stage.sky(daySky);
  stage.host.placePitcher({.x = 130});
  robotOnPole(stage, {.pole = {10, 298},
                      .poleTravel = {.top = 133, .bottom = 243},
                      .lid = {30, 200},
                      .lidTravel = {.top = 38, .bottom = 150},
                      .at = {50, 240},
                      .glove = {65, 240},
                      .xScale = -1,
                      .catcherShape = "catcherR",
                      .mittShape = "mittR"});
  stage.ground({0, 730}, {100, 1000});
  stage.ground({170, 763}, {200, 1000});  // under the pitcher
  stage.ground({80, 300}, {20, 200});     // the wall behind him
  stage.ground({100, 190}, {60, 20});     // and its ledge
  stage.ground({450, 663}, {100, 1000});  // under the batter
  stage.makeBatter(420, 120, 0, 0);
}

}  // namespace game
