// The short message with which a player boasts of a clear.
#pragma once

#include <string>

#include "game/shell/Context.h"

namespace game {

// It follows the locale on every platform, whatever language the screen is in.
inline std::string shareMessage(const platform::SystemInfo& system, int stageNumber, Score totalScore) {
  const std::string stage = twoDigits(stageNumber);
  const std::string points = addCommas(totalScore);
  if (system.localeLanguage == "ja")
    return "Zandrique２のステージ" + stage + "で" + points + "点を取りました!";
  return points + "points were got on the stage" + stage;
}

inline void shareClear(const Context& context, int stageNumber, Score totalScore) {
  context.services.share.show(
      {.service = "twitter",
       .message = shareMessage(context.system, stageNumber, totalScore),
       .urls = {std::string(context.build.siblingStoreUrl), std::string(context.build.makerStoreUrl)}});
}

}  // namespace game
