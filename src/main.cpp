// Krumholt vs Pobbler, in a window on the desktop.
#include <CLI/CLI.hpp>

#include <iostream>
#include <random>

#include "engine/audio/MixerDevice.h"
#include "game/Game.h"
#include "game/ThisBuild.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/Environment.h"
#include "platform/desktop/ThisComputer.h"
#include "platform/desktop/Window.h"

namespace {

constexpr const char* title = "Krumholt vs Pobbler";

// They stand in for a phone's own settings.
struct Options {
  // Empty means not given, and the computer's own locale then stands.
  std::string language{};
  std::string platform = "iphone";
  std::filesystem::path documents{};
  bool fullScreen = false;
};

// CLI11 keeps references to these fields and fills them during the parse, so the options have to
// be still alive then.
void describe(CLI::App& commandLine, Options& options) {
  commandLine.failure_message(CLI::FailureMessage::help);
  commandLine.add_option("--language", options.language, "The game's language (default: the locale's)")
      ->check(CLI::IsMember({"en", "ja"}));
  commandLine.add_option("--platform", options.platform, "The phone to behave as (default: iphone)")
      ->check(CLI::IsMember({"iphone", "android"}));
  commandLine
      .add_option("--documents", options.documents,
                  "Where settings, scores and stages are kept (default: ~/.local/share/krumholt)")
      ->type_name("DIR");
  commandLine.add_flag("--fullscreen,--full-screen", options.fullScreen, "Fill the screen");
}

// Starts from what the computer reports and overrides only what was asked for. With --language ja
// both language fields become ja, while --platform iphone changes nothing, as the name from
// desktopSystemInfo then stands.
platform::SystemInfo systemInfo(const Options& options) {
  platform::SystemInfo system = platform::desktopSystemInfo();
  if (!options.language.empty()) system.uiLanguage = system.localeLanguage = options.language;
  if (options.platform == "android") system.platformName = platform::androidPlatform;
  return system;
}

// Builds everything as locals, later ones resting on those above them, so the order of declaration
// matters both ways: on return they are destroyed in reverse, the game before the engine and the
// window before the video subsystem.
void play(const Options& options) {
  platform::Directories directories = platform::desktopDirectories();
  // Made absolute at once, so a relative path is tied to the directory the program was started in.
  if (!options.documents.empty()) directories.documents = std::filesystem::absolute(options.documents);
  const platform::SystemInfo system = systemInfo(options);
  platform::Console console(std::cerr);
  platform::Files files(directories, console);

  const engine::Resources resources(directories.resources);
  engine::Assets assets(resources, game::fontCatalogue);
  const engine::SdlSubsystem video = platform::startVideo();
  // These two work on while the window opens.
  assets.prefetch(game::titlePictureFiles);
  engine::MixerDevice audio(resources);
  platform::Window window(assets, {.title = title,
                                   .icon = "Pitcher2.png",
                                   .width = 960,
                                   .height = 640,
                                   .fullScreen = options.fullScreen});
  // The last argument is a seed drawn anew from the system for each run.
  engine::Engine engine(game::contentSize, assets, audio, std::random_device()());

  platform::ThisComputer computer(engine.application());
  const platform::DesktopServices desktop(engine, computer, files, system);
  const game::Game game(engine, {.files = files,
                                 .console = console,
                                 .services = desktop.services(),
                                 .system = system,
                                 .build = game::thisBuild});
  // The game is not mentioned again, but has to stay alive while this runs.
  window.run(engine);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Options options;
    CLI::App commandLine(title, "krumholt");
    describe(commandLine, options);
    // The macro returns from main by itself when parsing stops, with 0 after --help and an error
    // code after a bad option, so play runs only with options that passed their checks.
    CLI11_PARSE(commandLine, argc, argv);
    play(options);
    return EXIT_SUCCESS;
  } catch (const platform::NoDisplay& failure) {
    // Handlers are tried in order, so this one has to stand before the general one to add its
    // hint.
    std::cerr << "krumholt: " << failure.what()
              << " For a screenshot instead: echo 'shot title.png' | build/release/playtest\n";
  } catch (const std::exception& failure) {
    std::cerr << "krumholt: " << failure.what() << '\n';
  }
  return EXIT_FAILURE;
}
