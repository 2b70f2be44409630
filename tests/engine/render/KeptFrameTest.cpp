// The renderer keeps each frame and draws again only what changed. A pixel left stale would be a bug
// that players see, so here every frame of some monkey play is drawn each way: kept in a picture and
// kept on the screen, and each of them whole. They must match pixel for pixel, but for a level where
// blending rounds.
#include <fmt/core.h>

#include <cstring>
#include <fstream>
#include <random>

#include "engine/render/OffscreenCanvas.h"
#include "game/mechanics/BodyName.h"
#include "harness/Script.h"
#include "support/TestGame.h"

namespace test {
namespace {

constexpr Box view{0, 0, 480, 320};
constexpr int roundingLevels = 1;

// Where two pictures of one size differ by more than rounding, if anywhere.
std::optional<std::string> differenceBetween(const Bitmap& kept, const Bitmap& whole) {
  for (int y = 0; y < kept.height(); ++y) {
    if (std::memcmp(&kept.at(0, y), &whole.at(0, y),
                    sizeof(Pixel) * static_cast<std::size_t>(kept.width())) == 0) {
      continue;
    }
    for (int x = 0; x < kept.width(); ++x) {
      const Pixel a = kept.at(x, y);
      const Pixel b = whole.at(x, y);
      const auto apart = [](std::uint8_t p, std::uint8_t q) {
        return std::abs(int{p} - int{q}) > roundingLevels;
      };
      if (apart(a.r, b.r) || apart(a.g, b.g) || apart(a.b, b.b)) {
        return fmt::format("({}, {}) is {} {} {} kept, {} {} {} drawn whole", x, y, a.r, a.g, a.b, b.r, b.g,
                           b.b);
      }
    }
  }
  return std::nullopt;
}

// Plays on two canvases at once and compares each frame as it is drawn.
class KeptFrameTest : public testing::Test {
 protected:
  // The window's first size, unless a test chooses another.
  void openCanvases(int width, int height) {
    kept = std::make_unique<OffscreenCanvas>(assets, width, height);
    onScreen = std::make_unique<OffscreenCanvas>(assets, width, height, Renderer::Keeping::onScreen);
    whole = std::make_unique<OffscreenCanvas>(assets, width, height);
    wholeOnScreen = std::make_unique<OffscreenCanvas>(assets, width, height, Renderer::Keeping::onScreen);
  }

  void passFrames(long count) {
    for (long i = 0; i < count && !HasFatalFailure(); ++i) {
      game.frames(1);
      compareFrame();
    }
  }

  // Returns where the screen that keeps the frame changed.
  std::vector<Box> compareFrame() {
    if (!kept) openCanvases(960, 640);
    kept->draw(game.engine());
    const std::span<const Box> changed = onScreen->draw(game.engine());
    for (OffscreenCanvas* canvas : {whole.get(), wholeOnScreen.get()}) {
      canvas->redrawAll();
      canvas->draw(game.engine());
    }
    ++framesCompared;
    // A screen and a picture may round blending apart, so each is compared with its own kind.
    for (const auto& [canvas, reference, way] :
         {std::tuple{kept.get(), whole.get(), "in a picture"},
          std::tuple{onScreen.get(), wholeOnScreen.get(), "on screen"}}) {
      const std::optional<std::string> difference =
          differenceBetween(canvas->picture(), reference->picture());
      if (!difference) continue;
      const std::string name = fmt::format("frame{}", framesCompared);
      canvas->savePng(folder.path() / (name + "-kept.png"));
      reference->savePng(folder.path() / (name + "-whole.png"));
      ADD_FAILURE() << "In " << game.scene() << ", frame " << framesCompared << ": " << *difference << ", "
                    << way << ". Both are in " << folder.path();
    }
    return {changed.begin(), changed.end()};
  }

  // Taps, drags and presses, mostly on what takes touches.
  void monkey(long frameCount) {
    for (const long end = framesCompared + frameCount; framesCompared < end && !HasFatalFailure();) {
      const Vec2 point = aim();
      const int roll = between(1, 10);
      if (roll <= 4) {
        game.down(point);
        passFrames(1);
        game.up(point);
      } else if (roll <= 7) {
        const Vec2 to =
            point + Vec2{static_cast<float>(between(-80, 80)), static_cast<float>(between(-60, 60))};
        game.down(point);
        for (int i = 1, steps = between(2, 8); i <= steps; ++i) {
          game.move(point + (to - point) * (static_cast<float>(i) / static_cast<float>(steps)));
          passFrames(1);
        }
        game.up(to);
      }
      passFrames(between(1, 12));
    }
  }

