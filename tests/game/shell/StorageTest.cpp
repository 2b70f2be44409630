/*
 * Checks how tables, settings and scores are kept in files, above all when a file is absent,
 * damaged, too large or impossible to write. Reading has to fall back to nothing, to unset keys or
 * to zero without throwing, while naming the resources as a place to load or save is refused with
 * an exception. The tests plant raw contents with writeDocument(), read them through the game's
 * own classes, and look at the file again where it matters what was written back.
 */
#include <limits>

#include "support/TestGame.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using game::LoadSave;
using platform::Directory;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(LoadSave, TakesTheThreeWritableDirectoriesAndRefusesTheResources) {
  TestGame game;
  LoadSave& loadsave = game.context().loadsave;
  const Json table{{"name", "名前"}, {"size", 1.5}};
  // From here on a call that names no directory uses the caches, which is where saveTable() puts
  // the file.
  EXPECT_TRUE(loadsave.changeDefault(Directory::caches));
  EXPECT_TRUE(loadsave.saveTable(table, "t.json"));
  // Without an argument the usual default returns, and the file is not found there.
  loadsave.changeDefault();
  EXPECT_FALSE(loadsave.loadTable("t.json"));
  EXPECT_EQ(loadsave.loadTable("t.json", Directory::caches).value(), table);
  // The two loaders are not interchangeable: the file that loadTable() has just read gives
  // loadJsonTable() nothing.
  EXPECT_FALSE(loadsave.loadJsonTable("t.json", Directory::caches));

  const auto refuses = [](const char* deed) {
    return ThrowsMessage<std::invalid_argument>(
        testing::AllOf(HasSubstr(deed), HasSubstr("an invalid location")));
  };
  EXPECT_THAT([&] { loadsave.saveTable(table, "t.json", Directory::resources); }, refuses("save a table"));
  EXPECT_THAT([&] { loadsave.loadTable("t.json", Directory::resources); }, refuses("load a table"));
  EXPECT_THAT([&] { loadsave.loadJsonTable("t.json", Directory::resources); }, refuses("load a table"));
  EXPECT_THAT([&] { loadsave.changeDefault(Directory::resources); }, refuses("change the default"));
}

