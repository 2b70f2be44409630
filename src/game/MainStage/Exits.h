// The ways out of a stage, as the actions of buttons.
#pragma once

#include "engine/audio/Sounds.h"
#include "game/shell/Context.h"
#include "game/shell/LoadModule/transitNames.h"

namespace game {

class Exits {
 public:
  Exits(Sounds& sounds, const Context& context) : sounds_(sounds), context_(context) {}

  Action toMenu() const {
    return [this] { leaveFor(LoadModule::loadMainMenu); };
  }

  Action restart() const {
    return [this] { leaveFor(LoadModule::loadMainStage); };
  }

  // The first stage follows the last.
  Action toStageAfter(int stageNumber) const {
    return [this, stageNumber] {
      context_.services.ads.hide();
      context_.shared.MainStageNumber = stageNumber == lastMainStage ? 1 : stageNumber + 1;
      leaveFor(LoadModule::loadMainStage);
    };
  }

 private:
  void leaveFor(std::string_view transitScene) const {
    sounds_.play("click.wav");
    context_.scenes.change(transitScene);
  }

  Sounds& sounds_;
  const Context& context_;
};

}  // namespace game
