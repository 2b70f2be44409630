// Something to be won: a stage of the play scene, or a built-in stage of the editor.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace search {

struct Level {
  enum class Kind { stage, slot };

  Kind kind = Kind::stage;
  int number = 1;

  std::string name() const;     // "stage07"
  std::string command() const;  // "stage 7", which enters it in a script
  std::filesystem::path solutionFile() const;
};

std::vector<Level> allOf(Level::Kind kind);

}  // namespace search
