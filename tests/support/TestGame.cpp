/*
 * Turns the drawn display into what a player could see, by dropping the sights outside the view
 * and then those without the wanted label. The lists keep the drawing order, back to front, which
 * is why the last match is the frontmost. Settings and documents are read and written in storage,
 * not in the running scene.
 */
#include "support/TestGame.h"

namespace test {
namespace {

std::vector<Sight> sightsInView(const Display& display) {
  const Box view = Box::around(game::screenCentre, game::contentSize);
  std::vector<Sight> sights = harness::sightsOf(display);
  std::erase_if(sights, [&](const Sight& sight) { return !sight.box.overlaps(view); });
  return sights;
}

}  // namespace

std::vector<Sight> TestGame::seen(std::string_view label) const {
  std::vector<Sight> sights = sightsInView(engine().display());
  std::erase_if(sights, [&](const Sight& sight) {
    return sight.text != label && sight.image != label && sight.node->id != label;
  });
  return sights;
}

Sight TestGame::find(std::string_view label) const {
  const std::vector<Sight> sights = seen(label);
  if (sights.empty()) throw std::runtime_error("the player cannot see " + std::string(label));
  return sights.back();
}

std::ptrdiff_t TestGame::placeWhere(const std::function<bool(const Sight&)>& is) const {
  const std::vector<Sight> sights = harness::sightsOf(engine().display());
  const auto place = std::ranges::find_if(sights, is);
  if (place == sights.end()) throw std::runtime_error("the player sees nothing of that kind");
  return place - sights.begin();
}

std::ptrdiff_t TestGame::placeOf(std::string_view label) const {
  // The node links two lists: `find` picks it among the labelled sights in the view, while its
  // place counts everything drawn, so the places of different labels can be compared.
  const Node* node = find(label).node;
  return placeWhere([&](const Sight& sight) { return sight.node == node; });
}

std::vector<Sight> TestGame::texts() const {
  std::vector<Sight> sights = sightsInView(engine().display());
  std::erase_if(sights, [](const Sight& sight) { return sight.text.empty(); });
  return sights;
}

std::vector<Node*> TestGame::bodies(std::string_view myName) const {
  std::vector<Node*> nodes;
  for (const Body* body : scope().physics.bodies()) {
    if (body->node().myName == myName) nodes.push_back(&body->node());
  }
  return nodes;
}

std::vector<Json> TestGame::takeCalls(std::string_view kind) {
  std::vector<Json> calls = takeCalls();
  // Taking empties the record, so a test that needs two kinds from the same moment must take them
  // all in one call.
  std::erase_if(calls, [&](const Json& call) { return call["call"] != kind; });
  return calls;
}

std::vector<std::string> TestGame::takeSounds() {
  std::vector<std::string> files;
  for (const Json& call : takeCalls("sound")) files.push_back(call["file"]);
  return files;
}

game::SettingsRecord TestGame::storedSettings() const {
  game::Settings settings(context().loadsave);
  settings.loadSettings();
  // Returns a copy of the record part, as `settings` ends with this function.
  return static_cast<const game::SettingsRecord&>(settings);
}

void TestGame::changeSettings(const std::function<void(game::SettingsRecord&)>& change) const {
  game::Settings settings(context().loadsave);
  // Loading first keeps the stored values that `change` does not touch.
  settings.loadSettings();
  change(settings);
  settings.saveSettings();
}

void TestGame::writeDocument(std::string_view name, std::string_view content) const {
  if (const std::error_code error = platform::replaceFile(document(name), content))
    throw std::system_error(error);
}

}  // namespace test
