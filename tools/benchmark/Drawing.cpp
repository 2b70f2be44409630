// What a frame costs to draw, and a stage to enter.
#include <fmt/core.h>

#include <ctime>

#include "benchmark/Measure.h"
#include "benchmark/Player.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "game/mechanics/BodyName.h"
#include "game/shell/LoadModule/transitNames.h"

namespace bench {
namespace {

using namespace engine;

// Screen and picture share this size, so the yardstick covers each pixel of the screen once.
constexpr int width = 960;
constexpr int height = 640;

// Without a graphics card the pixels are filled by threads of this process, so their time counts too.
template <class Work>
double processorMillisecondsOf(const Work& work) {
  const std::clock_t start = std::clock();
  work();
  // With the 1,000,000 ticks a second of POSIX, 8000 ticks are 8 ms. Time spent waiting is not
  // counted.
  return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// Draws frames and the yardstick picture on one device, so that their costs can be divided. The
// order of the members matters: the renderer needs the screen and the assets, the picture needs
// the screen, and they are destroyed in reverse, before what they depend on.
class Easel {
 public:
  double costOfFrame(const Player& player) {
    return costOf([&] { renderer_.draw(player.engine()); });
  }
  double costOfBlendedPicture() {
    SDL_SetTextureBlendMode(picture_.get(), SDL_BLENDMODE_BLEND);
    return costOf([&] { SDL_RenderCopy(&screen_.device(), picture_.get(), nullptr, nullptr); });
  }

 private:
  template <class Draw>
  double costOf(const Draw& draw) {
    return processorMillisecondsOf([&] {
      draw();
      // Asking for a pixel makes the device finish.
      const SDL_Rect corner{0, 0, 1, 1};
      Pixel pixel;
      SDL_RenderReadPixels(&screen_.device(), &corner, Bitmap::format, &pixel, sizeof pixel);
    });
  }

  Assets assets_{Resources(harness::resourceDirectory()), game::fontCatalogue};
  Screen screen_{{.width = width, .height = height}};
  Renderer renderer_{screen_.device(), assets_};
  Texture picture_ = upload(screen_.device(), Bitmap(width, height, {40, 80, 120, 160}));
};

// Of the next half second of play.
Ratio drawing(std::string_view what, Player& player, Easel& easel) {
  std::vector<double> frames;
  std::vector<double> pictures;
  for (int i = 0; i < framesPerSecond / 2; ++i) {
    // Playing on is left out of the cost. Frame and picture alternate, so a busy spell of the
    // computer falls on both.
    player.frames(1);
    frames.push_back(easel.costOfFrame(player));
    pictures.push_back(easel.costOfBlendedPicture());
  }
  return {.what = fmt::format("Drawing {}, over one blended picture", what),
          .cost = median(frames),
          .yardstick = median(pictures),
          .goal = 6};
}

Ratio slowestEntry(Player& player, Easel& easel) {
  constexpr int visits = 7;  // the first warms the resources
  // A cost of 0 over 1 starts the comparison at 0. With the default yardstick it would be 0 / 0,
  // which is not a number, and no stage would ever count as slower.
  Ratio slowest{.yardstick = 1};
  for (const int stage : Player::allStages()) {
    std::vector<double> entries;
    std::vector<double> frames;
    for (int i = 0; i < visits; ++i) {
      entries.push_back(processorMillisecondsOf([&] { player.stage(stage); }));
      player.wait(4s);  // until the curtain has lifted
      frames.push_back(easel.costOfFrame(player));
    }
    const Ratio ratio{.what = fmt::format("Entering a stage over drawing it, at worst (stage {})", stage),
                      .cost = median(entries),
                      .yardstick = median(frames),
                      .goal = 2};
    if (ratio.cost / ratio.yardstick > slowest.cost / slowest.yardstick) slowest = ratio;
  }
  return slowest;
}

}  // namespace

std::vector<Ratio> measureDrawing() {
  // SDL reads the driver hint when its video starts, so it is set before the player and the easel
  // exist.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  Player player;
  Easel easel;
  std::vector<Ratio> ratios{slowestEntry(player, easel)};

  player.enter(game::LoadModule::loadMainMenu);
  player.wait(6s);
  ratios.push_back(drawing("the title", player, easel));

  player.stage(1);
  player.wait(4s);
  ratios.push_back(drawing("stage 1", player, easel));

  player.stage(24);
  player.wait(4s);
  Node& hammer = player.lob();
  // The reference turns false once its node is gone, which is how the check after the hit knows
  // that the can went off.
  const Ref<Node> drumCan = player.bodies(game::BodyName::dramKan).at(0);
  player.hit(hammer, *drumCan);
  if (drumCan) throw std::runtime_error("the drum can did not explode");
  ratios.push_back(drawing("stage 24 in an explosion", player, easel));
  return ratios;
}

}  // namespace bench
