/*
 * Draws small scenes on an offscreen canvas and reads the pixels back, to hold the renderer to
 * exact places, colours and edges. The fixture owns a game, a folder for pictures made on the
 * spot, the assets and a 480 by 320 canvas. A test fills the view, calls draw() and then asks
 * about single pixels, levels of green or the bounds of what is bright. The canvas keeps its old
 * pixels until the next draw(), so a change to the view shows only after another one.
 */
#include <limits>

#include "engine/display/Image.h"
#include "engine/render/Bitmap.h"
#include "engine/render/OffscreenCanvas.h"
#include "support/TestGame.h"

namespace test {
namespace {

constexpr Color red{255, 0, 0};
constexpr Color blue{0, 0, 255};
constexpr Box wholeView{0, 0, 480, 320};

// A channel may differ by anything under 6, which absorbs the rounding of blends and filters:
// grey(60) passes for grey(64), grey(58) does not.
MATCHER_P(IsAbout, color, "") {
  *result_listener << arg.r << ' ' << arg.g << ' ' << arg.b;
  return std::abs(arg.r - color.r) < 6 && std::abs(arg.g - color.g) < 6 && std::abs(arg.b - color.b) < 6;
}

// An empty scene on a canvas with a pixel to each of the view's.
class RendererTest : public testing::Test {
 protected:
  RendererTest() {
    game.engine().scenes().add("empty", [](Scope&) { return std::make_unique<Scene>(); });
    game.engine().scenes().change("empty");
    // A change of scene is only a request, so a frame runs before anything is put in the view.
    game.frames(1);
  }

  Group& view() { return game.scope().view; }
  void draw() { canvas.draw(game.engine()); }

  // The levels of green in a part of the canvas.
  std::vector<float> greensIn(int left, int top, int width, int height) const {
    // Green is 255 in white but 0 in black, red and blue, so this one channel tells white from the
    // other plain colours.
    std::vector<float> levels;
    for (int y = top; y < top + height; ++y) {
      for (int x = left; x < left + width; ++x) levels.push_back(canvas.pixel(x, y).g);
    }
    return levels;
  }
  // Levels between the two extremes come from pixels that an edge covers in part, so their number
  // measures how soft the edges are.
  static long halfTonesIn(const std::vector<float>& levels) {
    return std::ranges::count_if(levels, [](float level) { return level > 40 && level < 215; });
  }
  // Around all that is bright on the canvas.
  Box inkBounds() const {
    // enclosure must leave out the empty box this starts from, or the bounds would stretch to it.
    // A bright pixel counts as a box of 1 by 1, so pixels 220 to 249 give a left of 220 and a
    // width of 30.
    Box bounds;
    for (int y = 0; y < 320; ++y) {
      for (int x = 0; x < 480; ++x) {
        if (canvas.pixel(x, y).g > 127)
          bounds = enclosure(bounds, {static_cast<float>(x), static_cast<float>(y), 1, 1});
      }
    }
    return bounds;
  }

  std::string savePicture(const std::string& name, const Bitmap& bitmap) const {
    bitmap.savePng(folder.path() / name);
    return folder.path() / name;
  }

