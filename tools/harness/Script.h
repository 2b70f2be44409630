// The driver's command language, as tools/README.md describes it.
#pragma once

#include <istream>
#include <ostream>

#include "harness/HeadlessGame.h"

namespace harness {

// Carries out one line and gives its answer, which holds "error" if the command failed. A line
// without a command has no answer.
std::optional<Json> runCommand(HeadlessGame& game, std::string_view line);

// Writes each answer as one line. Answers whether every command succeeded.
bool runScript(HeadlessGame& game, std::istream& script, std::ostream& answers);

}  // namespace harness
