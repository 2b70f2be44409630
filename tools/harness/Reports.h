// The driver's answers about a game, as tools/README.md describes them.
#pragma once

#include "harness/HeadlessGame.h"

namespace harness {

Json stateOf(const HeadlessGame& game);
Json dumpOf(const HeadlessGame& game);

}  // namespace harness
