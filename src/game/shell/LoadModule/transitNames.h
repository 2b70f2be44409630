// The names of the transit scenes: the only names that a scene asks for when it changes scene.
#pragma once

#include <string_view>

namespace game::LoadModule {

inline constexpr std::string_view loadMainMenu = "LoadModule.loadMainMenu";
inline constexpr std::string_view loadMainStage = "LoadModule.loadMainStage";
inline constexpr std::string_view loadEdit = "LoadModule.loadEdit";
inline constexpr std::string_view loadDjMode = "LoadModule.loadDjMode";
inline constexpr std::string_view loadManual = "LoadModule.loadManual";
inline constexpr std::string_view loadSetting = "LoadModule.loadSetting";
inline constexpr std::string_view loadhighScore = "LoadModule.loadhighScore";

}  // namespace game::LoadModule
