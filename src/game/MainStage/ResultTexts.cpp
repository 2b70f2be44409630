/*
 * Each function here adds finished texts to a group that the caller passes in, and none keeps
 * anything between calls. Most go through ShadowedText, while the loss banner stacks plain
 * embossed copies instead. Sizes and places are fixed in the constants above the functions or come
 * in as arguments, so the caller decides only where the tally and the best score go.
 */
#include "game/MainStage/ResultTexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "game/MainStage/ShadowedText.h"

namespace game {
namespace {

struct SpecialTitle {
  int stageNumber = 0;
  platform::LocalizedText text{};
};

constexpr auto specialTitles = std::to_array<SpecialTitle>({
    {.stageNumber = 12, .text = {"You are pro...", "Congratulations!!"}},
    {.stageNumber = 24, .text = {"I'm noob...", "Congratulations!!"}},
    {.stageNumber = 36, .text = {"lol", "Congratulations!!"}},
});

constexpr Gradient titleGradient{.from = {255, 10, 0}, .to = {155, 110, 0}};
constexpr Vec2 titleAt{242, 96};
constexpr Vec2 specialTitleLeft{78, 70};
constexpr Vec2 specialTitleScale{0.4f, 0.5f};
constexpr Image::Def portrait{.file = "tobrin.png", .size = {185, 185}, .at = {392, 162}};

constexpr float tallyLineHeight = 15;
constexpr float tallyNameWidth = 58;

// The thin edge of an embossed text adds up, copy over copy, to an outline that reads on any sky.
constexpr int lossBannerCopies = 8;

}  // namespace

void addClearTitle(Group& hudGroup, int stageNumber, const platform::SystemInfo& system) {
  Text::Def title{
      .text = "YOU WIN", .font = Font::eightBit, .size = 50, .at = titleAt, .fill = titleGradient};
  // The match is exact: stage 12 finds its remark, stage 13 finds nothing and gets the plain
  // title.
  const auto* special = std::ranges::find(specialTitles, stageNumber, &SpecialTitle::stageNumber);
  if (special == specialTitles.end()) {
    hudGroup.add<ShadowedText>(title);
    return;
  }
  title.text = system.localizedText(special->text);
  title.at = specialTitleLeft;
  title.anchor = Anchor::left;
  // The remark keeps the title's font, size and gradient and is shrunk as a whole: size 50 comes
  // out 20 wide and 25 high in proportion, shadows included. With the left anchor it still starts
  // at x 78.
  hudGroup.add<ShadowedText>(title).setScale(specialTitleScale);
  hudGroup.add<Image>(portrait);
}

Group& addResultTally(Group& hudGroup, const Tally& tally, Vec2 topLeft) {
  struct Row {
    std::string_view name;
    std::string sum;
  };
  // The last row gives the number of block hits, not their cost. ScoreSheet charges 10 points a
  // hit, so 7 hits read "x 7" and took 70 points.
  const std::array rows{
      Row{"BallBonus", fmt::format(": Ball x {} = {}", tally.ballsLeft, tally.ballBonus)},
      Row{"StrikeBonus", fmt::format(": Hit Glove = {}", tally.strikeBonus)},
      Row{"Other", fmt::format(": Get Bonus x {} - Hit Block x {}", tally.bonusTotal, tally.blockHitCount)},
  };

  Group& resultTally = hudGroup.addGroup();
  const auto write = [&](std::string_view text, Vec2 at) {
    resultTally.add<ShadowedText>(
        {.text = text, .font = Font::domBold, .size = 12, .at = at, .anchor = Anchor::topLeft});
  };
  // topLeft is the function's own copy and serves as the cursor: from y 100 the rows land at 100,
  // 115 and 130.
  for (const auto& [name, sum] : rows) {
    write(name, topLeft);
    write(sum, topLeft + Vec2{tallyNameWidth, 0});
    topLeft.y += tallyLineHeight;
  }
  return resultTally;
}

void addLossBanner(Group& hudGroup) {
  for (int copy = 0; copy < lossBannerCopies; ++copy) {
    hudGroup.add<Text>({.text = "Captain is fall out...",
                        .font = Font::domBold,
                        .size = 36,
                        .at = {240, 116},
                        .embossed = true});
  }
}

void addBestScoreLine(Group& hudGroup, Score bestScore, Vec2 at, Vec2 anchor) {
  const std::string line = "High score before this stage : " + addCommas(bestScore);
  // Halved, size 32 shows as 16, and the shadow offset of 0.6 as 0.3.
  hudGroup.add<ShadowedText>({.text = line, .font = Font::domBold, .size = 32, .at = at, .anchor = anchor})
      .setScale(0.5f);
}

}  // namespace game
