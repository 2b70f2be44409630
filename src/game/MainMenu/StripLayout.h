// What tells the title menu's three strips apart: their pages, their buttons and where a pick leads.
#pragma once

#include <optional>
#include <span>

#include "engine/widgets/PushButton.h"
#include "game/shell/SharedState.h"
#include "game/shell/config.h"
#include "platform/SystemInfo.h"

namespace game {

// Places are those of page 1, in the strip's own coordinates.
struct StripLayout {
  struct Page {
    platform::LocalizedText title{};
    Color tint = black;
    std::optional<PushButton::Label> buttonLabel{};  // the style of its numbers; without one, no buttons
    bool coveredByTiles = false;
  };
  struct Title {
    float size = 16;
    Color color = white;
    float firstPageY = 80;
    float firstPageAlpha = 1;
  };
  // The buttons are numbered from 1, row by row and on through the pages.
  struct Grid {
    int columns = 1;
    int rows = 1;
    Vec2 first{};
    Vec2 step{};
    std::string_view file{};
    Vec2 size{};
  };
  struct Pick {
    void (*choose)(SharedState& shared, int number) = nullptr;
    int factor = 1;  // times the button's number
    std::string_view transitScene{};
    bool clicks = true;
  };

  std::span<const Page> pages{};
  Title title{};
  Grid grid{};
  Pick pick{};
  float closeArrowX = 250;
  bool laterPagesGrow = false;
  bool bounceIsHeard = false;
};

extern const StripLayout stageStrip;
extern const StripLayout trainingStrip;
extern const StripLayout editStrip;

}  // namespace game
