// How the kinds of projectile look as they leave the pitcher's hand.
#include <ranges>
#include <set>

#include "game/MainStage/Player.h"

namespace test {
namespace {

// The colours of one throw's pellets.
std::vector<Color> throwAndSee(Player& player) {
  const std::size_t before = player.balls().size();
  player.flick({0, 0});
  std::vector<Color> colours;
  for (const Node* pellet : std::views::drop(player.balls(), before))
    colours.push_back(dynamic_cast<const Image&>(*pellet).fill().top);
  return colours;
}

// Some kinds take a colour of their own at every throw, the same for all the pellets of the throw.
TEST(BallKinds, EachThrowOfAColourfulKindTakesAColourOfItsOwn) {
  struct Kind {
    BallKind kind;
    std::size_t pellets;
    bool colourful;
  };
  for (const auto& [kind, pellets, colourful] : {Kind{BallKind::normalBall, 1, false},
                                                 {BallKind::ironBall, 1, false},
                                                 {BallKind::grenadeBall, 1, true},
                                                 {BallKind::bouncyBall, 1, true},
                                                 {BallKind::painShot, 3, false},
                                                 {BallKind::grenadeShotGunBall, 3, true},
                                                 {BallKind::bouncyShotGunBall, 3, true},
                                                 {BallKind::ironShotGunBall, 3, true},
                                                 {BallKind::lazerBall, 1, false}}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Player player;
    player.play(1);
    player.pick(kind);
    std::set<std::tuple<float, float, float, float>> seen;
    for (int round = 0; round < 4; ++round) {
      const std::vector<Color> colours = throwAndSee(player);
      ASSERT_EQ(colours.size(), pellets);
      EXPECT_THAT(colours, testing::Each(colours.front()));
      const Color colour = colours.front();
      seen.insert({colour.r, colour.g, colour.b, colour.a});
    }
    EXPECT_EQ(seen.size(), colourful ? 4 : 1);
  }
}

}  // namespace
}  // namespace test
