#include "game/OtherScene/HighScore.h"

#include "engine/widgets/ScrollView.h"
#include "game/OtherScene/scoreTable.h"
#include "game/mechanics/sideScene/backButton.h"
#include "game/mechanics/sideScene/dimming.h"
#include "game/mechanics/sideScene/opening.h"
#include "game/mechanics/sideScene/wall.h"
#include "game/shell/Ranking.h"

namespace game {
namespace {

constexpr Box frame{5, 40, 470, 200};

// Unlike every other text, the message follows the locale on all platforms. Its wording is kept on purpose.
platform::Post postAbout(Score total, const Context& context) {
  const std::string digits = std::to_string(total);
  return {.service = "twitter",
          .message = context.system.localeLanguage == "ja"
                         ? "現在のZandrique２の合計スコアは" + digits + "す。"
                         : "My total score is " + digits + "! of zandrique2",
          .urls = {std::string(context.build.siblingStoreUrl), std::string(context.build.makerStoreUrl)}};
}

void addEdgeButton(Group& group, Scope& scope, std::string_view file, float y, Action action) {
  group.add<PushButton>(
      {.file = file, .size = {40, 40}, .pressedSize = {40, 30}, .at = {455, y}, .alpha = 0.9f},
      [&scope, action = std::move(action)] {
        scope.sounds.play("click.wav");
        action();
      });
}

}  // namespace

HighScore::HighScore(Scope& scope, const Context& context) {
  Group& layer = sideScene::open(scope, context, black);
  Image& logo = sideScene::addWall(layer, 50);
  sideScene::addBackButton(layer, scope, context);

  const RankedBests bests = context.scoreFiles.rankedBests();
  const Score rankingTotal = totalOf(bests);
  auto& scrollView = scope.view.add<ScrollView>({.frame = frame, .scrollsAcross = true, .scrollsDown = true});
  Group& board = scrollView.content();
  addScoreTable(board, bests, rankingTotal, context.scoreFiles);
  sideScene::dimUnder(scope, logo, board);

  // The share button lies in front of the board, whose frame reaches over its upper half and would
  // take the touches there. The leaderboard button lies clear of the frame, in the scene's layer.
  addEdgeButton(scope.view, scope, "twitter.png", 240,
                [&context, rankingTotal] { context.services.share.show(postAbout(rankingTotal, context)); });
  addEdgeButton(layer, scope, "gameCenter.png", 290,
                [&context, rankingTotal] { submitRanking(context.services.leaderboard, rankingTotal); });
}

}  // namespace game
