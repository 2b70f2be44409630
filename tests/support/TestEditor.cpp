/*
 * Drives the editor by taps and drags, and carries stages in and out through the stored document.
 * Saving and loading go through the pause panel, so both start with play unpaused: the corner tap
 * that opens the panel is repeated to close it.
 */
#include "support/TestEditor.h"

namespace test {

TestEditor::TestEditor(const harness::Options& options) : TestGame(options) {
  // The unlock is stored first because the slot's scene reads the settings on entry.
  changeSettings([](game::SettingsRecord& settings) { settings.backPackUnlock = true; });
  slot(slotNumber);
}

bool TestEditor::cameraPans() {
  const Vec2 before = world().position();
  drag(emptySky, emptySky + Vec2{20, 0}, 1);
  return world().position() != before;
}

void TestEditor::pressCorner() {
  tap({20, 20});
  frames(2);
}

void TestEditor::tool(float x, int times) {
  for (int i = 0; i < times; ++i) tap({x, 300});
}

void TestEditor::pick(game::BallKind kind) {
  press("backpack.png");
  press(std::to_string(static_cast<int>(kind)));
}

void TestEditor::throwBall(Vec2 pull) {
  // The pitcher is drawn from Pitcher1.png or Pitcher3.png. When the first is not in view the
  // second must be, or `find` throws.
  const Vec2 from = find("Pitcher" + std::string(sees("Pitcher1.png") ? "1" : "3") + ".png").box.centre();
  drag(from, from + pull, 1);
}

Json TestEditor::save() {
  pressInPausePanel("SaveButton");
  return storedStage();
}

void TestEditor::load(const Json& record) {
  writeDocument(stageFile, record.dump());
  pressInPausePanel("LoadButton");
}

void TestEditor::clearStage() {
  load({{"catcherX", 200}, {"catcherY", 230}, {"catcherB", "static"}});
  throwBall({-60, 5});
  for (int frame = 0; frame < 60 && !sees("Nice Pitching!!"); ++frame) frames(1);
  if (!sees("Nice Pitching!!")) throw std::runtime_error("the throw missed");
}

void TestEditor::pressInPausePanel(std::string_view id) {
  pressCorner();
  press(id);
  pressCorner();
}

}  // namespace test
