// The two buttons that share one spot and switch the sound off and on. The choice is stored at once.
#pragma once

#include <string_view>

#include "engine/audio/Sounds.h"
#include "engine/widgets/PushButton.h"
#include "game/shell/Settings.h"
#include "game/shell/config.h"

namespace game {

// `dock.add<MutePair>({.at = {30, 288}}, scope.sounds, settings)`
class MutePair : public Group {
 public:
  enum class ActsOn { press, release };
  struct Def {
    std::string_view id{};
    Vec2 at{};
    Vec2 pressedSize{};  // as the buttons' 40 by 40 unless given
    float alpha = 1;
    ActsOn actsOn = ActsOn::release;
  };

  // Shows the button that matches `muteFlag`, and leaves the volume as it finds it.
  MutePair(Display& display, const Def& def, Sounds& sounds, Settings& settings);

 private:
  PushButton& addButton(const Def& def, std::string_view file, bool mutes);
  void setMuted(bool muted);
  void showMatchingButton();

  Sounds& sounds_;
  Settings& settings_;
  PushButton& muteBtn_;
  PushButton& unmuteBtn_;
};

}  // namespace game
