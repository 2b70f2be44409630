// What a stage's decision does to the fingers that are down, in the play scene and the editor alike.
#include "game/MainStage/Player.h"
#include "support/TestEditor.h"

namespace test {
namespace {

// A finger drags the view while the stage is decided, and goes on moving once play may go on again.
template <class Game>
void dragThroughTheDecision(Game& game, Vec2 onSky, const std::function<void()>& decide) {
  const Vec2 before = game.world().position();
  game.down(onSky);
  game.move(onSky + Vec2{-20, 0});
  ASSERT_NE(game.world().position(), before) << "the drag has begun";
  decide();
  ASSERT_NE(game.status()->result, game::Outcome::none);

  const Vec2 decided = game.world().position();
  game.move(onSky + Vec2{-120, 40});
  EXPECT_EQ(game.world().position(), decided);
  game.up(onSky + Vec2{-120, 40});
  EXPECT_EQ(game.world().position(), decided);
}

TEST(DecidedStage, EndsEveryTouchInProgress) {
  struct Place {
    const char* name;
    void (*play)();
  };
  for (const auto& [name, play] : std::initializer_list<Place>{
           {"a clear",
            [] {
              Player game;
              game.play(1);
              game.flick();
              dragThroughTheDecision(game, onSky, [&] {
                game.lastBall().setPosition(game.bodies("mitt").front()->position());
                game.wait(600ms);
              });
            }},
           {"a loss",
            [] {
              Player game;
              game.play(1);
              dragThroughTheDecision(game, onSky, [&] {
                game.moveCatcherBy({0, 1700});
                game.frames(3);
              });
            }},
           {"the editor's clear, and its resume by another finger",
            [] {
              TestEditor game;
              game.engine().input().enableMultitouch();
              game.load({{"catcherX", 200}, {"catcherY", 230}, {"catcherB", "static"}});
              game.throwBall({-60, 5});
              dragThroughTheDecision(game, TestEditor::emptySky, [&] {
                for (int frame = 0; frame < 60 && !game.sees("Nice Pitching!!"); ++frame) game.frames(1);
                game.down({20, 20}, 1);
                game.up({20, 20}, 1);
                game.frames(2);
              });
            }},
       }) {
    SCOPED_TRACE(name);
    play();
  }
}

}  // namespace
}  // namespace test
