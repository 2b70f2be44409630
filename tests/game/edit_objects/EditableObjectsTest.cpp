/*
 * Drives the stage editor with simulated fingers and checks what each touch does to the objects,
 * their toolbars, the colour sliders, the camera and physics. Each test, or each round of a
 * looping test, builds its own TestEditor, so no selection or flag carries over. Toolbar buttons
 * are pressed by their x alone through tool(), so the object has to be tapped first. Results are
 * read from the live bodies, from what is on the display, or from the saved stage.
 */
#include "support/TestEditor.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view slider = "Horizontal Slider";

TEST(EditableObjects, DragsIgnoreTheZoomAndHoldTheWorldStill) {
  TestEditor game;
  for (Node* object : {game.bodies("wood")[0], &game.batter(), &game.catcher()}) {
    const Vec2 before = object->position();
    const Vec2 grip = TestEditor::onScreen(*object);
    // Empties the record, so that the single click expected below belongs to this object's drag
    // and not to the round before.
    game.takeCalls();
    game.down(grip);
    game.move(grip + Vec2{100, -30});
    // The finger rests for ten frames, which shows that physics stays stopped for the whole hold
    // and not just at the moment of the touch.
    game.frames(10);
    EXPECT_FALSE(game.physicsRuns());
    game.up(grip + Vec2{100, -30});

    EXPECT_EQ(object->position(), (before + Vec2{100, -30}));
    EXPECT_EQ(game.world().position(), (Vec2{50, 150}));
    EXPECT_THAT(game.takeSounds(), ElementsAre("click.wav"));
    EXPECT_TRUE(game.physicsRuns());
  }
}

TEST(EditableObjects, ACancelledTouchEndsTheDrag) {
  TestEditor game;
  game.down(TestEditor::purpleBlock);
  game.cancel(TestEditor::purpleBlock);
  EXPECT_TRUE(game.physicsRuns());
  EXPECT_TRUE(game.cameraPans());
}

TEST(EditableObjects, ADragEndsThoughASecondFingerLocksTheStage) {
  TestEditor game;
  game.engine().input().enableMultitouch();
  game.down(TestEditor::purpleBlock, 1);
  // Finger 1 is still down here, so its release reaches a stage that is already locked. Physics
  // has to start again all the same, or it would stay stopped for good.
  game.press("lockOff.png");
  game.up(TestEditor::purpleBlock, 1);
  EXPECT_TRUE(game.physicsRuns());
}

TEST(EditableObjects, NoThrowBeginsWhileAnotherFingerHoldsAnObject) {
  TestEditor game;
  game.engine().input().enableMultitouch();
  game.down(TestEditor::purpleBlock, 1);
  game.drag(TestEditor::pitcher, TestEditor::pitcher + Vec2{-40, 20}, 5);
  EXPECT_EQ(game.status()->ballsLeft, 100);
  EXPECT_TRUE(game.bodies("ball").empty());
  game.up(TestEditor::purpleBlock, 1);
  EXPECT_TRUE(game.physicsRuns());
}

TEST(EditableObjects, OnlyTheSelectedObjectShowsItsOneToolbar) {
  TestEditor game;
  game.tap(TestEditor::purpleBlock);
  game.tap(TestEditor::purpleBlock);
  // The second tap on the same block must not stack a second toolbar on the first.
  EXPECT_EQ(game.seen("color.png").size(), 1);
  game.tap(TestEditor::onScreen(game.batter()));
  EXPECT_FALSE(game.sees("color.png"));
  EXPECT_TRUE(game.sees("stop.png"));
  game.press("bgColorBtn");
  EXPECT_FALSE(game.seesToolbar());
}

TEST(EditableObjects, ACameraDragStallsOverABlockAndShowsItsPanel) {
  TestEditor game;
  game.tap(TestEditor::tealBlock);
  // Selecting the batter takes the block's toolbar away, so the colour button seen below can only
  // come from the finger passing over the block.
  game.tap(TestEditor::onScreen(game.batter()));
  game.down(TestEditor::emptySky);
  game.move(TestEditor::tealBlock);
  EXPECT_TRUE(game.sees("color.png"));
  EXPECT_TRUE(game.physicsRuns());
  EXPECT_EQ(game.world().position(), (Vec2{50, 150}));
}

