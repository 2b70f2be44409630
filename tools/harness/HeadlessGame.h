// The real game without a window, on its own clock and in a directory of its own. Time passes only
// when asked, and nothing is drawn except for a shot.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>

#include "engine/render/Assets.h"
#include "game/Game.h"
#include "game/shell/PlayableScene.h"
#include "harness/RecordingAudio.h"
#include "harness/RecordingServices.h"
#include "harness/TemporaryDirectory.h"

namespace engine {
class OffscreenCanvas;
}

namespace harness {

using engine::Vec2;

struct Options {
  std::filesystem::path documents{};  // a new temporary directory unless given
  platform::SystemInfo system{};
  game::BuildSettings build{};
  std::uint64_t seed = 1;
  int shotWidth = 960;
  int shotHeight = 640;
  std::ostream* console = nullptr;  // unless given, the lines are kept for takeConsole
};

class HeadlessGame {
 public:
  // Starts as the game does, and waits in the title menu.
  explicit HeadlessGame(const Options& options = {});
  ~HeadlessGame();

  // Each goes through a transit scene and stops when the target is built, before its first frame.
  void enter(std::string_view transitScene);
  void stage(int number);
  void slot(int number);

  void frames(long count);
  void wait(engine::Duration time) { frames(engine::framesIn(time)); }

  // One touch event, through the same hit test as a real one.
  void down(Vec2 at, int finger = 0) { engine_.input().send(engine::Touch::Phase::began, finger, at); }
  void move(Vec2 to, int finger = 0) { engine_.input().send(engine::Touch::Phase::moved, finger, to); }
  void up(Vec2 at, int finger = 0) { engine_.input().send(engine::Touch::Phase::ended, finger, at); }
  void cancel(Vec2 at, int finger = 0) { engine_.input().send(engine::Touch::Phase::cancelled, finger, at); }
  // Down, up, then one frame. Two in a row are a double tap.
  void tap(Vec2 at);
  // Down, that many frames with an even move before each, up.
  void drag(Vec2 from, Vec2 to, int frameCount);
  void suspend() { engine_.announce(engine::SystemEvent::applicationSuspend); }

  void shot(const std::filesystem::path& file);

  const std::string& scene() const { return engine_.scenes().currentName(); }
  // Only in the play scene and the editor.
  std::optional<game::PlayStatus> status() const;
  // What the game has asked of the outside, and printed, since the last time.
  std::vector<Json> takeCalls() { return calls_.take(); }
  std::string takeConsole() { return std::exchange(consoleLines_, {}).str(); }

  engine::Engine& engine() { return engine_; }
  const engine::Engine& engine() const { return engine_; }
  engine::Scope& scope() const { return *engine_.scenes().currentScope(); }
  const game::Context& context() const { return game_.context(); }
  RecordingServices& outside() { return outside_; }
  std::filesystem::path document(std::string_view name) const {
    return files_.pathOf(platform::Directory::documents, name);
  }

 private:
  void passTransitScene();

  Options options_;
  TemporaryDirectory home_;
  std::ostringstream consoleLines_;
  platform::Console console_;
  platform::Files files_;
  CallLog calls_;
  engine::Assets assets_;
  RecordingAudio audio_;
  engine::Engine engine_;
  RecordingServices outside_;
  game::Game game_;
  std::unique_ptr<engine::OffscreenCanvas> canvas_;
};

// The resources of the source tree.
std::filesystem::path resourceDirectory();

}  // namespace harness
