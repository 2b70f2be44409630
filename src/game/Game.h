// The application: what is set up once at launch and outlasts every scene.
#pragma once

#include "engine/scene/Engine.h"
#include "game/shell/Context.h"
#include "game/shell/StartupAds.h"

namespace game {

// What the first frame would otherwise wait for.
inline constexpr auto largeTitlePictures =
    std::to_array<std::string_view>({"mountainBack.png", "mountainFront.png", "clouds.png"});

// What the host, a window or a test, supplies beside the engine. All of it must outlast the game.
struct Host {
  platform::Files& files;
  platform::Console& console;
  const platform::Services& services;
  const platform::SystemInfo& system;
  const BuildSettings& build;
};

class Game {
 public:
  // The host then advances the engine, and the first frames bring up the title menu.
  Game(Engine& engine, const Host& host);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  const Context& context() const { return context_; }

 private:
  template <class SceneType>
  void addScene(std::string_view name, std::string_view transit);

  SharedState shared_;
  LoadSave loadsave_;
  ScoreFiles scoreFiles_;
  Context context_;
  StartupAds ads_;
};

}  // namespace game
