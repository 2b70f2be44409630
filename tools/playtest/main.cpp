// playtest: runs the real game without a window and answers questions about it. See tools/README.md.
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "harness/Script.h"

namespace {

constexpr const char* commandHelp =
    R"(Commands, one a line ('#' begins a comment); each is answered with one line of JSON:
  stage N | slot N                 enter a stage (1 to 38, 1000000...) or an editor slot
  frames N                         let N frames pass
  down|move|up|cancel X Y [FINGER] one touch event, in the 480x320 view
  tap X Y                          down, up, then 1 frame
  drag X1 Y1 X2 Y2 N               down, N frames with an even move before each, up
  suspend                          the application's suspend event
  shot FILE                        write the screen as PNG
  expect KEY VALUE                 fail unless `state` holds VALUE under KEY
  state | dump | calls             the game's state; its nodes, bodies and joints; its outside calls)";

// Some options are written straight into options, while the rest go through locals that are
// converted after parsing. Returns 0 if every command succeeded and 1 if one failed.
int run(int argc, char** argv) {
  // The console goes to standard error, so it does not mix with the JSON answers on standard
  // output.
  harness::Options options{.console = &std::cerr};
  std::string language = "en";
  std::string device = "iphone";
  // Starts from the defaults in options, so copying it back later changes nothing when --size is
  // not given.
  std::pair<int, int> size{options.shotWidth, options.shotHeight};
  std::string scriptFile;

  CLI::App app("Runs Krumholt vs Pobbler without a window, on the game's own clock.", "playtest");
  app.footer(commandHelp);
  app.failure_message(CLI::FailureMessage::help);
  app.add_option("--documents", options.documents, "The player's files (default: a new temporary directory)")
      ->type_name("DIR");
  app.add_option("--language", language)->check(CLI::IsMember({"en", "ja"}));
  app.add_option("--platform", device)->check(CLI::IsMember({"iphone", "android"}));
  app.add_option("--seed", options.seed, "The seed of all chance (default: 1)");
  // The delimiter splits "960x640" into 960 and 640, and the range applies to both numbers.
  app.add_option("--size", size, "The size of a shot (default: 960x640)")
      ->delimiter('x')
      ->check(CLI::Range(1, 8192))
      ->type_name("WxH");
  app.add_option("script", scriptFile, "A file of commands (default: standard input)")
      ->check(CLI::ExistingFile);
  // On a bad argument, and also on --help, this macro returns from run with the parser's exit
  // code, so no game is started.
  CLI11_PARSE(app, argc, argv);

  options.system.uiLanguage = options.system.localeLanguage = language;
  options.system.platformName = device == "android" ? platform::androidPlatform : platform::iPhonePlatform;
  std::tie(options.shotWidth, options.shotHeight) = size;

  // Without a script the name is empty and the stream fails to open, which is why the check below
  // asks for a name first. ExistingFile has shown that the file is there, but not that it can be
  // read.
  std::ifstream file(scriptFile);
  if (!scriptFile.empty() && !file) throw std::runtime_error("cannot read " + scriptFile);
  harness::HeadlessGame game(options);
  return harness::runScript(game, scriptFile.empty() ? std::cin : file, std::cout) ? 0 : 1;
}

}  // namespace

// Catches what is thrown outside a command, such as while the game is being set up; failures
// within a command have already become answers.
int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& failure) {
    std::cerr << "playtest: " << failure.what() << '\n';
    return 1;
  }
}