  TestGame game;
  harness::TemporaryDirectory folder;
  // Has to be declared before canvas, which is constructed from it.
  Assets assets{Resources(harness::resourceDirectory()), game::fontCatalogue};
  OffscreenCanvas canvas{assets, 480, 320};
};

TEST_F(RendererTest, APictureKeepsItsPlaceAndColourWhateverItsMarginsAndWheneverItLoads) {
  view().add<Image>({.file = savePicture("empty.png", Bitmap(8, 8))});
  view().add<Image>({.file = savePicture("first.png", Bitmap(8, 8, {255, 0, 0, 255})), .at = {20, 20}});
  draw();

  Bitmap spot(200, 160);
  // The spot fills x 120 to 149 and y 40 to 59 of the picture. Centred on (200, 180), the picture
  // begins at (200 - 100, 180 - 80) = (100, 100), which puts the spot at (220, 140).
  for (int y = 40; y < 60; ++y) std::fill_n(&spot.at(120, y), 30, Pixel{0, 255, 0, 255});
  // This picture comes in after a draw that has already used two others, and the red one must
  // still be right afterwards.
  auto& picture = view().add<Image>({.file = savePicture("spot.png", spot), .at = {200, 180}});
  draw();
  EXPECT_THAT(canvas.pixel(20, 20), IsAbout(red));
  EXPECT_EQ(inkBounds(), (Box{220, 140, 30, 20}));

  // Seen from the picture's centre, the spot reaches from 20 to 50 across and from -40 to -20
  // down. A quarter turn takes (x, y) to (-y, x), hence 20 to 40 across and 20 to 50 down.
  picture.setRotation(90);
  draw();
  EXPECT_EQ(inkBounds(), (Box{220, 200, 20, 30}));
}

TEST_F(RendererTest, LetterboxesAndClipsTheView) {
  // The gradient runs from top to bottom, so the enormous width leaves the colours alone and only
  // tries the clipping at the sides.
  view().add<Rect>({.box = {-1e7f, 0, 2e7f, 320}, .fill = Gradient{red, blue}});
  // The view fits at a scale of min(400 / 480, 160 / 320) = 0.5. It is then 240 wide and leaves
  // (400 - 240) / 2 = 80 black columns on either side, so pixels 80 to 319 belong to it.
  OffscreenCanvas wide(assets, 400, 160);
  wide.draw(game.engine());
  EXPECT_THAT(wide.pixel(79, 80), IsAbout(black));
  EXPECT_THAT(wide.pixel(80, 0), IsAbout(red));
  EXPECT_THAT(wide.pixel(200, 80), IsAbout(mix(red, blue, 0.5f)));
  EXPECT_THAT(wide.pixel(319, 159), IsAbout(blue));
  EXPECT_THAT(wide.pixel(320, 80), IsAbout(black));
}

TEST_F(RendererTest, SmoothsEdgesButLeavesNoSeamInTheGround) {
  view().add<Rect>({.box = wholeView});
  Group& ground = view().addGroup();
  // The two black halves meet inside pixel column 240. Were both edges smoothed there, the left
  // would leave 0.6 of the white and the right 0.4 of that, a seam with a level of about 0.24 *
  // 255 = 61.
  ground.setPosition({240.4f, 160});
  ground.add<Rect>({.box = {-300, 0, 300, 300}, .fill = black});
  ground.add<Rect>({.box = {0, 0, 300, 300}, .fill = black});
  view().add<Circle>({.at = {50, 50}, .radius = 20, .fill = black});
  for (const float slope : {0, 7}) {
    ground.setRotation(slope);
    draw();
    EXPECT_THAT(greensIn(200, 180, 80, 100), testing::Each(0));
  }
  // The loop leaves the ground turned by 7 degrees, so its upper edge crosses the pixel rows at a
  // slant and has to show half tones.
  EXPECT_GT(halfTonesIn(greensIn(200, 150, 100, 25)), 50);
  EXPECT_GT(halfTonesIn(greensIn(25, 25, 50, 50)), 50);
}

TEST_F(RendererTest, SkipsOnlyWhatIsReallyCovered) {
  view().add<Rect>({.box = wholeView, .fill = red});
  view().add<Rect>({.box = {20, 20, 100, 100}, .fill = blue});
  view().add<Rect>({.box = {140, 20, 100, 100}, .fill = blue, .alpha = 0.5f});
  view().add<Rect>({.box = {280, 40, 100, 100}, .fill = blue}).setRotation(45);
  view().add<Rect>({.box = {20, 150, 150, 150}, .fill = blue, .cornerRadius = 30});
  view().add<Rect>({.box = {60, 60, 10, 10}});
  draw();
  // The first four points lie one pixel outside the plain blue square. (285, 45) is in the box of
  // the turned square before its turn but beyond its slanted side, and (22, 152) is in the corner
  // that the radius of 30 cuts away. Red must have been drawn under both, although a blue box
  // surrounds them.
  for (const auto& [x, y] : {std::pair{19, 70}, {120, 70}, {70, 19}, {70, 120}, {285, 45}, {22, 152}}) {
    EXPECT_THAT(canvas.pixel(x, y), IsAbout(red)) << x << ' ' << y;
  }
  EXPECT_THAT(canvas.pixel(20, 20), IsAbout(blue));
  EXPECT_THAT(canvas.pixel(65, 65), IsAbout(white));
  EXPECT_THAT(canvas.pixel(190, 70), IsAbout(mix(red, blue, 0.5f)));
}

TEST_F(RendererTest, TintsMirrorsAndAddsPicturesWithNoDarkFringe) {
  Bitmap leftHalf(64, 64);
  // The right half stays fully transparent. If its black leaked into the filtered edge, a half
  // covered pixel on white would drop to about 0.5 * 127 + 0.5 * 255 = 191.
  for (int y = 0; y < 64; ++y) std::fill_n(&leftHalf.at(0, y), 32, Pixel{255, 255, 255, 255});
  const std::string file = savePicture("half.png", leftHalf);
  view().add<Rect>({.box = {0, 0, 480, 200}});
  view().add<Rect>({.box = {0, 200, 480, 120}, .fill = blue});
  view().add<Image>({.file = file, .size = {180, 180}, .at = {100, 100}});
  // The picture spans x 210 to 390. Mirrored, its opaque half lies from 300 to 390 and the empty
  // one shows the white ground at 290.
  view().add<Image>({.file = file, .size = {180, 180}, .at = {300, 100}, .tint = red, .scale = {-1, 1}});
  view().add<Image>({.file = file, .at = {100, 260}, .tint = red, .blend = Blend::add});
  draw();
  EXPECT_THAT(greensIn(90, 100, 20, 1), testing::Each(testing::Gt(250)));
  EXPECT_THAT(canvas.pixel(290, 100), IsAbout(white));
  EXPECT_THAT(greensIn(305, 10, 85, 180), testing::Each(0));
  // White tinted red is red, and added to the blue ground it gives magenta.
  EXPECT_THAT(canvas.pixel(90, 260), IsAbout(Color{255, 0, 255}));
}

TEST_F(RendererTest, PicksTheCopyOfAPictureThatSuitsItsSize) {
  Bitmap stripes(64, 64, {0, 0, 0, 255});
  // One row in four is white, so a fair average is 255 / 4, about 64. At a size of 8 a pixel
  // stands for 8 rows, and sampling a single row would give black or white instead.
  for (int y = 0; y < 64; y += 4) std::fill_n(&stripes.at(0, y), 64, Pixel{255, 255, 255, 255});
  const std::string file = savePicture("stripes.png", stripes);
  // Only its name ties this copy to stripes.png, so it must lie in the same folder. It is plain
  // red to show which of the two was drawn.
  savePicture("stripes@2x.png", Bitmap(128, 128, {.r = 255, .a = 255}));
  view().add<Image>({.file = file, .size = {8, 8}, .at = {20, 20}});
  view().add<Image>({.file = file, .at = {200, 160}, .scale = {2, 2}});
  draw();
  EXPECT_THAT(canvas.pixel(20, 20), IsAbout(grey(64)));
  EXPECT_THAT(canvas.pixel(200, 160), IsAbout(red));
}

TEST_F(RendererTest, CentresTheInkOfEveryFace) {
  for (const FontFace& face : game::fontFaces) {
    for (const std::string_view label : {"HUH", "国国"}) {
      // The bounds take in whatever is bright, so the label before this one has to go first.
      view().removeChildren();
      view().add<Text>({.text = label, .font = face.name, .size = 40, .at = game::screenCentre});
      draw();
      EXPECT_LT(length(inkBounds().centre() - game::screenCentre), 2) << face.name << ' ' << label;
    }
  }
}

TEST_F(RendererTest, ATextThatHasGrownEndsUpAsSharpAsOneMadeLarge) {
  Text& large = view().add<Text>({.text = "Sharp", .size = 60, .at = game::screenCentre});
  draw();
  // The reference is the count of half tones in a text made at 60. It is taken before the text is
  // removed, so that the two never overlap.
  const long blurOfLarge = halfTonesIn(greensIn(140, 120, 200, 80));
  large.remove();

  Group& camera = view().addGroup();
  camera.setPosition(game::screenCentre);
  camera.add<Text>({.text = "Sharp", .size = 12});
  // At the last zoom the text of 12 is 12 * 5 = 60 high, like the reference. That zoom comes
  // twice, so a further frame and draw pass at the final size before the count.
  for (const float zoom : {1.0f, 2.0f, 3.3f, 5.0f, 5.0f}) {
    camera.setScale(zoom);
    game.frames(1);
    draw();
  }
  EXPECT_NEAR(halfTonesIn(greensIn(140, 120, 200, 80)), blurOfLarge, blurOfLarge / 10.0);
}

TEST_F(RendererTest, EmbossingRingsWhiteLettersAndStaysOutOfTranslucentOnes) {
  view().add<Rect>({.box = wholeView, .fill = white});
  auto& letter = view().add<Text>({.text = "I", .size = 100, .at = {240, 160}, .embossed = true});
  draw();
  // White on white shows nothing but the ring. The four strips run from the middle of the letter
  // to the left, right, top and bottom, and each has to cross it.
  for (const auto& side : {greensIn(210, 160, 30, 1), greensIn(240, 160, 30, 1), greensIn(240, 100, 1, 60),
                           greensIn(240, 160, 1, 60)}) {
    EXPECT_LT(std::ranges::min(side), 150);  // the ring may straddle two pixels
  }

  view().add<Rect>({.box = wholeView, .fill = grey(100)});
  // The grey ground was added after the letter and would hide it.
  letter.toFront();
  letter.setFill(grey(0, 153));
  draw();
  // An alpha of 153 is 153 / 255 = 0.6, which leaves 100 * 0.4 = 40 of the ground. Any ring drawn
  // beneath the letter would shift this level.
  EXPECT_THAT(canvas.pixel(240, 160), IsAbout(grey(40)));
  EXPECT_GT(std::ranges::max(greensIn(240, 160, 30, 1)), 150);
}

TEST_F(RendererTest, AbsurdPlacesAndScalesHarmNothingElse) {
  using Limits = std::numeric_limits<float>;
  // Besides the values that are not finite, 3e38 overflows a float when multiplied by 5, and the
  // square of 1e-30 underflows to zero.
  for (const float absurd : {Limits::quiet_NaN(), Limits::infinity(), 3e38f, -1e20f, 1e6f, 1e-30f, 0.0f}) {
    view().removeChildren();
    for (const bool scaled : {false, true}) {
      Group& group = view().addGroup();
      scaled ? group.setScale(absurd) : group.setPosition({absurd, absurd});
      group.add<Rect>({.box = {-5, -5, 10, 10}, .stroke = {red, 1}, .cornerRadius = 2}).setRotation(10);
      group.add<Circle>({.radius = absurd});
      group.add<Line>({.to = {absurd, 0}});
      group.add<Image>({.file = "coin.png"});
      group.add<Text>({.text = "far\xFF", .embossed = true});
    }
    // Added last, so it lies over whatever the shapes before it manage to draw. If one of them
    // spoils the drawing that follows, this square is lost.
    view().add<Rect>({.box = {400, 300, 10, 10}, .fill = blue});
    draw();
    EXPECT_THAT(canvas.pixel(405, 305), IsAbout(blue)) << absurd;
  }
}

TEST_F(RendererTest, TheDrawModesShowBodiesThroughTheCamera) {
  Group& camera = view().addGroup();
  camera.setPosition({100, 0});
  camera.setScale(0.5f);
  // Through the camera the block spans x 100 + 0.5 * 100 = 150 to 250 and y 50 to 150. Pixel (200,
  // 100) is its middle, and (255, 100) lies just past its right side.
  Rect& block = camera.add<Rect>({.box = {100, 100, 200, 200}, .fill = blue});
  game.scope().physics.addBody(block, {.type = BodyType::fixed});
  view().add<Rect>({.box = {400, 0, 80, 40}});  // a button

  game.scope().setDrawMode(DrawMode::hybrid);
  draw();
  EXPECT_GT(canvas.pixel(200, 100).b, 180);
  EXPECT_GT(canvas.pixel(200, 100).g, 50);
  EXPECT_THAT(canvas.pixel(255, 100), IsAbout(black));

  game.scope().setDrawMode(DrawMode::debug);
  draw();
  // The fill is gone, so the blue falls away while the green of the body stays.
  EXPECT_LT(canvas.pixel(200, 100).b, 50);
  EXPECT_GT(canvas.pixel(200, 100).g, 50);
  EXPECT_GT(canvas.pixel(440, 20).g, 40);
}

}  // namespace
}  // namespace test
