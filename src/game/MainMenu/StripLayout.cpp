/*
 * Defines the three strips as constant data: page tables first, then the layouts that refer to
 * them. `StagePageStrip` reads a layout to build its pages and, on a pick, calls `choose` with the
 * button's number times `factor` before changing to `transitScene`. The layouts hold only views of
 * the page tables, so those must live as long as the program.
 */
#include "game/MainMenu/StripLayout.h"

#include "game/MainMenu/MainButtons.h"
#include "game/shell/LoadModule/transitNames.h"

namespace game {
namespace {

using Page = StripLayout::Page;

// Gives both languages the same text, so the title does not change with the system's language.
constexpr platform::LocalizedText untranslated(std::string_view text) { return {.en = text, .ja = text}; }

// Sets the style only; `addButtons` writes each button's number into a copy.
constexpr PushButton::Label numbers(float size, Color color, Color pressedColor) {
  return {.font = Font::c64, .size = size, .color = color, .pressedColor = pressedColor, .embossed = true};
}

constexpr Color stageOrange{250, 160, 10};
constexpr Color stagePressed{150, 110, 110};

// The blank tiles and the empty innings are meant: stages 37 and 38 are reached only by playing on.
constexpr auto innings = std::to_array<Page>({
    {.title = untranslated("1st Inning"), .buttonLabel = numbers(25, stageOrange, stagePressed)},
    {.title = untranslated("2nd Inning"), .buttonLabel = numbers(25, stageOrange, stagePressed)},
    {.title = untranslated("3rd Inning"), .buttonLabel = numbers(30, stageOrange, stagePressed)},
    {.title = untranslated("4th Inning"),
     .buttonLabel = numbers(25, black, stagePressed),
     .coveredByTiles = true},
    {.title = untranslated("5th Inning")},
    {.title = untranslated("6th Inning")},
    {.title = untranslated("7th Inning")},
    {.title = untranslated("8th Inning")},
    {.title = untranslated("9th Inning")},
});

constexpr auto trainingPage = std::to_array<Page>({
    {.title = trainingLabel, .tint = grey(114), .buttonLabel = numbers(50, {250, 160, 160}, grey(110))},
});

// Shared by all the slot pages, so a change here restyles every slot number.
constexpr PushButton::Label slotNumbers = numbers(20, {250, 210, 0}, grey(110));

// Each page holds twenty slots, whatever its title says. The titles are kept on purpose.
constexpr auto slotPages = std::to_array<Page>({
    {.title = untranslated("Stage Edit - 01~24"), .tint = {155, 55, 0, 250}, .buttonLabel = slotNumbers},
    {.title = untranslated("Stage Edit - 25~48"), .tint = {0, 55, 125, 250}, .buttonLabel = slotNumbers},
    {.title = untranslated("Stage Edit - 49~74"), .tint = {15, 55, 55, 250}, .buttonLabel = slotNumbers},
});

}  // namespace

// The header's `extern` declaration gives this constant external linkage; without it, `constexpr`
// would keep it private to this source. The grid spans x 150 to 450 and y 120 to 240, twelve
// numbers a page. `choose` is a lambda without captures, as it must be to become a plain function
// pointer.
constexpr StripLayout stageStrip{
    .pages = innings,
    .grid =
        {.columns = 4, .rows = 3, .first = {150, 120}, .step = {100, 60}, .file = "sg.png", .size = {80, 60}},
    .pick = {.choose = [](SharedState& shared, int number) { shared.MainStageNumber = number; },
             .transitScene = LoadModule::loadMainStage,
             .clicks = false},
    .bounceIsHeard = true,
};

// One row of three, as `rows` stays 1. The factor turns a button's number into a stage number:
// button 1 gives the first training stage, button 2 twice that number and button 3 three times it.
constexpr StripLayout trainingStrip{
    .pages = trainingPage,
    .title = {.size = 32, .color = {155, 255, 40}, .firstPageY = 100, .firstPageAlpha = 0.8f},
    .grid = {.columns = 3, .first = {150, 180}, .step = {140, 0}, .file = "tg.png", .size = {100, 80}},
    .pick = {.choose = [](SharedState& shared, int number) { shared.MainStageNumber = number; },
             .factor = trainingStages.front(),
             .transitScene = LoadModule::loadMainStage},
};

// Twenty slots a page make 1 to 60 over three pages, so index 1 starts at slot 21. A pick sets
// `EditStageNumber` and leaves `MainStageNumber` alone.
constexpr StripLayout editStrip{
    .pages = slotPages,
    .grid =
        {.columns = 5, .rows = 4, .first = {150, 120}, .step = {70, 50}, .file = "sg.png", .size = {60, 40}},
    .pick = {.choose = [](SharedState& shared, int number) { shared.EditStageNumber = number; },
             .transitScene = LoadModule::loadEdit},
    .closeArrowX = 240,
    .laterPagesGrow = true,
};

}  // namespace game