  // Replays a winning game, drawing every frame of it.
  void replay(const std::string& solution) {
    std::ifstream script(std::filesystem::path(KRUMHOLT_SOURCE_DIR) / "tests/solutions" / solution);
    for (std::string line; std::getline(script, line) && !HasFatalFailure();) {
      long frames = 0;
      if (std::sscanf(line.c_str(), "frames %ld", &frames) == 1) {
        passFrames(frames);
      } else if (!line.starts_with("expect")) {
        harness::runCommand(game, line);
        compareFrame();
      }
    }
  }

  int between(int least, int most) { return std::uniform_int_distribution(least, most)(chance); }

  Vec2 aim() {
    std::vector<Box> targets;
    collect(game.engine().display().overlay(), targets);
    collect(game.engine().display().sceneLayer(), targets);
    const Box box = targets.empty() || between(1, 6) == 1
                        ? view
                        : targets[static_cast<std::size_t>(between(0, static_cast<int>(targets.size()) - 1))];
    const Box inside = intersection(box, view);
    const auto within = [&](float from, float to) {
      return std::uniform_real_distribution(from, to)(chance);
    };
    return {within(inside.left, inside.right()), within(inside.top, inside.bottom())};
  }

  static void collect(const Group& group, std::vector<Box>& targets) {
    for (const auto& node : group.children()) {
      if (!node->shows()) continue;
      if (const Group* inner = node->asGroup()) collect(*inner, targets);
      const Box box = intersection(node->boundsInView(), view);
      if (node->listensToFingers() && !box.isEmpty()) targets.push_back(box);
    }
  }

  TestGame game;
  harness::TemporaryDirectory folder;
  std::mt19937 chance{13};
  Assets assets{Resources(harness::resourceDirectory()), game::fontCatalogue};
  std::unique_ptr<OffscreenCanvas> kept;
  std::unique_ptr<OffscreenCanvas> onScreen;
  std::unique_ptr<OffscreenCanvas> whole;
  std::unique_ptr<OffscreenCanvas> wholeOnScreen;
  long framesCompared = 0;
};

TEST_F(KeptFrameTest, EveryFrameOfPlayInEverySceneMatchesTheFrameDrawnWhole) {
  compareFrame();  // the title's first
  monkey(60);
  for (const std::string_view scene :
       {game::LoadModule::loadDjMode, game::LoadModule::loadManual, game::LoadModule::loadSetting,
        game::LoadModule::loadhighScore, game::LoadModule::loadMainMenu}) {
    game.enter(scene);
    compareFrame();
    monkey(25);
  }
  replay("stage01.play");
  game.slot(1);
  monkey(60);
  std::cout << framesCompared << " frames compared\n";
}

// Through its explosions, in a window that leaves bars beside a view at no whole scale.
TEST_F(KeptFrameTest, EveryFrameOfAStageFullOfExplosionsMatchesInAnOddWindow) {
  openCanvases(701, 523);
  game.stage(24);
  passFrames(60);
  const Vec2 pitcher = game.find("Pitcher1.png").box.centre();
  const std::size_t drumCans = game.bodies(game::BodyName::dramKan).size();
  for (int throws = 0; throws < 3 && !HasFatalFailure(); ++throws) {
    game.down(pitcher);
    passFrames(36);  // a thrown hammer comes back
    game.up(pitcher + Vec2{10, 10});
    passFrames(2);
    // Set down on a drum can, where no throw need reach.
    Node& hammer = *game.bodies(game::BodyName::ball).back();
    hammer.setPosition(game.bodies(game::BodyName::dramKan).at(0)->position());
    hammer.body()->stop();
    passFrames(50);
  }
  EXPECT_LT(game.bodies(game::BodyName::dramKan).size(), drumCans);
  monkey(30);
  std::cout << framesCompared << " frames compared\n";
}

// Nothing is drawn or shown again of a frame that repeats the last, yet the screen still holds it, and
// the next frame that moves draws over what the repeats left.
TEST_F(KeptFrameTest, AFrameThatRepeatsTheLastChangesNothingOnTheScreen) {
  game.stage(1);
  passFrames(200);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(compareFrame().empty());
  game.frames(1);  // the clouds drift
  EXPECT_FALSE(compareFrame().empty());
  EXPECT_TRUE(compareFrame().empty());
}

}  // namespace
}  // namespace test
