// How a game scene answers the application's suspend and exit.
#pragma once

#include <utility>

#include "engine/scene/Scope.h"
#include "game/shell/Context.h"
#include "game/shell/config.h"

namespace game {

inline void listenForSuspend(Scope& scope, const Context& context, Action pauseOnSuspend) {
  scope.onSystemEvent([&context, pauseOnSuspend = std::move(pauseOnSuspend)](SystemEvent event) {
    if (event == SystemEvent::applicationSuspend) pauseOnSuspend();
    if (event == SystemEvent::applicationExit && context.system.isDevice()) context.quit();
  });
}

}  // namespace game
