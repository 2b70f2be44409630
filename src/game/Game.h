// The application: what is set up once at launch and outlasts every scene.
#pragma once

#include "engine/scene/Engine.h"
#include "game/shell/Context.h"
#include "game/shell/StartupAds.h"

namespace game {

// What the first frame would otherwise wait for: the files of the pictures that the title's first frame
// decodes in a window of the first size, the "@2x" ones where it draws them that large.
inline constexpr auto titlePictureFiles = std::to_array<std::string_view>(
    {"mountainBack@2x.png", "mountainFront@2x.png", "clouds@2x.png", "playbtn@2x.png", "triangle@2x.png",
     "batter1.png", "Pitcher1.png", "catcher.png", "shield.png"});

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
