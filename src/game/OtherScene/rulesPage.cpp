/*
 * Lays the rules on a panel, in Japanese or English, and puts the figures of the players beneath.
 * English is one block that wraps, Japanese one text per line. The points in the wording are plain
 * text: the 5,000 for the mitt and the 10 for an obstacle repeat constants of ScoreSheet, so a
 * change there has to be made here by hand.
 */
#include "game/OtherScene/rulesPage.h"

#include "engine/display/Image.h"

namespace game {
namespace {

constexpr Color ink = grey(55);
constexpr float ruleSize = 10;
constexpr platform::LocalizedText title{.en = "instruction manual", .ja = "説明書"};

// The block is as wide as what shows of the page, so each rule is worded to end short of its edge.
constexpr std::string_view englishRules =
    "- Your goal is to get the ball, a mighty hammer, to the catcher.\n"
    "- To throw, pull back the ball in the pitcher’s hand, then lift your finger.\n"
    "- Reach the catcher to clear the stage and move on to the next.\n"
    "\n"
    "- You score 500 for a coin, 1,000 for a star, 100 for a drum can or glass\n"
    "  and 5,000 for a direct hit on the catcher’s mitt.\n"
    "- Each time you hit an obstacle, you lose 10 points.\n"
    "- Every ball left earns a bonus: 1 on EASY, 100 on NORMAL, 1,000 on HARD.\n"
    "\n"
    "- Double-tap during play to zoom in and out.\n"
    "- If the game lags, turn Simple Mode on and Captain’s Voice off in Settings.";

// Nothing wraps these lines, so a long rule is split by hand, and its second part starts with two
// spaces. The array size must follow the number of lines: one too small does not compile, one too
// large leaves empty lines at the end.
constexpr std::array<std::string_view, 8> japaneseRules{
    "- 雷神が持つハンマーを指で後ろに引いて離すと、矢印の向きに飛んでいきます。",
    "- ハンマーがキャプテンに当たればクリアで、次のステージへ進めます。",
    "- 得点は、コインが1枚につき500点、スターが1個につき1000点、",
    "  爆弾やガラスが1個につき100点です。",
    "- ハンマーが障害物に当たると、1回ごとに10点の減点になります。",
    "- 残り1投ごとのボーナスは、イージー1点、ノーマル100点、ハード1000点です。",
    "- プレイ中に画面をダブルタップすると、ズームイン・ズームアウトができます。",
    "- 動作が重いときは、設定でシンプルモードをオン、キャプテンの声をオフに。",
};
constexpr Vec2 firstJapaneseLine{15, 40};
constexpr float japaneseLineSpacing = 20;

void addEnglishRules(Group& page) {
  page.add<Text>({.text = englishRules, .size = ruleSize, .at = {200, 100}, .fill = ink, .wrapWidth = 400});
}

void addJapaneseRules(Group& page) {
  // Eight lines, 20 apart, run from y 40 to 180 and so end above the figures at 230.
  Vec2 at = firstJapaneseLine;
  for (const std::string_view line : japaneseRules) {
    page.add<Text>(
        {.text = line, .size = ruleSize, .at = at, .anchor = Anchor::left, .fill = ink, .embossed = true});
    at.y += japaneseLineSpacing;
  }
}

}  // namespace

void addRulesPage(Group& page, const platform::SystemInfo& system) {
  // The panel goes in first, so that everything after it lies on top.
  page.add<Image>({.file = "bg.png", .size = {510, 300}, .at = {220, 110}, .tint = {220, 210, 220}});
  page.add<Text>(
      {.text = system.localizedText(title), .size = 15, .at = {190, 0}, .fill = ink, .embossed = true});
  system.prefersJapanese() ? addJapaneseRules(page) : addEnglishRules(page);
  page.add<Image>({.file = "Pitcher1.png", .size = {40, 40}, .at = {60, 230}});
  page.add<Image>({.file = "catcher.png", .size = {30, 30}, .at = {380, 230}});
  // Overlaps the catcher, and is added after him to be seen in front.
  page.add<Image>({.file = "shield.png", .size = {15, 25}, .at = {370, 230}});
}

}  // namespace game
