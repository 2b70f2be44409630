// A StageLayout as its file holds it: one flat table of 229 keys.
#pragma once

#include "game/edit_objects/StageLayout.h"
#include "game/shell/loadsave.h"
#include "platform/Console.h"

namespace game {

// Whatever this writes, `readRecord` takes unchanged.
Table recordOf(const StageLayout& layout);

// A key that is missing, or whose value would break the physics or the view, keeps the value that it
// has in `live` and gives a console line.
StageLayout readRecord(const Table& record, StageLayout live, platform::Console& console);

}  // namespace game
