#include "game/EditStage/EditorHud.h"

#include <algorithm>

#include "game/mechanics/Banners.h"

namespace game {
namespace {

constexpr Duration bandTime = 1500ms;

struct NamedStage {
  int slot = 0;
  std::string_view title{};
  float titleX = 210;
  float titleXScale = 1;
  std::string_view credit{};
  float creditX = 380;
};

// These four open locked, and a pause then pushes the title past the right edge: each is short enough
// to leave whole, and to fit again while the stage is unlocked. Each stands right of 210 (180 for the
// last) by just enough to begin past the picker button, pressed or not, in a pause while unlocked;
// Rebound still ends short of the toolbar while play runs.
constexpr auto namedStages = std::to_array<NamedStage>({
    {.slot = 11, .title = "Untitled", .titleX = 236, .credit = "作:NO NAME"},
    {.slot = 12, .title = "Mirror", .titleX = 227, .credit = "作:Pelliskさん"},
    {.slot = 13,
     .title = "Rebound",
     .titleX = 243,
     .credit = "(レーザーボール推奨)作:Pelliskさん",
     .creditX = 320},
    {.slot = 14, .title = "強運", .titleX = 210, .titleXScale = 0.7f, .credit = "作:Morvathさん"},
});

// With its credit line, if it has one.
Text& addSlotTitle(Group& hudGroup, EditSlot slot) {
  const auto addTitle = [&](std::string_view text, float x) -> Text& {
    return hudGroup.add<Text>({.text = text, .font = Font::helveticaBold, .size = 22, .at = {x, 20}});
  };
  const auto* named = std::ranges::find(namedStages, slot.number(), &NamedStage::slot);
  if (named == namedStages.end()) return addTitle(slot.name(), 230);

  Text& title = addTitle(named->title, named->titleX);
  title.setXScale(named->titleXScale);
  hudGroup.add<Text>(
      {.text = named->credit, .font = Font::helveticaBold, .size = 16, .at = {named->creditX, 45}});
  return title;
}

}  // namespace

EditorHud::EditorHud(Tweens& tweens, const Context& context, Group& hudGroup, EditSlot slot)
    : tweens_(tweens),
      admaskBG_(hudGroup.add<Image>({.file = "bricks.png", .size = {600, 120}, .at = {230, -50}})),
      gauge_(hudGroup),
      slotTitle_(addSlotTitle(hudGroup, slot)),
      pauseButton_(hudGroup.add<PushButton>(
          {.id = "PauseButton", .file = "Option.png", .size = {60, 60}, .at = {20, 20}})),
      ADMtransition_(
          tweens.to(admaskBG_, {.y = 20}, bandTime, Ease::linear, [&context] { adsShow(context); })) {}

// A slide-in still on its way is left to run: the newer slide shows, and the old one's end still
// brings the banner.
void EditorHud::withdrawAdBand() { ADMtransition_ = tweens_.to(admaskBG_, {.y = -200}, bandTime); }

}  // namespace game
