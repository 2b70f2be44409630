// The editor's one set of colour sliders, which the blocks and the background take turns with.
#pragma once

#include <functional>

#include "engine/display/Ref.h"
#include "game/edit_objects/EditPanels.h"

namespace game {

class ColorSliders {
 public:
  enum class Owner { block, background };
  using Channel = float Color::*;

  // A colour button's action. `fill` puts the sliders into the group that it is given.
  // All colour buttons share `colorFlag` on purpose: while any sliders are open, the next press of any
  // of them opens nothing.
  void toggle(Owner owner, EditPanel& panel, const std::function<void(Group&)>& fill);

  // Red, green and blue, one under the other. They do not show the colour, and change a channel only
  // when they are moved.
  static void addThree(Group& set, Vec2 topLeft, const std::function<void(Channel, float level)>& changed);

 private:
  bool colorFlag_ = false;  // true while a set is open; a visit starts with none
  Owner owner_ = Owner::block;
  Ref<Group> set_;
};

}  // namespace game
