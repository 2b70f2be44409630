// The ball picker: a grid of the nine kinds beside the hammer. Play stands still while it is open.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/scene/Scope.h"
#include "game/mechanics/PlayState.h"
#include "game/shell/Settings.h"

namespace game {

class BackPackMenu {
 public:
  struct Label {
    std::string_view text{};
    std::optional<Vec2> topLeft{};  // in the picker's group; centred under the icon unless given
  };
  struct Look {
    float x = 0;  // of the picker's group, in which the columns stand at 150, 250 and 350
    std::string_view font = systemBoldFont;
    std::array<Label, 9> labels{};
    std::string_view bouncyFile{};
    float painShotSpacing = 0;
    float normalBallShift = 0;   // of the normal ball's icon, to the right
    Color laserOrbTint = white;  // the orb over the laser ball's icon
    Color lockTint = white;
  };

  // The picker opens in front of all that `parent` holds. A refusal's message goes into `hudGroup`.
  BackPackMenu(Scope& scope, Group& parent, Group& hudGroup, PlayState& state, const SettingsRecord& settings,
               const Look& look)
      : scope_(scope),
        parent_(parent),
        hudGroup_(hudGroup),
        state_(state),
        settings_(settings),
        look_(look) {}
  BackPackMenu(const BackPackMenu&) = delete;
  BackPackMenu& operator=(const BackPackMenu&) = delete;

  bool isOpen() const { return static_cast<bool>(backPackGroup_); }
  // The picker button's action: it also closes an open picker.
  void openBackPack();
  void close();
  // Told after the picker has closed, by its button, by a choice or from outside.
  void onClose(Action closed) { closed_ = std::move(closed); }

 private:
  void open();
  void selectBall(int cell);
  bool hasLockPlate(int cell) const;
  std::optional<bool> isUnlocked(int cell) const;

  Scope& scope_;
  Group& parent_;
  Group& hudGroup_;
  PlayState& state_;
  const SettingsRecord& settings_;
  Look look_;
  Ref<Group> backPackGroup_;
  Halt halt_;
  Action closed_;
};

}  // namespace game
