// The pieces that the sound board, the instructions, the settings and the score board have in common.
#pragma once

#include "engine/widgets/PushButton.h"
#include "game/shell/Context.h"

namespace game::sideScene {

// Switches multitouch on and the banner off, and gives the layer that the scene's scenery goes in.
Group& open(Scope& scope, const Context& context, const Paint& backdrop);
// Brings that layer up from below the view.
void slideIn(Scope& scope, Group& layer);
void slideOut(Scope& scope, Group& layer);

Image& addLogo(Group& layer, float y, Color tint = white);
// A brick wall with the logo painted on it. Answers the logo.
Image& addWall(Group& layer, float logoY);
// Text is hard to read against the logo, so the logo dims as `page` is scrolled up over it.
void dimUnder(Scope& scope, Node& logo, Node& page);
// It leads to the title menu.
PushButton& addBackButton(Group& layer, Scope& scope, const Context& context, Action beforeLeaving = {});

// A line of text placed by its top-left corner. One that is wider than `room` shrinks to fit,
// keeping the height of its middle.
void addLine(Group& group, Text::Def text, float room);

}  // namespace game::sideScene
