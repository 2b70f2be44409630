/*
 * Draws the score board from back to front: panels and bands, then headings and lines over them.
 * The ranked bests and their total come from the caller, while the training scores are read here
 * from the score files. Positions are fixed numbers that must agree with each other, so moving a
 * panel means moving its bands and lines too.
 */
#include "game/OtherScene/scoreTable.h"

#include <fmt/core.h>

#include <cstdlib>

#include "game/mechanics/sideScene/fittedLine.h"
#include "game/shell/SharedState.h"

namespace game {
namespace {

constexpr float tableLeft = 80;
constexpr float tableWidth = 345;
constexpr float tableRight = tableLeft + tableWidth;
constexpr Box middleColumn{190, 71, 120, 219};
// Bands are 20 high. Those at 30 and 310 carry the headings and the one at 50 the total. The
// others shade every second row of scores, 40 apart.
constexpr auto bandTops = std::to_array<float>({30, 50, 90, 130, 170, 210, 250, 310, 330, 370});
constexpr Stroke outline{.color = {0, 220, 250}, .width = 1};

constexpr float headingSize = 16;
constexpr Gradient headingFill{.from = {250, 250, 0}, .to = {255, 155, 5}};
constexpr Gradient totalFill{.from = {250, 0, 0}, .to = {255, 155, 0}};

// Where a column's lines begin, and the rule that they must stay clear of.
struct Column {
  float left = 0;
  float rule = 0;
};
constexpr std::array<Column, 3> stageColumns{{
    {.left = 85, .rule = middleColumn.left},
    {.left = 200, .rule = middleColumn.right()},
    {.left = 320, .rule = tableRight},
}};
constexpr Column totalColumn{.left = 120, .rule = tableRight};
constexpr Column trainingColumn{.left = 85, .rule = tableRight};
constexpr float firstStageTop = 70;
// With the spacing of 20.3 the lines fall at 332.4, 352.7 and 373, which fills the lower panel
// from 330 to 390.
constexpr float firstTrainingTop = 332.4f;
constexpr float lineSpacing = 20.3f;

// Leaves 2 pixels before the rule: the first stage column has 190 - 85 - 2 = 103, the second 310 -
// 200 - 2 = 108.
constexpr float roomIn(const Column& column) { return column.rule - column.left - 2; }

void addFrame(Group& board) {
  const auto addPiece = [&](float top, float height, Color fill) {
    board.add<Rect>({.box = {tableLeft, top, tableWidth, height}, .fill = fill, .stroke = outline});
  };
  // The upper panel spans y 50 to 290, the same bottom edge as the middle column, 71 + 219.
  addPiece(50, 240, grey(155, 110));
  addPiece(330, 60, grey(155, 110));
  for (const float top : bandTops) addPiece(top, 20, grey(0, 110));
  board.add<Rect>({.box = middleColumn, .fill = transparent, .stroke = outline});
}

void addScoreLine(Group& board, std::string_view kind, int number, Score best, const Column& column,
                  float top) {
  const std::string line = fmt::format("{}{} : {}", kind, twoDigits(number), best);
  sideScene::addLine(board, {.text = line, .size = 12, .at = {column.left, top}, .embossed = true},
                     roomIn(column));
}

void addStageLines(Group& board, const RankedBests& bests) {
  for (int stage = 1; stage <= lastRankedStage; ++stage) {
    // Stages fill the table row by row. Stage 5 gives 4 / 3 = 1, remainder 1: second row, second
    // column, at y 90.3.
    const auto [row, column] = std::div(stage - 1, static_cast<int>(stageColumns.size()));
    addScoreLine(board, "Stage", stage, bests.at(stage - 1), stageColumns.at(column),
                 firstStageTop + lineSpacing * static_cast<float>(row));
  }
}

void addTrainingLines(Group& board, ScoreFiles& scoreFiles) {
  for (int row = 0; row < std::ssize(trainingStages); ++row) {
    // The label counts from 1 by position in the list, while the score is looked up under the real
    // stage number.
    addScoreLine(board, "Training", row + 1, scoreFiles.bestScore(trainingStages.at(row)), trainingColumn,
                 firstTrainingTop + lineSpacing * static_cast<float>(row));
  }
}

}  // namespace

void addScoreTable(Group& board, const RankedBests& bests, Score rankingTotal, ScoreFiles& scoreFiles) {
  addFrame(board);
  board.add<Text>({.text = "High Scores", .size = headingSize, .at = {250, 38}, .fill = headingFill});
  addStageLines(board, bests);
  // The total is printed as given, so it matches the sum that HighScore shares and submits.
  sideScene::addLine(board,
                     {.text = fmt::format("Total score of all stage : {}", rankingTotal),
                      .size = headingSize,
                      .at = {totalColumn.left, 49},
                      .fill = totalFill},
                     roomIn(totalColumn));
  board.add<Text>({.text = "Training Stage Scores",
                   .size = headingSize,
                   .at = {160, 310},
                   .anchor = Anchor::topLeft,
                   .fill = headingFill});
  addTrainingLines(board, scoreFiles);
}

}  // namespace game
