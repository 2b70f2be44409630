// Three thin planks pinned into a cup for the catcher, or into a cap over him. He is not joined to it.
#pragma once

#include "game/stages/Stage.h"

namespace game {

struct UCup {
  enum class Form { cup, cap, openToTheLeft };

  Vec2 at{};  // of the level plank
  Form form = Form::cup;
  float plankThickness = 10;
  float uprightWidth = 10;
  Block planks{};
};

inline constexpr Material lightCupBody{.density = 0.2f, .bounce = 0, .friction = 0.01f};
inline constexpr Material heavyCupBody{.density = 2.2f, .bounce = 0, .friction = 0.06f};

void uCup(Stage& stage, const UCup& cup);

// The same in two steps, for a stage that makes something else between them.
struct LooseCup {
  Node& right;
  Node& level;
  Node* left;
};
LooseCup looseCup(Stage& stage, const UCup& cup);
void pinTogether(Stage& stage, const LooseCup& cup);

}  // namespace game
