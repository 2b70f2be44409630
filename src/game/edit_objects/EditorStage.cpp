/*
 * Builds the walls and the cast once, then only moves state in and out of them. Taking a layout
 * asks each member for its part and adds the camera and the lock, which live in the workbench.
 * Applying one hands the same parts back. Blocks are matched by index alone, so their order must
 * stay the same between saving and loading.
 */
#include "game/edit_objects/EditorStage.h"

#include "game/edit_objects/defaultLayout.h"

namespace game {
namespace {

constexpr Blast::Rules blastRules{
    .material = {.density = 20.5f, .bounce = 3.5f, .friction = 1},
    .innerBodyRadius = 40,
    .outerBodyRadius = 80,
};

// The room is open on purpose: the floor stops short of the left wall, the ceiling of the right one.
constexpr auto wallBoxes = std::to_array<Box>({
    {-1100, -400, 1000, 1000},  // left
    {1500, -400, 1000, 1000},   // right
    {-100, -1000, 1000, 1000},  // ceiling
    {0, 260, 1970, 1000},       // floor
});
constexpr Color wallColor = grey(200);
constexpr BodyDef wallBody{.type = BodyType::fixed,
                           .material = {.density = 1, .bounce = 0, .friction = 0.5f}};

// The four walls, and in front of them the blocks.
std::deque<EditableBlock> buildRoom(Workbench& bench) {
  // The left wall ends at x = -1100 + 1000 = -100 and the floor starts at 0; the ceiling ends at
  // 900 and the right wall starts at 1500.
  for (const Box& box : wallBoxes)
    bench.scope.physics.addBody(bench.worldGroup.add<Rect>({.box = box, .fill = wallColor}), wallBody);
  // A deque never moves its elements as it grows. Blocks cannot be copied or moved, and their
  // touch handlers hold their address.
  std::deque<EditableBlock> blocks;
  for (const BlockLayout& block : defaultLayout.blocks) blocks.emplace_back(bench, block);
  return blocks;
}

}  // namespace

// Members are built in the order in which the class declares them, whatever this list says, and
// that order decides who stands in front.
EditorStage::EditorStage(Workbench& bench, Group& backgroundGroup)
    : bench_(bench),
      background_(bench, backgroundGroup, defaultLayout.background),
      pitcher_(bench, defaultLayout.pitcher),
      blast_(bench.scope, bench.worldGroup, blastRules),
      blocks_(buildRoom(bench)),
      editorBatter_(bench, defaultLayout.batter),
      editorCatcher_(bench, defaultLayout.catcher) {
  placeCamera(defaultLayout.camera);
}

StageLayout EditorStage::layout() const {
  StageLayout layout{
      .camera = {.at = bench_.worldGroup.position(), .scale = bench_.worldGroup.scale()},
      .pitcher = pitcher_.layout(),
      .catcher = editorCatcher_.layout(),
      .batter = editorBatter_.layout(),
      .background = background_.layout(),
      .LockFlag = bench_.LockFlag,
  };
  for (std::size_t i = 0; i < blockCount; ++i) layout.blocks[i] = blocks_[i].layout();
  return layout;
}

void EditorStage::applyStageLayout(const StageLayout& layout) {
  placeCamera(layout.camera);
  pitcher_.apply(layout.pitcher);
  // Each block gets its place, shape, type and colour from the entry with its index, but keeps its
  // own name.
  for (std::size_t i = 0; i < blockCount; ++i) blocks_[i].apply(layout.blocks[i]);
  editorBatter_.apply(layout.batter);
  editorCatcher_.apply(layout.catcher);
  background_.apply(layout.background);
  // The lock is saved with the stage, so loading can turn editing by touch on or off.
  bench_.LockFlag = layout.LockFlag;
}

// The camera is the world group's own position and scale: the view shifts because the whole world
// does.
void EditorStage::placeCamera(const CameraLayout& camera) {
  bench_.worldGroup.setPosition(camera.at);
  bench_.worldGroup.setScale(camera.scale);
}

}  // namespace game
