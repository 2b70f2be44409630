// The names under which the scenes are listed, which the console and the tools show.
#pragma once

#include <string_view>

namespace game::SceneName {

inline constexpr std::string_view mainMenu = "MainMenu";
inline constexpr std::string_view mainStage = "MainStage";
inline constexpr std::string_view editStage = "EditStage";
inline constexpr std::string_view djMode = "DjMode";
inline constexpr std::string_view manual = "OtherScene.Manual";
inline constexpr std::string_view setting = "OtherScene.Setting";
inline constexpr std::string_view highScore = "OtherScene.highScore";

}  // namespace game::SceneName
