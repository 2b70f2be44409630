/*
 * Builds the settings page from constant row records. Each record gives a label, a place and a
 * look, and a helper class turns it into a band with its label and then lays the control over it.
 * What the player chooses goes straight into the settings record through the control's callback,
 * usually with a sound. The callbacks refer to the record, the sounds and the console directly, so
 * these must outlive the page's controls, while the helper itself need not.
 */
#include "game/OtherScene/settingRows.h"

#include <fmt/core.h>

#include "engine/widgets/Checkbox.h"
#include "engine/widgets/SegmentedControl.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Switch.h"
#include "game/mechanics/sideScene/fittedLine.h"

namespace game {
namespace {

using platform::LocalizedText;

struct RowLook {
  Color band{};
  Color outline{};
  Color label{};
};
constexpr RowLook plain{.band = grey(0, 110), .outline = {150, 250, 150}, .label = white};
constexpr RowLook warning{.band = {255, 0, 0, 110}, .outline = {250, 150, 150}, .label = black};

// `top` places the band and `control` the widget, both in the page's coordinates, so a row that
// moves must have both changed. The tops are 40 apart, the height of a band, so neighbouring bands
// touch without overlapping.
struct Row {
  LocalizedText label{};
  float top = 0;
  Vec2 control{};  // its top-left corner
  RowLook look = plain;
};
constexpr Row simpleModeRow{.label = {"Simple Mode", "シンプルモード"}, .top = 80, .control = {350, 85}};
constexpr Row voiceRow{.label = {"Captain’s Voice", "キャプテンの声"}, .top = 120, .control = {350, 125}};
constexpr Row difficultyRow{.label = {"Difficulty", "難易度"}, .top = 160, .control = {250, 165}};
constexpr Row volumeRow{.label = {"Sound Volume", "音量"}, .top = 200, .control = {300, 200}};
constexpr Row statusBarRow{
    .label = {"Hide status bar", "ステータスバー非表示"}, .top = 240, .control = {350, 245}};
constexpr Row resetRow{.label = {"Reset All Date", "(※注意)ゲームデータ初期化"},
                       .top = 280,
                       .control = {400, 280},
                       .look = warning};

// Whatever the language, the English word is the one stored.
constexpr std::array<LocalizedText, 3> difficulties{
    {{"EASY", "イージー"}, {"NORMAL", "ノーマル"}, {"HARD", "ハード"}}};
// An index into `difficulties`. It is the segment selected when the stored difficulty is unset or
// matches none of the English names.
constexpr std::size_t normalDifficulty = 1;

class Rows {
 public:
  Rows(Group& page, Scope& scope, const Context& context) : page_(page), scope_(scope), context_(context) {}

  // `flag` is captured by reference and must belong to a record that outlives the switch. An unset
  // flag is shown as off, because an empty optional is not equal to true, and it stays unset until
  // the switch reports a change. `apply` is for settings that act at once and may be left empty.
  void addSwitch(const Row& row, std::optional<bool>& flag, std::function<void(bool)> apply = {}) {
    addBand(row);
    page_.add<Switch>({.topLeft = row.control, .on = flag == true}, scope_.tweens,
                      [&sounds = scope_.sounds, &flag, apply = std::move(apply)](bool on) {
                        flag = on;
                        if (apply) apply(on);
                        sounds.play("click.wav");
                      });
  }

  void addDifficulty(const Row& row, std::optional<std::string>& difficulty) {
    addBand(row);
    SegmentedControl::Def def{.topLeft = row.control, .segmentWidth = 60, .selected = normalDifficulty};
    for (const LocalizedText& name : difficulties) {
      // The label is not yet in the list, so the size is the index it is about to get: at HARD two
      // labels are already there and `selected` becomes 2.
      if (difficulty == name.en) def.selected = def.labels.size();
      def.labels.push_back(context_.system.localizedText(name));
    }
    page_.add<SegmentedControl>(def, [&sounds = scope_.sounds, &difficulty](std::size_t segment) {
      difficulty = difficulties.at(segment).en;
      sounds.play("click.wav");
    });
  }

  // The slider does not show the stored volume. That is kept on purpose.
  void addVolume(const Row& row, SettingsRecord& settings) {
    addBand(row);
    page_.add<Slider>({.topLeft = row.control, .width = 130},
                      [&sounds = scope_.sounds, &console = context_.console, &settings](int value) {
                        // The cast keeps the fraction: a slider at half of its maximum gives 0.5,
                        // and at the maximum gives 1. The same fraction is both played at and
                        // stored.
                        const double volume = static_cast<double>(value) / Slider::maximum;
                        sounds.play("throw.wav");
                        sounds.setMasterVolume(static_cast<float>(volume));
                        settings.seVolume = volume;
                        console.print(fmt::format("{}", volume));
                      });
  }

  // The box's new state is ignored, so unticking runs `onPress` just as ticking does.
  void addCheckbox(const Row& row, Action onPress) {
    addBand(row);
    page_.add<Checkbox>({.topLeft = row.control}, [onPress = std::move(onPress)](bool) { onPress(); });
  }

 private:
  // Must come before the row's control, which would otherwise lie behind the band. The label
  // starts at x = 85 and is given the room up to the control: 350 - 85 = 265 for a switch at x =
  // 350, but only 165 for the difficulty.
  void addBand(const Row& row) {
    const Box band{80, row.top, 360, 40};
    const Vec2 labelCorner{band.left + 5, band.top + 5};
    page_.add<Rect>({.box = band, .fill = row.look.band, .stroke = {.color = row.look.outline, .width = 1}});
    sideScene::addLine(page_,
                       {.text = context_.system.localizedText(row.label),
                        .size = 25,
                        .at = labelCorner,
                        .fill = row.look.label,
                        .embossed = true},
                       row.control.x - labelCorner.x);
  }

  Group& page_;
  Scope& scope_;
  const Context& context_;
};

}  // namespace

void addSettingRows(Group& page, Scope& scope, const Context& context, SettingsRecord& settings,
                    Action onReset) {
  // Lives only for this call. The callbacks therefore capture what they use and never the `Rows`
  // object itself.
  Rows rows(page, scope, context);
  rows.addSwitch(simpleModeRow, settings.simpleModeFlag);
  rows.addSwitch(voiceRow, settings.catcherVoiceFlag);
  rows.addDifficulty(difficultyRow, settings.difficulty);
  rows.addVolume(volumeRow, settings);
  rows.addSwitch(statusBarRow, settings.statusbarHide,
                 [&statusBar = context.services.statusBar](bool hidden) {
                   hidden ? statusBar.hide() : statusBar.showTranslucent();
                 });
  rows.addCheckbox(resetRow, std::move(onReset));
}

}  // namespace game
