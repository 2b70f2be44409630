// A headless game with a player's eyes and fingers, for tests that read like play.
#pragma once

#include <gmock/gmock.h>

#include "game/shell/EditSlot.h"
#include "game/shell/LoadModule/sceneNames.h"
#include "game/shell/LoadModule/transitNames.h"
#include "game/shell/Settings.h"
#include "harness/HeadlessGame.h"
#include "harness/Sights.h"

namespace test {

using namespace engine;
using harness::Json;
using harness::Sight;

inline const harness::Options japanese{.system = {.uiLanguage = "ja", .localeLanguage = "ja"}};
inline const harness::Options android{.system = {.platformName = std::string(platform::androidPlatform)}};

class TestGame : public harness::HeadlessGame {
 public:
  using HeadlessGame::HeadlessGame;

  // A sight's label is its text, its picture's file name or its button's id.
  // All with that label that reach into the view, back to front.
  std::vector<Sight> seen(std::string_view label) const;
  bool sees(std::string_view label) const { return !seen(label).empty(); }
  // The frontmost one. Throws when there is none.
  Sight find(std::string_view label) const;
  // Every text that reaches into the view, back to front.
  std::vector<Sight> texts() const;
  // Taps its middle.
  void press(std::string_view label) { tap(find(label).box.centre()); }
  // Where the first sight that `is` lies among all that is drawn, back to front. Throws when there is none.
  std::ptrdiff_t placeWhere(const std::function<bool(const Sight&)>& is) const;
  // The same for the frontmost one with that label that reaches into the view.
  std::ptrdiff_t placeOf(std::string_view label) const;

  // The nodes whose bodies have that name, oldest first.
  std::vector<Node*> bodies(std::string_view myName) const;

  // These take the calls made since the last time, and drop those of other kinds.
  std::vector<Json> takeCalls(std::string_view kind);
  using HeadlessGame::takeCalls;
  std::vector<std::string> takeSounds();

  // The stored settings. A scene reads them when it is entered.
  game::SettingsRecord storedSettings() const;
  void changeSettings(const std::function<void(game::SettingsRecord&)>& change) const;
  std::optional<std::string> readDocument(std::string_view name) const {
    return platform::readFile(document(name));
  }
  void writeDocument(std::string_view name, std::string_view content) const;
};

}  // namespace test

namespace engine {

// So that a failed expectation is readable.
inline void PrintTo(Vec2 v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
inline void PrintTo(const Box& box, std::ostream* out) {
  *out << '{' << box.left << ", " << box.top << ", " << box.width << ", " << box.height << '}';
}

}  // namespace engine

namespace game {

inline void PrintTo(const EditSlot& slot, std::ostream* out) { *out << '"' << slot.text() << '"'; }

}  // namespace game
