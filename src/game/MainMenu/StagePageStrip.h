// A strip of pages over the title menu, from which the player picks a stage, a training or an editor
// slot. It owns its dimmer and its arrows, and takes them with it when it closes, so it may still
// be fading out when the next strip opens.
#pragma once

#include "engine/widgets/ScrollView.h"
#include "game/MainMenu/StripLayout.h"
#include "game/mechanics/Pager.h"
#include "game/shell/Context.h"

namespace game {

class StagePageStrip : public ScrollView {
 public:
  // The dimmer and the arrows go into `menuGroup`. `onClose` is called as the closing starts.
  StagePageStrip(Display& display, Scope& scope, const Context& context, Group& menuGroup,
                 const StripLayout& layout, Action onClose);

 private:
  void addPage(int index);
  void addButtons(Group& buttons, int pageIndex);
  void addArrow(const PushButton::Def& def, Duration delay, Action action);
  Action whileOpen(Action action);

  void pick(int id);
  void next();
  void swipe(Swipe direction);
  void close(Duration time);

  Scope& scope_;
  const Context& context_;
  const StripLayout& layout_;
  Action onClose_;
  Pager pager_;
  Group& furniture_;  // the dimmer and the arrows, which do not move with the pages
  Rect& dimmer_;
  bool open_ = true;
};

}  // namespace game
