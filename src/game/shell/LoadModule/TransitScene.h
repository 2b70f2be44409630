// Every scene change passes through an empty scene, which asks for its target one tick later. So a
// scene can restart itself with nothing of the old visit left.
#pragma once

#include <string_view>

#include "engine/scene/SceneManager.h"

namespace game {

namespace SceneName {
inline constexpr std::string_view mainMenu = "MainMenu";
inline constexpr std::string_view mainStage = "MainStage";
inline constexpr std::string_view editStage = "EditStage";
inline constexpr std::string_view djMode = "DjMode";
inline constexpr std::string_view manual = "OtherScene.Manual";
inline constexpr std::string_view setting = "OtherScene.Setting";
inline constexpr std::string_view highScore = "OtherScene.highScore";
}  // namespace SceneName

// The only names that a scene asks for.
namespace LoadModule {
inline constexpr std::string_view loadMainMenu = "LoadModule.loadMainMenu";
inline constexpr std::string_view loadMainStage = "LoadModule.loadMainStage";
inline constexpr std::string_view loadEdit = "LoadModule.loadEdit";
inline constexpr std::string_view loadDjMode = "LoadModule.loadDjMode";
inline constexpr std::string_view loadManual = "LoadModule.loadManual";
inline constexpr std::string_view loadSetting = "LoadModule.loadSetting";
inline constexpr std::string_view loadhighScore = "LoadModule.loadhighScore";
}  // namespace LoadModule

class TransitScene : public engine::Scene {
 public:
  TransitScene(engine::Scope& scope, engine::SceneManager& scenes, std::string_view target) {
    scope.timers.after(engine::Duration::zero(), [&scenes, target] { scenes.change(target); });
  }
};

}  // namespace game
