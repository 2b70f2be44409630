/*
 * Shows the announcement over the game: sparks burst out, captions unfold and the pickup's
 * pictures appear above an OK button. Everything the player has to dismiss hangs on one panel
 * group, while the sparks get a group of their own. Two members carry the state past the
 * constructor, the emitter and the halt. Pressing OK drops the halt, runs the caller's action and
 * removes the panel, but leaves the popup itself in place so that the last sparks can finish.
 */
#include "game/stages/pickups/UnlockPopup.h"

#include <array>
#include <utility>

#include "engine/widgets/PushButton.h"
#include "game/mechanics/TextGradients.h"

namespace game {
namespace {

constexpr ParticleType electricSparks{
    .imagePath = "gfx/electric_spark.png",
    .imageSize = {232, 332},
    .directionVariation = 360,
    .velocityStart = 150,
    .velocityVariation = 100,
    .velocityChange = -1,
    .rotationVariation = 160,
    .autoOrientation = true,
    .alphaStart = 0.2f,
    .alphaVariation = 0.2f,
    .fadeInSpeed = 4,
    .fadeOutSpeed = -0.075f,
    .scaleStart = 1.5f,
    .scaleVariation = 1,
    .scaleInSpeed = 2,
    .scaleOutSpeed = -1,
    .scaleOutDelay = 10ms,
    .lifeTime = 11s,
    .blendMode = Blend::add,
};
// Emission stops after half a second, but a spark may live for 11 seconds, so some can still be
// flying after a quick OK.
constexpr std::array celebration{Emission{.type = electricSparks, .rate = 20, .time = 500ms}};

constexpr Rect::Def shade{.box = {-100, -100, 1000, 1000}, .fill = grey(0, 215)};

struct Caption {
  std::string_view text{};
  float size = 15;
  Vec2 at{};
  Gradient colours = orangeGradient;
  // The length of the tween, not a delay: the captions all start at once, and the title is done at
  // 500 ms, the item's line at 1000 ms and the instructions at 1300 and 1600 ms.
  Duration entrance{};
};

constexpr Caption title{
    .text = "Congratulations !!", .size = 30, .at = {240, 120}, .colours = greenGradient, .entrance = 500ms};

constexpr auto englishInstructions = std::to_array<Caption>({
    {.text = "If you want to use this item, go to Settings", .at = {248, 230}, .entrance = 1300ms},
    {.text = " and turn ON the backpack.", .at = {290, 250}, .entrance = 1600ms},
});
constexpr auto japaneseInstructions = std::to_array<Caption>({
    {.text = "もしこのアイテムを使用したいのであれば、メニュー画面の左下にあるSettingsへ移動し、",
     .size = 11,
     .at = {248, 230},
     .entrance = 1300ms},
    {.text = "スペシャルボールをONにするとプレイ中にアイテム選択ボタンが表示されるようになります。",
     .size = 11,
     .at = {240, 250},
     .entrance = 1600ms},
});

constexpr PushButton::Def okButton{
    .file = "sg.png",
    .size = {60, 40},
    .at = {240, 290},
    .alpha = 0,
    .label = {.text = "OK", .font = Font::domBold, .size = 20, .color = grey(0, 155), .embossed = true},
};
constexpr Duration okFadeTime = 1500ms;

// It stretches sideways as it fades in.
void unfold(Tweens& tweens, Group& panel, const Caption& caption) {
  auto& text = panel.add<Text>({.text = caption.text,
                                .font = Font::domBold,
                                .size = caption.size,
                                .at = caption.at,
                                .fill = caption.colours,
                                .alpha = 0});
  text.setXScale(0.2f);
  tweens.to(text, {.alpha = 1, .xScale = 1}, caption.entrance, Ease::inOutExpo);
}

}  // namespace

UnlockPopup::UnlockPopup(Display& display, Scope& scope, const platform::SystemInfo& system,
                         const Pickup& pickup, Halt freeze, Action onClose)
    : Group(display), sparks_(scope, celebration), freeze_(std::move(freeze)) {
  sparks_.start(addGroup(), screenCentre);

  Group& panel = addGroup();
  panel.add<Rect>(shade);
  unfold(scope.tweens, panel, title);
  unfold(scope.tweens, panel,
         {.text = system.localizedText(pickup.itemLine), .at = {240, 210}, .entrance = 1000ms});
  // Both arrays must hold the same number of lines: the two sides of the conditional have to be
  // one std::array type for this to compile.
  for (const Caption& line : system.prefersJapanese() ? japaneseInstructions : englishInstructions) {
    unfold(scope.tweens, panel, line);
  }
  for (const Image::Def& picture : pickup.pictures) panel.add<Image>(picture);

  auto& unlockOkBtn = panel.add<PushButton>(okButton, [this, &scope, &panel, onClose = std::move(onClose)] {
    freeze_.reset();
    scope.sounds.play("click.wav");
    onClose();
    // Last, because the panel holds the button whose handler is running here.
    panel.remove();
  });
  scope.tweens.to(unlockOkBtn, {.alpha = 1}, okFadeTime, Ease::inOutExpo);
}

}  // namespace game
