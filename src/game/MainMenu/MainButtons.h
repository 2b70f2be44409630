// The title menu's five main buttons: Play in the middle, and two on each side that slide in one
// after the other.
#pragma once

#include <vector>

#include "engine/scene/Scope.h"
#include "engine/widgets/PushButton.h"
#include "game/MainMenu/Look.h"
#include "game/shell/config.h"
#include "platform/SystemInfo.h"

namespace game {

// It is also the title of the training strip.
inline constexpr platform::LocalizedText trainingLabel{.en = "Training", .ja = "トレーニング"};

class MainButtons {
 public:
  struct Actions {
    Action play{};
    Action training{};
    Action stageEdit{};
    Action scores{};
    Action instructions{};
  };
  MainButtons(Tweens& tweens, Group& menuGroup, const platform::SystemInfo& system, Look look,
              const Actions& actions);

  // Out of the way at once, and back as they first came.
  void leave();
  void enter();

 private:
  void buttonEntryChain(std::size_t next);

  Tweens& tweens_;
  PushButton& playButton_;
  std::vector<Ref<PushButton>> sideButtons_;
  Handle entryTween_;
};

}  // namespace game
