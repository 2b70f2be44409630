/*
 * Runs the engine one frame at a time at the caller's command, with recorders in place of the
 * sound device and the outside services. Scene changes go through a transit scene, which gets one
 * frame before its successor is built. Touches go straight to the engine's input, and frames run
 * between them as each gesture needs.
 */
#include "harness/HeadlessGame.h"

#include "engine/render/OffscreenCanvas.h"
#include "game/shell/LoadModule/transitNames.h"

namespace harness {

std::filesystem::path resourceDirectory() { return std::filesystem::path(KRUMHOLT_SOURCE_DIR) / "resources"; }

// Members are built in the header's order, which this list relies on: the console may write to
// consoleLines_, files_ needs home_, and the engine takes assets_ and audio_ by then.
HeadlessGame::HeadlessGame(const Options& options)
    : options_(options),
      console_(options.console ? *options.console : consoleLines_),
      files_({.documents = options.documents.empty() ? home_.path() / "documents" : options.documents,
              .caches = home_.path() / "caches",
              .temporary = home_.path() / "temporary",
              .resources = resourceDirectory()},
             console_),
      assets_(engine::Resources(resourceDirectory()), game::fontCatalogue),
      audio_(engine::Resources(resourceDirectory()), calls_),
      engine_(game::contentSize, assets_, audio_, options.seed),
      outside_(calls_, engine_, files_, options_.system),
      game_(engine_, {.files = files_,
                      .console = console_,
                      .services = outside_.services(),
                      .system = options_.system,
                      .build = options_.build}) {
  passTransitScene();
}

// Defined here, where OffscreenCanvas is a complete type, as the unique_ptr needs to delete it.
HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::enter(std::string_view transitScene) {
  engine_.scenes().carryOutChange();  // a change already asked for would win over ours
  engine_.scenes().change(transitScene);
  passTransitScene();
}

void HeadlessGame::stage(int number) {
  // Set before entering, because enter returns only once the target is built.
  context().shared.MainStageNumber = number;
  enter(game::LoadModule::loadMainStage);
}

void HeadlessGame::slot(int number) {
  context().shared.EditStageNumber = number;
  enter(game::LoadModule::loadEdit);
}

void HeadlessGame::passTransitScene() {
  engine_.advanceFrame();
  engine_.scenes().carryOutChange();
}

void HeadlessGame::frames(long count) {
  for (long i = 0; i < count; ++i) engine_.advanceFrame();
}

void HeadlessGame::tap(Vec2 at) {
  // No frame passes between the two events.
  down(at);
  up(at);
  frames(1);
}

void HeadlessGame::drag(Vec2 from, Vec2 to, int frameCount) {
  down(from);
  for (int i = 1; i <= frameCount; ++i) {
    // From x = 0 to 10 in 4 frames, the moves land on 2.5, 5, 7.5 and 10. With a count of 0 there
    // is no move and no division.
    move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frameCount)));
    frames(1);
  }
  up(to);
}

void HeadlessGame::shot(const std::filesystem::path& file) {
  // Made at the first shot and kept for later ones.
  if (!canvas_)
    canvas_ = std::make_unique<engine::OffscreenCanvas>(assets_, options_.shotWidth, options_.shotHeight);
  canvas_->draw(engine_);
  canvas_->savePng(file);
}

std::optional<game::PlayStatus> HeadlessGame::status() const {
  // Also null when there is no current scene.
  const auto* playable = dynamic_cast<const game::PlayableScene*>(engine_.scenes().currentScene());
  return playable ? std::optional(playable->status()) : std::nullopt;
}

}  // namespace harness
