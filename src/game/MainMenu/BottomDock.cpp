/*
 * Fills the dock's group from tables of buttons, links and captions, then slides the group as one.
 * Apart from the mute pair, the buttons get their actions through `clicking`, which plays the
 * click before the action itself; `opening` builds on it for web pages. Moves go through
 * `slideTo`, which keeps a single tween in `dockTween_`.
 */
#include "game/MainMenu/BottomDock.h"

#include "game/mechanics/MutePair.h"
#include "game/shell/LoadModule/transitNames.h"
#include "game/shell/Ranking.h"

namespace game {
namespace {

using Address = std::string_view BuildSettings::*;

constexpr Image::Def glassBand{.file = "glass.png", .size = {1500, 150}, .at = {-100, 340}, .alpha = 0.5f};
constexpr MutePair::Def mutePair{.at = {30, 288}, .pressedSize = {40, 35}, .alpha = 0.6f};
constexpr PushButton::Def settingBtn{.id = "settingBtn",
                                     .file = "setting.png",
                                     .size = {50, 50},
                                     .pressedSize = {50, 42},
                                     .at = {80, 290},
                                     .alpha = 0.9f};

constexpr PushButton::Def badge(std::string_view id, std::string_view file, float x, float alpha) {
  return {.id = id, .file = file, .size = {40, 40}, .pressedSize = {40, 30}, .at = {x, 290}, .alpha = alpha};
}

// `address` names a field of `BuildSettings`, not a URL, which lets the table be a constant while
// the URL itself is read from the build settings when the dock is made.
struct Link {
  PushButton::Def button{};
  Address address = nullptr;
};

constexpr auto links = std::to_array<Link>({
    {.button = badge("twitterBtn", "twitter.png", 155, 0.9f), .address = &BuildSettings::twitterUrl},
    {.button = badge("facebookBtn", "facebook.png", 210, 0.9f), .address = &BuildSettings::facebookUrl},
    {.button = badge("appstoreBtn", "appstore.png", 265, 0.8f), .address = &BuildSettings::makerStoreUrl},
});
// Not in `links`, because its press sends a score instead of opening a page.
constexpr PushButton::Def gameCenterBtn = badge("gameCenterBtn", "gameCenter.png", 320, 0.8f);

// Another game's icon, which swells while it is held, on a faint backdrop that leads to the same page.
struct PromoButton {
  // Kept apart from the icon's x because the two can differ: 373 against 370 for the first button,
  // 453 against 455 for the last.
  float backdropX = 0;
  PushButton::Def icon{};
  Address address = nullptr;
};

constexpr float promoIconAlpha = 0.6f;
constexpr auto promoButtons = std::to_array<PromoButton>({
    {.backdropX = 373,
     .icon = {.file = "REDcatcher.png",
              .size = {24, 24},
              .pressedSize = {34, 34},
              .pressedFile = "WHITEcatcher.png",
              .at = {370, 297}},
     .address = &BuildSettings::zandriqueUrl},
    {.backdropX = 413,
     .icon = {.file = "tarvo.png", .size = {20, 20}, .pressedSize = {30, 25}, .at = {413, 297}},
     .address = &BuildSettings::tarvoUrl},
    {.backdropX = 453,
     .icon = {.file = "Quillfen.png", .size = {25, 25}, .pressedSize = {35, 35}, .at = {455, 294}},
     .address = &BuildSettings::quillfenUrl},
});

constexpr PushButton::Def promoBackdrop(float x) {
  return {.file = "sg.png", .size = {32, 32}, .pressedSize = {30, 25}, .at = {x, 297}, .alpha = 0.4f};
}

struct Caption {
  std::string_view text{};
  float x = 0;
  float size = 5;
};

// The x values repeat those of the buttons above, or nearly so, by hand; a button that moves needs
// its caption moved too.
constexpr auto captions = std::to_array<Caption>({
    {.text = "mute", .x = 30},
    {.text = "Settings", .x = 80},
    {.text = "Twitter", .x = 155},
    {.text = "Facebook", .x = 210},
    {.text = "App Store", .x = 265},
    {.text = "Ranking", .x = 320},
    {.text = "zandrique", .x = 375, .size = 4},
    {.text = "Tarvo", .x = 413, .size = 4},
    {.text = "Quillfen", .x = 455, .size = 4},
});

}  // namespace

BottomDock::BottomDock(Scope& scope, const Context& context, Group& dockGroup, Settings& settings)
    : scope_(scope), context_(context), dockGroup_(dockGroup) {
  dockGroup.add<Image>(glassBand);
  dockGroup.add<MutePair>(mutePair, scope.sounds, settings);
  dockGroup.add<PushButton>(settingBtn,
                            clicking([this] { context_.scenes.change(LoadModule::loadSetting); }));
  for (const Link& link : links) dockGroup.add<PushButton>(link.button, opening(context.build.*link.address));
  dockGroup.add<PushButton>(gameCenterBtn, clicking([this] { submitRankingTotal(); }));
  for (const PromoButton& promo : promoButtons) {
    const Action openPage = opening(context.build.*promo.address);
    dockGroup.add<PushButton>(promoBackdrop(promo.backdropX), openPage);
    dockGroup.add<PushButton>(promo.icon, openPage).setAlpha(promoIconAlpha);
  }
  for (const Caption& caption : captions) {
    dockGroup.add<Text>({.text = caption.text,
                         .font = Font::c64,
                         .size = caption.size,
                         .at = {caption.x, 315},
                         .fill = grey(50),
                         .alpha = 0.6f});
  }

  // Starts 400 down, so the first slide brings the whole row up from below; `leave` later drops it
  // by 100.
  dockGroup.setY(400);
  slideTo(0, 3200ms, Ease::outExpo);
}

void BottomDock::leave() { slideTo(100, 400ms); }

void BottomDock::enter() { slideTo(0, 300ms); }

// The result keeps `this`, so the dock must last as long as its buttons can be pressed, and must
// not move in memory.
Action BottomDock::clicking(Action action) {
  return [this, action = std::move(action)] {
    scope_.sounds.play("click.wav");
    action();
  };
}

// Keeps the URL as a view, not a copy, so the text in the build settings has to last as long as
// the buttons.
Action BottomDock::opening(std::string_view url) {
  return clicking([this, url] { context_.services.browser.openUrl(url); });
}

// The total is asked for on each press rather than kept, and the same number goes to the console
// and to the leaderboard.
void BottomDock::submitRankingTotal() {
  const Score rankingTotal = context_.scoreFiles.rankingTotal();
  context_.console.print(std::to_string(rankingTotal));
  submitRanking(context_.services.leaderboard, rankingTotal);
}

void BottomDock::slideTo(float y, Duration time, Ease ease) {
  // `leave` may come during the 3200 ms of the first slide; without the cancel, two tweens would
  // pull at y together.
  dockTween_.cancel();
  dockTween_ = scope_.tweens.to(dockGroup_, {.y = y}, time, ease);
}

}  // namespace game