TEST(LoadSave, WhatIsNotOneJsonObjectLoadsAsNothing) {
  TestGame game;
  // The third content holds a zero byte, so its length is given; as a plain literal it would end
  // after one byte. The last is an object followed by 5 MiB of spaces, which JSON allows, so only
  // its size can be the reason to refuse it.
  for (const std::string& content :
       {std::string(), std::string(R"({"mute": tr)"), std::string("\xff\0\xfe{", 4), std::string("[1]"),
        std::string("{} {}"), std::string("{\"a\": \"\xc3\"}"), std::string(200'000, '['),
        "{}" + std::string(5 << 20, ' ')}) {
    game.writeDocument("bad.json", content);
    EXPECT_FALSE(game.context().loadsave.loadTable("bad.json")) << content.substr(0, 20);
  }
}

TEST(LoadSave, ADeeplyNestedValueDoesNotSpoilTheOthers) {
  TestGame game;
  // The brackets are balanced here, so the file is one proper object, and a single value that is
  // nested too deeply must not cost the player the other keys.
  game.writeDocument("setting.json", R"({"mute": true, "deep": )" + std::string(100'000, '[') +
                                         std::string(100'000, ']') + "}");
  EXPECT_EQ(game.storedSettings().muteFlag, true);
}

TEST(Settings, AKeyOfTheWrongTypeIsUnsetAndTheRestIsWrittenBackAsItWasRead) {
  TestGame game;
  game.writeDocument(
      "setting.json",
      R"({"mute": "yes", "simpleMode": true, "seVolume": 0.3, "difficulty": "ODD", "catcherUniform": 4, "x": 1})");
  game.changeSettings([](auto& settings) { settings.lazerBallUnlock = false; });
  // The wrongly typed mute and catcherUniform and the unknown x are gone. A volume stored as a
  // number stays a number, and "ODD" stays because it is a string, whatever it says.
  EXPECT_EQ(
      Json::parse(*game.readDocument("setting.json")),
      (Json{{"simpleMode", true}, {"seVolume", 0.3}, {"difficulty", "ODD"}, {"lazerBallUnlock", false}}));
}

TEST(Settings, TheGamePlaysOnWhereNothingCanBeWritten) {
  const harness::TemporaryDirectory home;
  platform::replaceFile(home.path() / "file", "in the way");
  // A plain file stands where the parent directory would have to be, so the documents directory
  // cannot be created, whatever rights the test runs with.
  TestGame game({.documents = home.path() / "file" / "documents"});
  game.stage(1);
  game.frames(10);
  EXPECT_EQ(game.scene(), "MainStage");
  EXPECT_THAT(game.takeConsole(), HasSubstr("could not write setting.json"));
  EXPECT_EQ(platform::readFile(home.path() / "file"), "in the way");
}

TEST(ScoreFiles, OnlyAnAbsentFileIsCreated) {
  TestGame game;
  game::ScoreFiles& scores = game.context().scoreFiles;
  EXPECT_EQ(scores.bestScore(9), 0);
  // Asking for the score has created the file, with the stage number padded to two digits.
  EXPECT_EQ(game.readDocument("Stage09.data"), "0");

  // Files that exist but cannot be read, even by root.
  fs::create_directory(game.document("Stage10.data"));
  // A dangling link looks absent to a check that follows it, and writing through it could create
  // its target. The link itself has to count as an existing file.
  fs::create_symlink("on a disk that is not plugged in", game.document("Stage2000000.data"));
  EXPECT_EQ(scores.bestScore(10), 0);
  EXPECT_EQ(scores.bestScore(2000000), 0);
  EXPECT_TRUE(fs::is_directory(game.document("Stage10.data")));
  EXPECT_TRUE(fs::is_symlink(game.document("Stage2000000.data")));
}

TEST(ScoreFiles, WhatIsNotAWholeNumberFromZeroUpCountsAsZero) {
  TestGame game;
  // One line end after the digits is accepted. Anything else around them makes the whole content
  // zero, and so does a number too large for a score, which is not cut down to the maximum.
  for (const auto& [content, score] :
       std::initializer_list<std::pair<const char*, int>>{{"12345", 12345},
                                                          {"70\n", 70},
                                                          {"70\r\n", 70},
                                                          {"", 0},
                                                          {"-5", 0},
                                                          {"1.5", 0},
                                                          {"12abc", 0},
                                                          {"99999999999999999999", 0}}) {
    game.writeDocument("Stage01.data", content);
    EXPECT_EQ(game.context().scoreFiles.bestScore(1), score) << content;
  }
}

TEST(ScoreFiles, TheRankingAddsUpStagesOneToThirtyTwoAndCannotOverflow) {
  TestGame game;
  for (const char* name : {"Stage01.data", "Stage32.data", "Stage33.data", "Stage1000000.data"})
    game.writeDocument(name, "700");
  // Stages 1 and 32 are the two ends of the range and count, 33 and 1000000 do not: 2 * 700 =
  // 1400.
  EXPECT_EQ(game.context().scoreFiles.rankingTotal(), 1400);
  // This lies 7 below the largest signed 64-bit number, so adding the 1400 would overflow. The
  // total has to stop at the maximum instead.
  game.writeDocument("Stage02.data", "9223372036854775800");
  EXPECT_EQ(game.context().scoreFiles.rankingTotal(), std::numeric_limits<game::Score>::max());
}

TEST(ScoreFiles, CommasStandBetweenThousands) {
  // The minus sign must not be counted as a digit, or -100 would become "-,100".
  for (const auto& [score, text] : std::initializer_list<std::pair<int, const char*>>{{0, "0"},
                                                                                      {999, "999"},
                                                                                      {1000, "1,000"},
                                                                                      {1234567, "1,234,567"},
                                                                                      {-100, "-100"},
                                                                                      {-1234, "-1,234"}}) {
    EXPECT_EQ(game::addCommas(score), text);
  }
}

}  // namespace
}  // namespace test
