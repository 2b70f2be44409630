// A game in the play scene, with the moves that its tests make over and over.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/display/Image.h"
#include "engine/physics/Body.h"
#include "game/mechanics/BallKind.h"
#include "support/TestGame.h"

namespace test {

using game::BallKind;
using game::Outcome;
using game::SettingsRecord;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Inside the pitcher's circle, and over the empty world.
inline constexpr Vec2 onPitcher{150, 230};
inline constexpr Vec2 onSky{380, 130};

MATCHER_P(IsNear, point, "") { return length(arg - point) < 0.05f; }

class Player : public TestGame {
 public:
  using TestGame::TestGame;
  using Change = std::function<void(SettingsRecord&)>;

  // Enters a stage with 50 projectiles and the picker, unless `change` says otherwise, and waits
  // until the HUD stands.
  void play(int stageNumber, const Change& change = {}) {
    changeSettings([&](SettingsRecord& settings) {
      settings.difficulty = "NORMAL";
      settings.backPackUnlock = true;
      if (change) change(settings);
    });
    stage(stageNumber);
    wait(1500ms);
    takeCalls();
  }

  int ballsLeft() const { return status()->ballsLeft; }
  game::Score score() const { return *status()->runningScore; }
  bool physicsRuns() const { return scope().physics.isRunning(); }
  std::vector<Node*> balls() const { return bodies("ball"); }
  Node& lastBall() const { return *balls().at(balls().size() - 1); }
  // The blast circles are the world's first bodies.
  Group& world() const { return *scope().physics.bodies().front()->node().parent(); }

  // A throw in no time, and one that waits for the hammer to come back.
  void flick(Vec2 pull = {-30, 0}) {
    down(onPitcher);
    move(onPitcher + pull);
    up(onPitcher + pull);
  }
  void throwSlowly(Vec2 pull = {-30, 0}) { drag(onPitcher, onPitcher + pull, 31); }

  void pick(BallKind kind) {
    press("backPackBtn");
    press(std::to_string(static_cast<int>(kind)));
  }

  // Throws, and spares the test the aiming: the next step finds the projectile at `point`.
  void throwOnto(Vec2 point) {
    throwSlowly({0, 0});
    lastBall().setPosition(point);
  }
  // Stops in the frame of the touch, before the result shows.
  void touchMitt() {
    throwSlowly({0, 0});
    lastBall().setPosition(bodies("mitt").front()->position());
    frames(1);
  }
  void clear() {
    touchMitt();
    wait(600ms);
  }

  Node& catcher() const {
    for (const Body* body : scope().physics.bodies()) {
      const auto* picture = dynamic_cast<const Image*>(&body->node());
      if (picture && picture->file() == "catcher.png") return body->node();
    }
    throw std::runtime_error("the stage has no catcher");
  }
  void moveCatcherBy(Vec2 offset) const {
    const Vec2 from = catcher().position();
    for (const Body* body : scope().physics.bodies()) {
      if (length(body->node().position() - from) < 20) body->node().moveBy(offset);
    }
  }

  void pause() {
    press("PauseButton");
    wait(50ms);
  }
  void resume() {
    press("ResusmeButton");
    wait(50ms);
  }
  void playOn() { press("resume.png"); }

  // The banner calls since the last time, as "mediation show 80 263".
  std::vector<std::string> takeBannerCalls() {
    std::vector<std::string> lines;
    for (const Json& call : takeCalls("ads")) {
      lines.push_back(call["to"].get<std::string>() + " " + call["action"].get<std::string>());
      if (!call.contains("x")) continue;
      lines.back() += " " + std::to_string(call["x"].get<int>()) + " " + std::to_string(call["y"].get<int>());
    }
    return lines;
  }
};

}  // namespace test
