/*
 * Checks how text is cut into runs, placed and measured, with no drawing at all. runsOf() lays a
 * text out and keeps the text of its runs, while textSize() supplies the widths that the
 * expectations are built on. A run ends with its line or where the typeface changes, so a text in
 * one face gives one run for each line.
 */
#include "engine/render/Assets.h"
#include "support/TestGame.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::ThrowsMessage;

class TextLayoutTest : public testing::Test {
 protected:
  std::vector<std::string> runsOf(std::string_view text, const TextFormat& format = {}) {
    std::vector<std::string> runs;
    for (const TextRun& run : assets.layOut(text, format).runs) runs.push_back(run.text);
    return runs;
  }

  Resources resources{harness::resourceDirectory()};
  Assets assets{resources, game::fontCatalogue};
};

TEST_F(TextLayoutTest, WrapsWhereAReaderExpects) {
  struct Case {
    std::string_view text;
    std::string_view roomFor;
    std::vector<std::string> lines;
  };
  // The cases cover, in order: a space swallowed at a break, a word too long for any line, a
  // script that breaks between characters, a full stop that may not begin a line, an opening
  // bracket that may not end one, and room for less than one character, where a line still takes
  // one so that the layout moves on.
  const std::vector<Case> cases{
      {"one two  three\nfour", "one two", {"one two", "three", "four"}},
      {"oooooooo o", "ooo", {"ooo", "ooo", "oo", "o"}},
      {"右右右右右", "右右右", {"右右右", "右右"}},
      {"右右右。右", "右右右", {"右右", "右。右"}},
      {"右右「右」", "右右右", {"右右", "「右」"}},
      {"右右", "i", {"右", "右"}},
  };
  for (const auto& [text, roomFor, lines] : cases) {
    // The width comes from the font itself, and the extra 1 keeps rounding from pushing out the
    // last character.
    const TextFormat format{.wrapWidth = assets.textSize(roomFor, {}).x + 1};
    EXPECT_THAT(runsOf(text, format), ElementsAreArray(lines));
    // A wrapped text reports the width it was given, not that of its longest line.
    EXPECT_EQ(assets.textSize(text, format).x, format.wrapWidth);
    // An empty text is as high as one line, so it serves as the unit.
    EXPECT_FLOAT_EQ(assets.textSize(text, format).y, assets.textSize("", {}).y * lines.size());
  }
}

TEST_F(TextLayoutTest, CentresEachLineByItself) {
  const TextLayout layout = assets.layOut("a long line\nshort", {.wrapWidth = 200, .align = Align::centre});
  ASSERT_EQ(layout.runs.size(), 2U);
  // With 200 to fill, the middle of either line has to be at 100, however long the line is.
  for (const TextRun& run : layout.runs) EXPECT_NEAR(run.pen.x + run.width / 2, 100, 0.5);
}

TEST_F(TextLayoutTest, TakesWhatAFaceLacksFromTheJapaneseOne) {
  const TextLayout layout = assets.layOut("No.設定1", {.font = game::Font::domBold});
  ASSERT_THAT(runsOf("No.設定1", {.font = game::Font::domBold}), ElementsAre("No.", "設定", "1"));
  EXPECT_NE(layout.runs[1].typeface, layout.runs[0].typeface);
  // The pen moves on by the widths of both earlier runs, though they come from different faces.
  EXPECT_NEAR(layout.runs[2].pen.x, layout.runs[0].width + layout.runs[1].width, 0.5);
}

TEST_F(TextLayoutTest, ShowsAQuestionMarkForBrokenBytesAndUnknownCharacters) {
  using namespace std::string_view_literals;
  // Bytes that form no valid character give one mark each: a sequence cut short, an overlong form,
  // a surrogate, and a value above U+10FFFF. A valid character that the face lacks gives a single
  // mark for its four bytes. Control characters vanish, and the sv suffix keeps the zero byte from
  // ending that text early.
  const std::map<std::string_view, std::string> shown{
      {"a\xFFz", "a?z"},   {"cut\xE8\xA8", "cut??"},     {"\xC0\xAF", "??"}, {"\xED\xA0\x80", "???"},
      {"\U0001F600", "?"}, {"\xF7\xBF\xBF\xBF", "????"}, {"a\0z\r"sv, "az"},
  };
  for (const auto& [bytes, text] : shown)
    EXPECT_THAT(runsOf(bytes, {.font = game::Font::c64}), ElementsAre(text));
}

TEST_F(TextLayoutTest, TheTightestLabelsFitTheirPlaces) {
  EXPECT_THAT(runsOf("You win", {.font = game::Font::eightBit}), ElementsAre("YOU WIN"));
  EXPECT_LE(assets.textSize("YOU WIN", {.font = game::Font::eightBit, .size = 50}).x, 370);
  EXPECT_LE(assets.textSize("03", {.font = game::Font::c64, .size = 50}).x, 90);
}

TEST_F(TextLayoutTest, NamesWhatIsMissing) {
  static constexpr std::array faces{
      FontFace{.name = "odd", .family = "No Such Family", .package = "fonts-odd"}};
  // Making the assets does not fail yet; the missing family comes to light when a text is
  // measured. The error has to name the package, which tells the reader more than the family
  // would.
  Assets lacking(resources, {.faces = faces});
  EXPECT_THAT([&] { lacking.textSize("a", {.font = "odd"}); },
              ThrowsMessage<ResourceError>(HasSubstr("fonts-odd")));
  EXPECT_THAT([&] { assets.pictureSize("absent.png"); },
              ThrowsMessage<ResourceError>(HasSubstr("absent.png")));
  EXPECT_THROW(assets.pictureSize("assets/sounds/coin.wav"), ResourceError);
}

}  // namespace
}  // namespace test
