/*
 * Builds the context that the scenes share, registers each scene under two names and asks for the
 * first one. The scene's own name makes the scene; its transit name makes a `TransitScene` that is
 * given the scene's name to lead on to. The constructor itself asks for a transit name, and so
 * enters the title menu by way of its `TransitScene`.
 */
#include "game/Game.h"

#include "game/DjMode/DjMode.h"
#include "game/EditStage/EditStage.h"
#include "game/MainMenu/MainMenu.h"
#include "game/MainStage/MainStage.h"
#include "game/OtherScene/HighScore.h"
#include "game/OtherScene/Manual.h"
#include "game/OtherScene/Setting.h"
#include "game/shell/LoadModule/TransitScene.h"
#include "game/shell/LoadModule/sceneNames.h"
#include "game/shell/LoadModule/transitNames.h"
#include "game/shell/Ranking.h"

namespace game {

// `context_` keeps references to the members before it and `ads_` is given `context_`, so the
// class must go on declaring them in this order.
Game::Game(Engine& engine, const Host& host)
    : loadsave_(host.files),
      scoreFiles_(host.files),
      context_{.scenes = engine.scenes(),
               .shared = shared_,
               .loadsave = loadsave_,
               .scoreFiles = scoreFiles_,
               .files = host.files,
               .console = host.console,
               .services = host.services,
               .system = host.system,
               .build = host.build,
               .quit = [&engine] { engine.quit(); }},
      ads_(engine.application(), context_) {
  engine.audio().mixWithOtherApps();

  addScene<MainMenu>(SceneName::mainMenu, LoadModule::loadMainMenu);
  addScene<MainStage>(SceneName::mainStage, LoadModule::loadMainStage);
  addScene<EditStage>(SceneName::editStage, LoadModule::loadEdit);
  addScene<DjMode>(SceneName::djMode, LoadModule::loadDjMode);
  addScene<Manual>(SceneName::manual, LoadModule::loadManual);
  addScene<Setting>(SceneName::setting, LoadModule::loadSetting);
  addScene<HighScore>(SceneName::highScore, LoadModule::loadhighScore);

  // Here, once, rather than by every visit of the scenes that use the leaderboard.
  engine.application().onSystemEvent([&leaderboard = host.services.leaderboard](SystemEvent event) {
    if (event == SystemEvent::applicationStart) initLeaderboard(leaderboard);
  });

  // The first request wins, so the game opens on the title menu.
  context_.scenes.change(LoadModule::loadMainMenu);
  context_.scenes.change(LoadModule::loadMainStage);
  // Announced last, once the leaderboard's listener is in place; sooner, the listener would miss
  // the event.
  engine.announce(SystemEvent::applicationStart);
}

// The scene on screen refers to this game's members, so it ends first.
Game::~Game() { context_.scenes.leave(); }

template <class SceneType>
void Game::addScene(std::string_view name, std::string_view transit) {
  SceneManager& scenes = context_.scenes;
  scenes.add(name, [this](Scope& scope) { return std::make_unique<SceneType>(scope, context_); });
  // The factory keeps `name` as a view, so the text behind it must last as long as the scene
  // manager.
  scenes.add(transit,
             [&scenes, name](Scope& scope) { return std::make_unique<TransitScene>(scope, scenes, name); });
}

}  // namespace game