TEST(EditableObjects, OnALockedStageATouchDragsTheCameraInstead) {
  TestEditor game;
  game.press("lockOff.png");
  game.takeCalls();
  game.drag(TestEditor::purpleBlock, TestEditor::purpleBlock + Vec2{30, 0}, 3);
  EXPECT_THAT(game.takeSounds(), IsEmpty());
  EXPECT_FALSE(game.seesToolbar());
  // The world starts at x = 50, so the 30 pixels of the drag go to the camera (50 + 30 = 80),
  // while the block keeps its saved place.
  EXPECT_EQ(game.world().x(), 80);
  EXPECT_EQ(game.save()["myObject1X"], 605);
}

TEST(EditableBlock, ResizingPinsItAndStopsAtTheSmallestSide) {
  TestEditor game;
  const Node& post = *game.bodies("wood")[1];
  game.tap(TestEditor::onScreen(post));
  game.tool(380);
  // The post is still dynamic at this point, so the fixed body found at the end is the work of the
  // resizing.
  EXPECT_EQ(post.body()->type(), BodyType::dynamic);
  game.tool(260, 3);
  EXPECT_EQ(post.size().x, 2);
  game.tool(220);
  game.tool(260);
  // The two presses do not cancel out: the width goes from 2 to 5, not back to 2.
  EXPECT_EQ(post.size().x, 5);
  EXPECT_EQ(post.body()->type(), BodyType::fixed);
  // The collision shape has to follow the picture: a width of 5 about the centre puts the corner
  // at -5 / 2 = -2.5.
  EXPECT_EQ(post.body()->fixtures()[0].polygon.corners()[0].x, -2.5f);
}

TEST(ColorSliders, AllColourButtonsShareOneFlag) {
  TestEditor game;
  const auto pressColorOf = [&](Vec2 block) {
    game.tap(block);
    game.tool(180);
    return game.seen(slider).size();
  };
  const auto pressBackgroundColor = [&] {
    game.press("bgColorBtn");
    return game.seen(slider).size();
  };
  EXPECT_EQ(pressColorOf(TestEditor::purpleBlock), 3);
  // The purple block's press left the shared flag on, so this press on another block counts as
  // closing and shows nothing. Only the next one opens the teal block's three sliders.
  EXPECT_EQ(pressColorOf(TestEditor::tealBlock), 0);
  EXPECT_EQ(pressColorOf(TestEditor::tealBlock), 3);
  EXPECT_EQ(pressBackgroundColor(), 0);
  // The background button has just turned the flag off, but selecting the block brings its old
  // sliders back into view. The next press therefore opens again, and has to leave 3 sliders
  // rather than 6.
  game.tap(TestEditor::tealBlock);
  EXPECT_EQ(game.seen(slider).size(), 3) << "they were left behind";
  EXPECT_EQ(pressColorOf(TestEditor::tealBlock), 3) << "and are replaced, not doubled";
  EXPECT_EQ(pressColorOf(TestEditor::tealBlock), 0);

  // The background has two colours with three sliders each, hence 6.
  EXPECT_EQ(pressBackgroundColor(), 6);
  EXPECT_EQ(pressColorOf({312, 210}), 0);
  EXPECT_EQ(pressBackgroundColor(), 6);
  EXPECT_EQ(pressBackgroundColor(), 0);
}

// The background panel's box is see-through; the divider between the two ends' sliders stands on it,
// at full strength, not under it.
TEST(ColorSliders, TheBackgroundPanelsDividerStandsOnItsBox) {
  TestEditor game;
  game.press("bgColorBtn");
  const std::vector<Sight> sliders = game.seen(slider);
  ASSERT_EQ(sliders.size(), 6);
  // The boxes are upright, so two opposite corners inside are enough to prove the whole box
  // inside.
  const auto inside = [](const Box& outer, const Box& inner) {
    return outer.contains({inner.left, inner.top}) && outer.contains({inner.right(), inner.bottom()});
  };
  const std::vector<Sight> sights = harness::sightsOf(game.engine().display());
  // The panel's box is the frontmost thing, short of the screen's size, that holds every slider.
  const auto box = std::ranges::find_if(sights.rbegin(), sights.rend(), [&](const Sight& sight) {
    return sight.box.width < game::contentSize.x &&
           std::ranges::all_of(sliders, [&](const Sight& one) { return inside(sight.box, one.box); });
  });
  ASSERT_NE(box, sights.rend());
  // The divider is recognised by its shape and place: under 8 high, over nine tenths of the box's
  // width, and between the third slider and the fourth, where the first end's sliders stop and the
  // second's begin.
  const auto divider = std::ranges::find_if(sights, [&](const Sight& sight) {
    return sight.box.height < 8 && sight.box.width > box->box.width * 0.9f &&
           sight.box.top > sliders[2].box.bottom() && sight.box.bottom() < sliders[3].box.top;
  });
  ASSERT_NE(divider, sights.end());
  // Later sights are drawn over earlier ones. The right side turns the reverse iterator into a
  // forward index: with 10 sights and the box third from the back, rend() - box is 8, and the
  // index is 7.
  EXPECT_GT(divider - sights.begin(), sights.rend() - box - 1) << "under the box";
}

