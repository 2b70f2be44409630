#include "game/MainStage/PausePanel.h"

#include "game/MainStage/Hud.h"
#include "game/mechanics/Banners.h"
#include "game/mechanics/MutePair.h"
#include "game/mechanics/Shade.h"
#include "game/mechanics/Suspend.h"

namespace game {
namespace {

constexpr float closedX = -300;
constexpr Duration slideTime = 50ms;
constexpr Vec2 bannerWhilePaused{130, 215};
constexpr Vec2 bannerAfterResume{120, -110};

constexpr PushButton::Def pauseBtn{
    .id = "PauseButton", .file = "Option.png", .size = {60, 60}, .at = pauseBtnAt};
constexpr PushButton::Def miniRestartBtn{.id = "PauseRestartButton",
                                         .file = "restart.png",
                                         .size = {35, 35},
                                         .pressedSize = {38, 38},
                                         .at = pauseBtnAt + Vec2{40, 0}};

// The background reaches past the screen on three sides, so that only its right edge shows.
constexpr Image::Def bg{.file = "bg.png", .size = {225, contentSize.y + 60}, .at = {18, 160}, .alpha = 0.8f};
constexpr PushButton::Def menuBtn{
    .id = "PauseMenuButton", .file = "backMenu.png", .size = {128, 128}, .at = {62, 250}};
constexpr PushButton::Def restartBtn{
    .id = "PauseRestartButton", .file = "restart.png", .size = {128, 128}, .at = {62, 122}};
constexpr PushButton::Def resumeBtn{
    .id = "ResusmeButton", .file = "resume.png", .size = {40, 40}, .pressedSize = {42, 42}, .at = {30, 35}};
constexpr MutePair::Def mutePair{
    .id = "MuteOnButton", .at = {94, 35}, .pressedSize = {42, 42}, .actsOn = MutePair::ActsOn::press};

}  // namespace

PausePanel::PausePanel(const Parts& parts)
    : parts_(parts),
      pauseBtn_(parts.hudGroup.add<PushButton>(pauseBtn, [this] { pauseGame(); })),
      miniRestartBtn_(parts.hudGroup.add<PushButton>(miniRestartBtn, parts.exits.restart())) {
  // Its press holds the camera still, as does its release on it, which pauses.
  pauseBtn_.onPress([this] { parts_.state.panEnabled = false; });
  buildPanel();
  listenForSuspend(parts.scope, parts.context, [this] { pauseOnSuspend(); });
}

void PausePanel::withdrawButtons() {
  miniRestartBtn_.setAlpha(0);
  pauseOffered_ = false;
  showPauseBtnIfOffered();
}

void PausePanel::offerPause() {
  pauseOffered_ = true;
  pauseBtn_.toFront();
  showPauseBtnIfOffered();
}

void PausePanel::buildPanel() {
  Group& panel = parts_.pauseGroup;
  panel.setX(closedX);
  panel.hide();
  panel.add<Image>(bg);
  auto& menu = panel.add<PushButton>(menuBtn, parts_.exits.toMenu());
  auto& restart = panel.add<PushButton>(restartBtn, parts_.exits.restart());
  auto& resume = panel.add<PushButton>(resumeBtn);
  resume.onPress([this] { resumeGame(); });
  auto& mute = panel.add<MutePair>(mutePair, parts_.scope.sounds, parts_.settings);
  panelButtons_ = {menu, restart, resume, mute};
}

void PausePanel::pauseGame() {
  parts_.state.panEnabled = false;
  if (parts_.picker.isOpen()) return;
  const platform::Services& services = parts_.context.services;
  parts_.scope.sounds.play("click.wav");
  if (parts_.settings.statusbarHide == true) services.statusBar.showTranslucent();
  moveMediatedBanner(parts_.context, bannerWhilePaused);
  services.ads.hide();
  miniRestartBtn_.hide();
  open(parts_.hudGroup);
  pauseBtn_.toFront();  // out of anything that covered it, for when Resume shows it again
}

void PausePanel::pauseOnSuspend() {
  if (!parts_.state.isRunning()) return;
  miniRestartBtn_.setAlpha(0);  // on purpose, it stays away for the rest of the visit
  // Kept on purpose, though a suspend leaves the rest of play as it was: an aim held through it would
  // keep the focus, and the first touch on Resume would go to the pitcher instead.
  parts_.throwing.dropAim();
  open(parts_.pauseGroup);  // its shade darkens the panel's background too
}

void PausePanel::open(Group& shadeParent) {
  halt_ = parts_.state.halt();
  showPauseBtnIfOffered();
  shadeRect_ = addShade(shadeParent, 0.3f);
  for (const Ref<Node>& button : panelButtons_) button->toFront();
  parts_.pauseGroup.show();
  parts_.scope.tweens.to(parts_.pauseGroup, {.x = 0}, slideTime);
}

void PausePanel::resumeGame() {
  const platform::Services& services = parts_.context.services;
  if (parts_.settings.statusbarHide == true) services.statusBar.hide();
  moveMediatedBanner(parts_.context, bannerAfterResume);
  services.ads.hide();

  halt_.reset();
  showPauseBtnIfOffered();
  miniRestartBtn_.show();
  miniRestartBtn_.toFront();
  safeRemove(shadeRect_);
  parts_.scope.tweens.to(parts_.pauseGroup, {.x = closedX}, slideTime);

  parts_.throwing.cancelFollowThrough();
  parts_.state.throwEnabled = true;
  parts_.state.panEnabled = true;
}

}  // namespace game
