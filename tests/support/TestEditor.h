// A game that stands in an editor slot without a built-in stage, with the ball picker unlocked.
#pragma once

#include "game/mechanics/BallKind.h"
#include "support/TestGame.h"

namespace test {

class TestEditor : public TestGame {
 public:
  static constexpr int slotNumber = 20;
  static constexpr std::string_view stageFile = "Edit20.json";
  // Places on the screen, under the camera that the slot opens with.
  static constexpr Vec2 pitcher{100, 275};
  static constexpr Vec2 emptySky{440, 250};
  static constexpr Vec2 purpleBlock{352, 217};  // myObject1
  static constexpr Vec2 tealBlock{392, 217};    // myObject2

  explicit TestEditor(const harness::Options& options = {});

  Node& catcher() const { return *bodies("catcher").at(0); }
  Node& batter() const { return *bodies("batter").at(0); }
  Group& world() const { return *catcher().parent(); }
  static Vec2 onScreen(const Node& node) { return node.boundsInView().centre(); }
  bool physicsRuns() const { return scope().physics.isRunning(); }
  // Drags the empty sky, and answers whether the camera followed.
  bool cameraPans();

  // The corner holds the pause button, Resume or the clear overlay's resume.
  void pressCorner();
  // Presses the selected object's toolbar at that x.
  void tool(float x, int times = 1);
  bool seesToolbar() const { return sees("rg.png") || sees("stop.png"); }
  void pick(game::BallKind kind);
  void throwBall(Vec2 pull = {-40, 20});

  Json storedStage() const { return Json::parse(readDocument(stageFile).value()); }
  // These two pause, press their button and resume.
  Json save();
  void load(const Json& record);

  // Pins the catcher in front of the pitcher and hits him. Stops in the overlay's first frame.
  void clearStage();

 private:
  void pressInPausePanel(std::string_view id);
};

}  // namespace test