TEST(EditorBatter, SwingsAtAPlankButNotAtAColouredBlock) {
  for (const std::string block : {"wood1", "myObject1"}) {
    TestEditor game;
    game.load({{"batterX", 800}, {block + "X", 800}, {block + "Y", 190}, {block + "B", "dynamic"}});
    game.takeCalls();
    game.frames(40);
    // One expectation serves both rounds: the sound must be heard for the plank and must be
    // missing for the coloured block.
    EXPECT_EQ(std::ranges::count(game.takeSounds(), "hulk.wav") > 0, block == "wood1") << block;
  }
}

TEST(EditorCatcher, IsPushedTheWayOfEachArrow) {
  const std::vector<std::pair<float, Vec2>> pushes{{180, {-1, 0}}, {220, {0, -1}}, {260, {1, 0}}};
  for (const auto& [x, way] : pushes) {
    TestEditor game;
    game.load({{"catcherX", 800}, {"catcherG", 0}});
    game.tap(TestEditor::onScreen(game.catcher()));
    game.tool(x);
    const Vec2 velocity = game.catcher().body()->linearVelocity();
    // Dividing by the length leaves only the direction to compare, whatever the strength of the
    // push. A catcher that is not pushed at all gives 0 / 0, and the comparison with NaN fails as
    // well.
    EXPECT_LT(length(velocity / length(velocity) - way), 0.01f) << x;
  }
}

TEST(EditorCatcher, AFlipMirrorsHisBodyStandsHimUpAndFreesHim) {
  TestEditor game;
  game.load({{"catcherX", 800}, {"catcherR", 375}, {"catcherB", "static"}, {"catcherG", -0.01}});
  // The sign of this corner's x tells which way the collision shape faces.
  const auto mittX = [&] { return game.catcher().body()->fixtures()[0].polygon.corners()[0].x; };
  const auto litIconX = [&] {
    const std::vector<Sight> icons = game.seen("catcher.png");
    // Of the two icons the lit one is filled with grey(155). If that is not the first, the second
    // is taken.
    return icons.at(icons.at(0).fill == Paint(grey(155)) ? 0 : 1).box.centre().x;
  };
  game.tap(TestEditor::onScreen(game.catcher()));
  EXPECT_LT(mittX(), 0);
  EXPECT_EQ(litIconX(), 453);

  game.tool(460);
  EXPECT_GT(mittX(), 0);
  EXPECT_EQ(litIconX(), 467);
  EXPECT_EQ(game.catcher().scale().x, -1);
  EXPECT_EQ(game.catcher().rotation(), 0);
  // He was loaded as static, so a downward speed shows that the flip has made him movable.
  EXPECT_GT(game.catcher().body()->linearVelocity().y, 0);
}

TEST(EditorPitcher, MoveModeDragsHimInsteadOfThrowing) {
  TestEditor game;
  game.press("pitcherMoveBtn");
  game.drag(TestEditor::pitcher, TestEditor::pitcher + Vec2{40, -100}, 5);
  EXPECT_EQ(game.status()->ballsLeft, 100);
  const Json stage = game.save();
  EXPECT_EQ(stage["pitcherX"], 140);
  EXPECT_EQ(stage["pitcherY"], 140);
  // The circle and the mound travel with the pitcher: they stay 12 above and 25 below his new y of
  // 140.
  EXPECT_EQ(stage["touchCircleY"], 128);
  EXPECT_EQ(stage["moundY"], 165);

  game.press("pitcherMoveBtn");
  EXPECT_FALSE(game.sees("orb.png"));
  game.down({120, 220});
  EXPECT_EQ(game.find("orb.png").fill, Paint(white));
  game.up({100, 220});
  // The ball starts from the moved circle, at the height saved above, and not from the pitcher's
  // old place.
  EXPECT_EQ(game.bodies("ball").at(0)->position(), (Vec2{140, 128}));
}

}  // namespace
}  // namespace test
