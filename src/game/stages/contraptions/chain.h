// A level chain of links or boards between two bodies, and the things that are made of one.
#pragma once

#include "game/stages/Stage.h"
#include "game/stages/factories/catcher.h"

namespace game {

struct ChainPiece {
  std::string_view file{};  // at its own size, which is its body's too
  float rotation = 0;
  Material material{};
};
inline constexpr ChainPiece chainLink{
    .file = "link.png", .rotation = 90, .material = {.density = 0.1f, .bounce = 0.3f, .friction = 0}};
inline constexpr ChainPiece chainBoard{.file = "board.png",
                                       .material = {.density = 1.1f, .bounce = 0.3f, .friction = 0}};

// It runs to the right. The first joint lies one `spacing` past the origin.
struct Chain {
  Vec2 origin{};
  ChainPiece piece = chainLink;
  int count = 0;
  float spacing = 22;
  float lastJointX = 0;
  Color tint = white;
};

struct ChainedCatcher {
  enum class End { first, last };

  CatcherPose catcher{};
  End catcherEnd = End::last;
  Vec2 ball{};
  Chain chain{};
};

// He drags an iron ball after him.
void chainedCatcher(Stage& stage, const ChainedCatcher& layout);
// The ball is a fixed speck, and he hangs from it.
void hangingCatcher(Stage& stage, const ChainedCatcher& layout);
void ropeBridge(Stage& stage);

}  // namespace game
