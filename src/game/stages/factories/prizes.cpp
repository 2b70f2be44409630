// Coins, which hang in the air, and stars, which fall. Each kind blinks together, as one group.
#include "game/mechanics/TextGradients.h"
#include "game/stages/Bonus.h"
#include "game/stages/Stage.h"

namespace game {
namespace {

// The first time is used once, on the way to half alpha; the other two then alternate in a loop.
struct Blink {
  Duration toHalf{};
  Duration brighten{};
  Duration dim{};
};

struct Prize {
  std::string_view file{};
  BodyDef body{};
  std::string_view myName{};
  Bonus bonus{};
  Ease shrink = Ease::linear;
  Blink blink{};
};

constexpr Vec2 coinSize{20, 20};
constexpr BonusText prizeText{.font = Font::domBold, .size = 30, .at = screenCentre};
constexpr Duration shrinkTime = 500ms;

// A kinematic body is not pulled down by gravity, and a sensor reports a hit without deflecting
// what touches it.
constexpr Prize coin{
    .file = "coin.png",
    .body = {.type = BodyType::kinematic, .material = prizeBody, .sensor = true},
    .myName = BodyName::coin,
    .bonus = {.points = 500, .sound = "coin.wav", .colours = greenGradient, .text = prizeText},
    .shrink = Ease::inOutExpo,
    .blink = {.toHalf = 300ms, .brighten = 500ms, .dim = 400ms},
};

constexpr Prize star{
    .file = "star.png",
    .body = {.material = prizeBody},
    .myName = BodyName::star,
    .bonus = {.points = 1000, .sound = "star.wav", .colours = orangeGradient, .text = prizeText},
    .blink = {.toHalf = 500ms, .brighten = 2200ms, .dim = 1000ms},
};

// The loop starts from the callback, once the group has reached 0.5, midway between its two ends
// of 0.8 and 0.2. The callback runs after this function has returned, so `blink` is copied, while
// the tweens and the group must still exist by then.
void startBlinking(Tweens& tweens, Group& group, const Blink& blink) {
  tweens.to(group, {.alpha = 0.5f}, blink.toHalf, Ease::linear, [&tweens, &group, blink] {
    tweens.loop(
        group, {{.to = {.alpha = 0.8f}, .time = blink.brighten}, {.to = {.alpha = 0.2f}, .time = blink.dim}});
  });
}

void place(Stage& stage, Group& group, const Prize& prize, Vec2 at, Vec2 size) {
  Tweens& tweens = stage.scope.tweens;
  // This must come before the insert below: only the first prize finds the group empty, so later
  // ones join the running blink instead of starting a second one.
  if (group.children().empty()) startBlinking(tweens, group, prize.blink);

  Image& picture = stage.picture({.file = prize.file, .size = size, .at = at}, prize.body, prize.myName);
  // Blinking changes the alpha of the group, so a picture has to be in it to blink with the rest.
  group.insert(picture);
  scoreOnHit(stage.host, picture, prize.bonus, [&tweens, &picture, ease = prize.shrink] {
    // A scoring hit spins the picture one full turn backwards while it fades and shrinks to a
    // tenth.
    tweens.to(picture, {.rotation = picture.rotation() - 360, .alpha = 0, .scale = 0.1f}, shrinkTime, ease);
    // Only from the next frame on: two pellets that arrive together both score, on purpose.
    tweens.to(picture, {}, 0ms, Ease::linear, [&picture] { picture.body()->setActive(false); });
  });
}

}  // namespace

void Stage::makeCoin(float x, float y) { place(*this, coinGroup_, coin, {x, y}, coinSize); }

void Stage::makeStar(float x, float y, Vec2 size) { place(*this, starGroup_, star, {x, y}, size); }

}  // namespace game
