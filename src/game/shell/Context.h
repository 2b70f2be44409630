// What the application gives every scene beside its scope. It outlasts all scenes.
#pragma once

#include "engine/scene/SceneManager.h"
#include "game/shell/BuildSettings.h"
#include "game/shell/ScoreFiles.h"
#include "game/shell/SharedState.h"
#include "game/shell/config.h"
#include "game/shell/loadsave.h"
#include "platform/Services.h"
#include "platform/SystemInfo.h"

namespace game {

struct Context {
  SceneManager& scenes;
  SharedState& shared;
  LoadSave& loadsave;
  ScoreFiles& scoreFiles;
  platform::Files& files;
  platform::Console& console;
  const platform::Services& services;
  const platform::SystemInfo& system;
  const BuildSettings& build;
  Action quit;
};

}  // namespace game
