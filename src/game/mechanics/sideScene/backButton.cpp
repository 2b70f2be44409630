/*
 * Adds a button that runs the caller's hook, plays the click and only then asks for the transit
 * scene that leads to the title menu.
 */
#include "game/mechanics/sideScene/backButton.h"

#include "game/shell/LoadModule/transitNames.h"

namespace game::sideScene {

PushButton& addBackButton(Group& layer, Scope& scope, const Context& context, Action beforeLeaving) {
  return layer.add<PushButton>({.id = "MenuButton",
                                .file = "backMenuM.png",
                                .size = {80, 80},
                                .pressedSize = {75, 80},
                                .at = {40, 280}},
                               [&scope, &context, beforeLeaving = std::move(beforeLeaving)] {
                                 // The default hook is empty, hence the test. `scope` and
                                 // `context` are held by reference and must outlast the button.
                                 if (beforeLeaving) beforeLeaving();
                                 scope.sounds.play("click.wav");
                                 context.scenes.change(LoadModule::loadMainMenu);
                               });
}

}  // namespace game::sideScene
