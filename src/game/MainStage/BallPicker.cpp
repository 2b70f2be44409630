#include "game/MainStage/BallPicker.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr auto labels = std::to_array<platform::LocalizedText>({
    {"Normal Ball", "ノーマルボール"},
    {"Iron Ball", "アイアンボール"},
    {"Grenade", "グレネード"},
    {"Pain Shot", "Varnokショット１号"},
    {"Demolisher", "Varnokショット２号"},
    {"Bouncy Ball", "スーパーボール"},
    {"Bouncy Shot", "Varnokショット３号"},
    {"Destroyer", "Varnokショット４号"},
    {"Particle Lance", "レーザーボール"},
});

constexpr PushButton::Def backPackBtn{
    .id = "backPackBtn", .file = "backpack.png", .size = {30, 30}, .pressedSize = {33, 30}, .at = {261, 22}};

BackPackMenu::Look lookFor(const platform::SystemInfo& system) {
  BackPackMenu::Look look{.x = -10,  // which centres the grid
                          .font = Font::domBold,
                          .bouncyFile = "ironBall.png",
                          .painShotSpacing = 10,
                          .laserOrbTint = {40, 110, 255},
                          .lockTint = {255, 100, 100}};
  std::ranges::transform(labels, look.labels.begin(), [&](const platform::LocalizedText& label) {
    return BackPackMenu::Label{.text = system.localizedText(label)};
  });
  return look;
}

}  // namespace

BallPicker::BallPicker(Scope& scope, Group& layer, Group& hudGroup, PlayState& state,
                       const SettingsRecord& settings, const platform::SystemInfo& system)
    : layer_(layer), menu_(scope, layer_, hudGroup, state, settings, lookFor(system)) {
  if (settings.backPackUnlock != true) return;

  auto& button = hudGroup.add<PushButton>(backPackBtn);
  // It stands in front of the open picker, to close it, and then goes back to its place in the HUD,
  // behind whatever covered it before. An empty group holds that place meanwhile, so that it stays
  // whatever comes and goes around it. Each use of the picker lets the double tap work again, after a
  // zoom button turned it off.
  button.onRelease([this, &state, &hudGroup, &button] {
    state.panZoomFlag = false;
    menu_.openBackPack();
    if (!isOpen()) return;
    Group& place = hudGroup.addGroup();
    hudGroup.insertBehind(place, &button);
    placeInHud_ = place;
    layer_.insert(button);
  });
  menu_.onClose([this, &state, &hudGroup, &button] {
    state.panZoomFlag = false;
    hudGroup.insertBehind(button, placeInHud_.get());
    safeRemove(std::exchange(placeInHud_, {}));
  });
  // It is offered while play runs, and while the picker is open, to close it.
  scope.onFrame(button, [this, &state, &button] { button.setVisible(state.isRunning() || isOpen()); });
}

}  // namespace game
