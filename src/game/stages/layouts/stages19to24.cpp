/*
 * Builds six stages, each function filling the Stage it is given and handing nothing back. All of
 * them paint the sky first, then place scenery, prizes and the catcher as fixed coordinates, with
 * helpers for the shapes that are shared or long. A position is the centre of a body and y grows
 * downwards, so a ground at y 313 with height 100 has its top at 263, and negative y lies high up.
 * Bodies are placed by eye against one another, not linked, so moving one means recomputing the
 * edges of its neighbours.
 */
#include "game/stages/contraptions/chain.h"
#include "game/stages/contraptions/structures.h"
#include "game/stages/layouts/layouts.h"
#include "game/stages/pickups/ballPickup.h"

namespace game {
namespace {

// Used for the walls of the shaft and also for the loose block and box inside it in stage21, so a
// change here alters both.
constexpr Material shaftBody = {.density = 0.01f, .bounce = 0.3f, .friction = 0.05f};

// Stages 20 and 21 place all their own drums through this, and both call renewBlastCircles only
// after the last one is in.
void wideBlastDrum(Stage& stage, float x, float y) { stage.makeDramkan2(x, y, {25, 40}); }

// Two walls over a long floor, all of which a blast strikes.
void narrowShaft(Stage& stage, float leftWallTop) {
  constexpr Ground wall{.material = shaftBody, .myName = BodyName::ground};
  constexpr float foot = 230;
  stage.ground({477, 115}, {30, 230}, wall);
  stage.ground({450, 313}, {1000, 100}, wall);
  // The right foot stays at 230 while the top varies, so centre and height both come from
  // leftWallTop: 50 gives centre 140 and height 180, and 0 gives centre 115 and height 230, level
  // with the right wall. The top must stay above the foot (less than 230), or the height is zero
  // or negative. Both walls end 33 above the floor, whose top is at 263.
  stage.ground({395, (leftWallTop + foot) / 2}, {30, foot - leftWallTop}, wall);
}

void threeStoreyFrame(Stage& stage) {
  constexpr Wood plank{.material = {.density = 1, .bounce = 0, .friction = 0.5f},
                       .stroke = {.color = {50, 50, 10}, .width = 1}};
  // The float literal keeps the fraction, about 65.33; with whole numbers the division would give
  // 65.
  constexpr Vec2 post{14, 196.0f / 3};
  constexpr Vec2 beam{105, 14};
  for (const float x : {370, 463, 561}) stage.wood({x, -30}, post, plank);
  // The top storey has its own spacing, with beams 40 above the post centres. Posts reach up to
  // about -62.67 and the beams' undersides are at -63, so they all but touch. The two beams of a
  // storey meet over the middle post at 463.
  for (const float x : {412, 516}) stage.wood({x, -70}, beam, plank);
  // The lower storeys repeat one pattern, with beams 45 above the post centres: y 65 puts them at
  // 20, and y 235 at 190. That leaves about 5.33 between the tops of the posts and the beams at
  // the start.
  for (const float y : {65, 235}) {
    for (const float x : {373, 463, 561}) stage.wood({x, y}, post, plank);
    for (const float x : {414, 512}) stage.wood({x, y - 45}, beam, plank);
  }
}

}  // namespace

// The catcher drops through the stage again, from much higher up.
void stage19(Stage& stage) {
  stage.sky(nightSky);
  stage.logo({240, 210});
  stage.host.hideAds();
  openShaft(stage);
  stage.makeCatcher(440, -1000);
}

// The catcher stands inside a wooden frame, on a rope bridge over a row of drum cans.
void stage20(Stage& stage) {
  stage.sky({.from = {70, 90, 130}, .to = {50, 10, 0}, .backdrop = {0, 0, 0, 80}, .darkClouds = true});
  stage.host.openingCamera(stepBack);
  for (const float x : series(350, 750, 80)) wideBlastDrum(stage, x, 250);
  // Stands exactly on the first drum of the row below: its foot is at 210 + 20 = 230, and that
  // drum's top is at 250 - 20 = 230.
  wideBlastDrum(stage, 350, 210);
  for (const float x : series(345, 665, 40)) wideBlastDrum(stage, x, 160);
  for (const float y : series(440, 480, 20)) {
    for (const float x : {200, 310, 420}) stage.makeCoin(x, y);
  }
  for (const float x : {750, 810}) stage.makeStar(x, -240, {20, 20});
  stage.host.renewBlastCircles();
  stage.host.hideAds();
  ropeBridge(stage);
  stage.ground({555, -260}, {550, 80});  // roof
  stage.ground({-140, -110}, {80, 380});

  // The pickup's cage, and the ledges that lead to it.
  stage.ground({1275, -295}, {150, 10}, {.rotation = -9});
  // This ledge ends at 1330 and the right wall of the cage begins at 1370, so the way up into the
  // cage is 40 wide.
  stage.ground({1305, -365}, {50, 10});
  stage.ground({1330, -415}, {100, 10});
  stage.ground({1285, -395}, {10, 50});
  stage.ground({1375, -370}, {10, 80});
  // Only the first entry names Vec2; the list takes its element type from that one, and the bare
  // braces convert to it.
  for (const Vec2 at : {Vec2{170, -465}, {430, -565}, {630, -665}, {810, -645}}) stage.ground(at, {100, 10});
  stage.ground({906, -638}, {100, 10}, {.rotation = 8});

  // Walls are 91 wide, so a step of 91 makes neighbours touch and a larger one leaves a crack: 91
  // to 212 leaves 30, 212 to 313 leaves 10, and 313 to 424 leaves 20. The next two pieces carry on
  // at 697 and 788, again 91 apart.
  for (const float x : {0, 91, 212, 313, 424, 515, 606}) stage.makeWall(x, 262, 91, 177);
  stage.makeWall(697, 223, 91, 177);
  stage.ground({788, -20}, {91, 300}, namedGround);
  threeStoreyFrame(stage);
  stage.makeCatcher(410, 100);
  ballPickup(stage, pickups::bouncyShotGunBall);
}

// The catcher is boxed in at the top of a shaft, like a shell in a mortar.
void stage21(Stage& stage) {
  constexpr Wood box{.material = shaftBody};
  stage.sky(withBackdrop(nightSky, {0, 0, 0, 210}));
  stage.host.openingCamera(stepBack);
  stage.host.hideAds();
  for (const float x : series(530, 950, 20)) stage.makeCoin(x, 250);
  stage.makeStar(412, 225, {20, 20});
  stage.ground({456, -15}, {10, 50},
               {.material = {.density = 1, .bounce = 0.3f, .friction = 0}, .rotation = -30});
  narrowShaft(stage, 50);
  // The top of this block, 110 - 50 = 60, is the floor of the box. The sides run from there up to
  // 20, where the underside of the lid rests, and the catcher at y 40 starts halfway between.
  // Shift all of them together.
  stage.wood({440, 110}, {50, 100}, {.material = shaftBody, .fill = grey(50)});
  for (const float x : {420, 470}) stage.wood({x, 40}, {10, 40}, box);
  stage.wood({440, 15}, {50, 10}, box);
  for (const float y : {200, 240}) {
    for (const float x : {420, 445}) wideBlastDrum(stage, x, y);
  }
  stage.host.renewBlastCircles();
  stage.makeCatcher(430, 40);
}

// The shaft is packed with bouncy slabs, and stars rain from far above.
void stage22(Stage& stage) {
  constexpr Wood slab{.material = {.density = 1, .bounce = 0.5f, .friction = 0.1f}, .fill = grey(80)};
  stage.sky({.from = black, .to = {10, 10, 0}, .backdrop = {0, 0, 0, 180}, .darkClouds = true});
  stage.host.openingCamera(stepBack);
  stage.host.hideAds();
  for (const float x : series(530, 950, 60)) stage.makeCoin(x, 250);
  for (const float x : series(0, 880, 110)) {
    for (const float y : {-750, -1300, -1850}) stage.makeStar(x, y, {10, 10});
  }
  narrowShaft(stage, 0);
  // Here y is the top edge of a slab, and adding half its height gives the centre. The step equals
  // the height, so the slabs touch without overlapping. The shaft is 52 wide inside, from 410 to
  // 462, and a slab takes up 50 of that.
  for (const float y : series(70, 250, 15)) stage.wood({435, y + 7.5f}, {50, 15}, slab);
  stage.makeCatcher(442, -220, 90);
}

// The chained catcher falls over a post, beside a heap of drum cans and stars.
void stage23(Stage& stage) {
  stage.sky(nightSky);
  // It looks round but is square, on purpose.
  stage.disc({1100, 200}, 10, {.material = woodBody}).myName = BodyName::wood;
  stage.host.openingCamera({.to = {40, 40}, .scale = 0.5f});
  for (const float x : series(250, 340, 30)) stage.makeCoin(x, -40);
  for (const float x : series(720, 800, 20)) {
    for (const float y : {180, 200}) stage.makeStar(x, y, {20, 20});
  }
  for (const float x : series(710, 830, 30)) {
    for (const float y : {260, 300}) stage.makeDramkan1(x, y, {27, 42});
  }
  stage.wood({330, 220}, {35, 35}, {.material = defaultMaterial});
  stage.ground({575, 155}, {200, 110});
  stage.ground({675, 75}, {200, 150});
  stage.ground({295, 20}, {90, 100});
  stage.ground({110, 313}, {520, 100});  // upper floor
  stage.ground({285, 360}, {870, 100});  // lower floor
  stage.ground({830, 205}, {40, 110});   // post
  stage.ground({890, 400}, {580, 160});
  stage.ground({910, 325}, {120, 20}, {.rotation = -10});
  stage.ground({1028.5f, 314}, {121, 20});
  stage.ground({1136, 322}, {100, 20}, {.rotation = 10});
  stage.triangle({370, 298}, {.scale = {1, 0.97f}});
  // Caps the post: both span 810 to 850, and the centre of the disc lies on the post's top edge at
  // 150. With no friction, the chain can slide over it.
  stage.disc(
      {830, 150}, 20,
      {.type = BodyType::fixed, .material = {.density = 0.1f, .bounce = 0, .friction = 0}, .radius = 20});
  // The ball starts at 440 and the catcher at 845, on opposite sides of the post's centre at 830,
  // so the chain comes down across it.
  chainedCatcher(stage,
                 {.catcher = {.at = {845, -120}, .hasLeg = false, .mittRaise = 5},
                  .ball = {440, -120},
                  .chain = {.origin = {430, -120}, .count = 18, .lastJointX = 860, .tint = {10, 110, 220}}});
}

// The catcher hangs far off on a chain of boards, beyond a field of stars and drum cans.
void stage24(Stage& stage) {
  stage.sky({.from = {10, 50, 130}, .to = {50, 10, 0}, .backdrop = {0, 0, 0, 20}, .darkClouds = true});
  stage.host.openingCamera({.to = {80, 100}, .scale = 0.4f, .form = OpeningCamera::Form::scaleOnly});
  stage.host.hideAds();
  for (const float x : series(250, 350, 50)) stage.makeCoin(x, -40);
  for (const float x : series(710, 1130, 60)) stage.makeCoin(x, -230);
  for (const float x : series(700, 800, 20)) {
    for (const float y : series(80, 170, 30)) stage.makeStar(x, y, {20, 20});
  }
  for (const float x : series(680, 905, 45)) {
    for (const float y : {210, 255}) stage.makeDramkan1(x, y, {27, 42});
  }
  stage.makeStar(300, -300, {20, 20});
  stage.ground({295, -180}, {90, 100});
  // These floors end at 370 and begin again at 550, leaving a pit 180 wide. The ground placed next
  // is its bottom, with its top at 360, 97 below the floors.
  for (const float x : {110, 810}) stage.ground({x, 313}, {520, 100});  // floors
  stage.ground({510, 410}, {520, 100});
  stage.ground({575, 245}, {50, 70});
  stage.ground({1055, 195}, {150, 30});
  stage.ground({1135, 60}, {70, 560});  // far wall
  stage.ground({825, 100}, {50, 160});
  stage.ground({825, -130}, {50, 60});
  stage.ground({-115, 10}, {70, 460});   // behind the pitcher
  stage.ground({900, -190}, {400, 60});  // ceiling
  // The way in is the 30-wide gap between the end of the floor at 1070 and the far wall at 1100,
  // then under the foot of that wall at 340, which is 50 above this piece.
  stage.ground({1150, 395}, {160, 10});  // the pickup's pocket
  stage.ground({1180, 265}, {60, 10});
  stage.ground({1215, 300}, {10, 80});
  stage.triangle({560, 75}, {.scale = {1, 0.97f}, .rotation = -60});
  stage.ground({545, -85}, {30, 40});
  stage.ground({630, -65}, {20, 20});
  stage.ground({575, -165}, {30, 40});
  // Has as many pieces as the chain in stage23 but covers 540 units instead of 430, so count,
  // spacing and lastJointX need to be changed together.
  chainedCatcher(stage, {.catcher = {.at = {970, -135}, .rotation = 90, .hasLeg = false},
                         .ball = {440, -120},
                         .chain = {.origin = {430, -120},
                                   .piece = chainBoard,
                                   .count = 18,
                                   .spacing = 28,
                                   .lastJointX = 970,
                                   .tint = {150, 30, 11}}});
  ballPickup(stage, pickups::ironShotGunBall);
}

}  // namespace game
