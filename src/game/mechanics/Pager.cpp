/*
 * Keeps a page number and slides the strip to the place worked out from it. `swipe` checks the
 * limits before it turns a page, while `bounce` moves the strip and leaves the number alone.
 */
#include "game/mechanics/Pager.h"

namespace game {
namespace {

constexpr Duration slideTime = 100ms;
constexpr float bounceReach = 180;
constexpr std::string_view rightLimit = "右限界";
constexpr std::string_view leftLimit = "左限界";

}  // namespace

Pager::Pager(Scope& scope, platform::Console& console, Node& strip, int lastSwipedPage)
    : scope_(scope),
      console_(console),
      strip_(strip),
      firstPageX_(strip.x()),
      lastSwipedPage_(lastSwipedPage) {}

void Pager::swipe(Swipe direction) {
  if (direction == Swipe::left) {
    page_ < lastSwipedPage_ ? turnForward() : console_.print(rightLimit);
  } else if (direction == Swipe::right) {
    page_ > 1 ? turnTo(page_ - 1) : console_.print(leftLimit);
  }
}

void Pager::bounce() {
  console_.print(rightLimit);
  slide({{{.x = restingX() - bounceReach}, slideTime}, {{.x = restingX()}, slideTime}});
}

void Pager::turnTo(int page) {
  page_ = page;
  scope_.sounds.play("throw.wav");
  slide({{{.x = restingX()}, slideTime}});
}

// With a first x of 0 and pages 480 wide, page 3 rests at -960.
float Pager::restingX() const { return firstPageX_ - contentSize.x * static_cast<float>(page_ - 1); }

void Pager::slide(std::vector<TweenLeg> legs) {
  // Otherwise the old slide and the new one would both drive the strip's x.
  slide_.cancel();
  slide_ = scope_.tweens.chain(strip_, std::move(legs));
}

}  // namespace game
