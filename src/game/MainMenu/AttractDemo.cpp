/*
 * Builds a small physics scene in the menu's group and keeps it running on timers. The constructor
 * starts the physics, sets up ground, batter, catcher and pitcher, and then starts a repeating
 * timer. Each tick runs `startPitch`, which pauses that timer, schedules the pitcher's poses and
 * the ball, and resumes the timer as the ball leaves. The ball's name links it to the batter, who
 * swings at bodies of that name.
 */
#include "game/MainMenu/AttractDemo.h"

#include "game/mechanics/Batter.h"
#include "game/mechanics/BodyName.h"
#include "game/mechanics/Uniform.h"
#include "game/mechanics/pinMitt.h"
#include "game/shell/shapes/ShapeData.h"

namespace game {
namespace {

// Positions in the group are in its own units and shrink on screen: the batter's x of 700 is drawn
// 420 from the group's origin.
constexpr float demoScale = 0.6f;
constexpr Vec2 gravity{0, 6};

constexpr Gradient stepColour{.from = grey(50), .to = grey(80)};
constexpr BodyDef stepBody{.type = BodyType::fixed, .material = {.density = 30, .bounce = 0, .friction = 1}};
constexpr auto stepPlates = std::to_array<Box>({
    {740, 430, 25, 10},
    {680, 430, 60, 10},
    {690, 440, 83, 10},
    {700, 450, 100, 10},
    {710, 460, 210, 10},
    {720, 470, 210, 12},
    {730, 480, 210, 10},
});
// Given lying down, 400 long and 16 thick; `addGround` turns it by 90 degrees, so it stands 400
// tall.
constexpr Box lyingWall{-167, 390, 400, 16};

// The mound's picture is stretched; its body is not.
constexpr Image::Def mound{
    .file = "triangle.png", .at = {30, 200}, .tint = grey(50), .rotation = -180, .scale = {1.97f, 0.97f}};
constexpr BodyDef moundBody{.type = BodyType::fixed,
                            .material = {.density = 0.9f, .bounce = 0.3f, .friction = 0.5f},
                            .polygon = {{20, -35}, {37, 10}, {-57, 30}}};

constexpr Material playerMaterial{.density = 15, .bounce = 0.9f, .friction = 0};
constexpr std::array batterSwingsAt{BodyName::ball};
constexpr Vec2 catcherAt{775, 250};

constexpr auto pitcherFrames =
    std::to_array<std::string_view>({"Pitcher1.png", "Pitcher2.png", "Pitcher3.png"});

// `after` counts from the start of the pitch, not from the pose before, and `frame` counts from 1.
struct Pose {
  Duration after{};
  int frame = 1;
};

constexpr Duration restBetweenPitches = 2000ms;
// Shared by the third picture and the ball's timer, so the arm and the ball stay together. With
// the rest of 2000 ms after it, pitches start 3200 ms apart.
constexpr Duration release = 1200ms;
constexpr auto pitchPoses = std::to_array<Pose>({
    {.after = 200ms, .frame = 2},
    {.after = release, .frame = 3},
    {.after = 1500ms, .frame = 1},
});

constexpr Vec2 hand{0, -10};
constexpr BodyDef ballBody{
    .material = {.density = 3, .bounce = 0.05f, .friction = 0.5f}, .radius = 3, .bullet = true};
constexpr float ballSpin = 100;
constexpr float sidewaysForce = 200;
// Two view heights, divided by the scale to turn them into the group's units: a view 300 high
// would give 1000.
constexpr float farBelowTheView = 2 * contentSize.y / demoScale;

}  // namespace

AttractDemo::AttractDemo(Scope& scope, Group& demoGroup, const SettingsRecord& settings)
    : scope_(scope), demoGroup_(demoGroup) {
  scope.physics.start(gravity, Sleep::allowed);
  addGround();
  addBatter();
  addCatcher(settings);
  addPitcher();
  demoGroup.setScale(demoScale);
  thrownTimer_ = scope.timers.every(restBetweenPitches, [this] { startPitch(); });
}

void AttractDemo::addGround() {
  for (const Box& plate : stepPlates)
    scope_.physics.addBody(demoGroup_.add<Rect>({.box = plate, .fill = stepColour}), stepBody);

  Rect& wall = demoGroup_.add<Rect>({.box = lyingWall, .fill = stepColour});
  wall.setRotation(90);
  scope_.physics.addBody(wall, stepBody);
  scope_.physics.addBody(demoGroup_.add<Image>(mound), moundBody);
}

void AttractDemo::addBatter() {
  demoBatter_ = demoGroup_.add<FrameAnimation>({.frames = batterFrames, .size = {70, 70}, .at = {700, 413}});
  scope_.physics.addBody(*demoBatter_, {.type = BodyType::fixed, .material = playerMaterial, .radius = 15});
  batterSwing(scope_, *demoBatter_, {.swingsAt = batterSwingsAt});
}

// He starts in mid-air and drops onto the steps.
void AttractDemo::addCatcher(const SettingsRecord& settings) {
  catcher_ = addCatcherPicture(demoGroup_, catcherAt, settings);
  auto& mitt = demoGroup_.add<Image>({.file = "shield.png", .size = {20, 30}, .at = {763, 244}});
  mitt.myName = BodyName::mitt;

  const ShapeData shapes = catcher::physicsData();
  scope_.physics.addBody(mitt, shapes.get("mittL"));
  scope_.physics.addBody(*catcher_, shapes.get("catcherL"));
  // Comes after both `addBody` calls, since the pin joins two bodies that must exist by then.
  pinMitt(scope_.physics, mitt, *catcher_, catcherAt);
}

void AttractDemo::addPitcher() {
  demoPitcher_ =
      demoGroup_.add<FrameAnimation>({.frames = pitcherFrames, .size = {51.72f, 56.03f}, .at = {60, 148}});
  scope_.physics.addBody(*demoPitcher_, {.type = BodyType::fixed,
                                         .material = playerMaterial,
                                         .polygon = {{-5, -10}, {10, 5}, {10, 10}, {-5, 10}}});
}

// The rest before the next pitch counts from the moment the ball leaves.
void AttractDemo::startPitch() {
  // Without the pause the timer would keep its own beat and start a pitch every 2000 ms instead.
  thrownTimer_.pause();
  for (const Pose& pose : pitchPoses)
    scope_.timers.after(pose.after, [this, frame = pose.frame] { demoPitcher_->stopAtFrame(frame); });
  scope_.timers.after(release, [this] {
    throwBall();
    thrownTimer_.resume();
  });
}

void AttractDemo::throwBall() {
  scope_.sounds.play("throw.wav");
  auto& demoBall =
      demoGroup_.add<Image>({.file = "Ball.png", .size = {15, 20}, .at = demoPitcher_->position() + hand});
  // The batter swings at the names in `batterSwingsAt`, so he would let a ball without this one go
  // by.
  demoBall.myName = BodyName::ball;

  Body& body = scope_.physics.addBody(demoBall, ballBody);
  // Positive y is downwards, so the throw points down a little, by 70 to 80 against 200 sideways,
  // and the height at which it arrives varies.
  const auto ballForce = static_cast<float>(scope_.random.between(70, 80));
  body.setAngularVelocity(ballSpin);
  body.applyForce({sidewaysForce, ballForce});

  // Or a title menu that is left open would gather falling balls without end.
  scope_.onFrame(demoBall, [&demoBall] {
    if (demoBall.y() > farBelowTheView) demoBall.remove();
  });
}

}  // namespace game
