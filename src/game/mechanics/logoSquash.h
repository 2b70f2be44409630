// The logo's squash-and-stretch pulse: the end of the intro, and the answer to every hidden trick.
#pragma once

#include <string_view>

#include "engine/scene/Scope.h"
#include "game/shell/config.h"

namespace game {

enum class Squash { normal, strong };

// The sound, a constant, plays as the logo springs back up.
void logoSquash(Scope& scope, Node& logo, std::string_view sound, Squash form = Squash::normal);
// A trick's answer: the same pulse, from the end of a tween of 0 ms, so it starts a frame later.
void answerTrick(Scope& scope, Node& logo, std::string_view sound, Squash form = Squash::normal);

}  // namespace game
