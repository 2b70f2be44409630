/*
 * Builds SDL mouse and finger events by hand, passes them to Pointers and checks the phases and
 * positions that a shape in the game hears. Window positions become view positions by taking off
 * the left bar and halving: 300, 100 becomes (300 - 100) / 2 = 100 and 100 / 2 = 50.
 */
#include "platform/desktop/Pointers.h"
#include "support/TestGame.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Phase = Touch::Phase;

// The view at twice its size, between two bars of 100.
class PointersTest : public testing::Test {
 protected:
  PointersTest() {
    game.engine().input().enableMultitouch();
    // Reaches far beyond the view on every side, so that a touch let through from the bars would
    // be heard too.
    game.scope().view.add<Rect>({.box = {-500, -500, 2000, 2000}}).onTouch([this](const Touch& touch) {
      heard.emplace_back(touch.phase, touch.position);
      return Reply::keep;
    });
  }

  // Here which is the button, while mouse goes into the field that SDL itself calls which, the
  // device that sent the event.
  void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    SDL_Event event{};
    event.button.type = type;
    event.button.which = mouse;
    event.button.button = which;
    event.button.x = x;
    event.button.y = y;
    pointers.handle(event, window);
  }
  // SDL gives finger positions as fractions of the window, not in pixels.
  void finger(Uint32 type, SDL_FingerID id, Vec2 fraction) {
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = fraction.x;
    event.tfinger.y = fraction.y;
    pointers.handle(event, window);
  }

  static constexpr Vec2 window{1160, 640};
  TestGame game;
  platform::Pointers pointers{game.engine().input(), game::contentSize};
  std::vector<std::pair<Phase, Vec2>> heard;
};

TEST_F(PointersTest, TheLeftButtonBeginsInsideTheViewAndEndsAnywhere) {
  // x = 50 lies in the left bar, so neither this press nor its release is heard. The right button
  // is ignored as well. The last release counts although it is outside the window, because its
  // press began in the view.
  button(SDL_MOUSEBUTTONDOWN, 50, 100);
  button(SDL_MOUSEBUTTONUP, 50, 100);
  button(SDL_MOUSEBUTTONDOWN, 500, 100, SDL_BUTTON_RIGHT);
  button(SDL_MOUSEBUTTONDOWN, 300, 100);
  button(SDL_MOUSEBUTTONUP, -100, 700);
  EXPECT_THAT(heard,
              ElementsAre(FieldsAre(Phase::began, Vec2{100, 50}), FieldsAre(Phase::ended, Vec2{-100, 350})));
}

TEST_F(PointersTest, EachFingerCountsOnceUntilTheWindowIsLost) {
  finger(SDL_FINGERDOWN, 70, {0.5f, 0.5f});
  // SDL also reports a touch as a mouse press, marked with SDL_TOUCH_MOUSEID. This one is at the
  // place of finger 70, 0.5 * 1160 = 580, and would count it twice if it were not ignored.
  button(SDL_MOUSEBUTTONDOWN, 580, 320, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  finger(SDL_FINGERDOWN, 71, {0.5f, 0.25f});
  finger(SDL_FINGERUP, 70, {0.5f, 0.5f});
  // Finger 70 has already ended, so just 71 is cancelled, and its late release is then not heard.
  pointers.cancelAll();
  finger(SDL_FINGERUP, 71, {0.5f, 0.25f});
  EXPECT_THAT(
      heard,
      ElementsAre(FieldsAre(Phase::began, Vec2{240, 160}), FieldsAre(Phase::began, Vec2{240, 80}),
                  FieldsAre(Phase::ended, Vec2{240, 160}), FieldsAre(Phase::cancelled, Vec2{240, 80})));
}

}  // namespace
}  // namespace test
