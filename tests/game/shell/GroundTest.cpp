/*
 * Compares the ground's collision pieces with its pictures, and checks the heights on which the
 * stages rely. The point tests build on each other: holds() asks one convex piece, isSolid() a
 * whole body, and surfaceUnder() steps down the world until isSolid() agrees.
 */
#include "engine/render/Bitmap.h"
#include "game/shell/shapes/ShapeData.h"
#include "support/TestGame.h"

namespace test {
namespace {

constexpr Vec2 terrainCentre{450, 10};  // in both stages

// The point must lie on the inner side of each edge, which works for convex pieces with corners in
// this order. In a square from (0, 0) to (10, 10) the left edge runs from (0, 10) to (0, 0): x = 5
// gives 0 < -50 and passes, x = -1 gives 0 < 10 and is outside.
bool holds(const Polygon& piece, Vec2 point) {
  Vec2 start = piece.corners().back();
  for (const Vec2 end : piece.corners()) {
    if ((end.x - start.x) * (point.y - start.y) < (end.y - start.y) * (point.x - start.x)) return false;
    start = end;
  }
  return true;
}

bool isSolid(const std::vector<Fixture>& body, Vec2 point) {
  return std::ranges::any_of(body, [&](const Fixture& piece) { return holds(piece.polygon, point); });
}

// Where the first rock lies below a point of the world.
float surfaceUnder(std::string_view name, Vec2 point) {
  const std::vector<Fixture> body = game::ground::physicsData().get(name);
  while (point.y < 600 && !isSolid(body, point - terrainCentre)) point.y += 0.5f;
  // A result of 600 or more means that no rock was met.
  return point.y;
}

TEST(Ground, EachPictureShowsJustWhatIsSolid) {
  // Paint may overhang the rock by this much. It also keeps the probes inside the picture: the
  // first one looks up from row 16 to row 0.
  constexpr int grassHeight = 16;
  for (const std::string name : {"ground1", "ground2"}) {
    const std::vector<Fixture> body = game::ground::physicsData().get(name);
    const Bitmap picture = Bitmap::load(harness::resourceDirectory() / "assets/ground" / (name + ".png"));
    ASSERT_EQ(picture.size(), (Vec2{1024, 1024}));
    for (int y = grassHeight; y < 1024 - grassHeight; y += 9) {
      for (int x = grassHeight; x < 1024 - grassHeight; x += 9) {
        // Takes the pixel's centre and moves the origin to the middle of the picture, where the
        // body has its own.
        const bool solid = isSolid(body, Vec2{x + 0.5f, y + 0.5f} - picture.size() / 2);
        const auto painted = [&](int dx, int dy) { return picture.at(x + dx, y + dy).a > 128; };
        const bool deepInside = painted(0, 0) && painted(0, -grassHeight) && painted(0, grassHeight) &&
                                painted(-grassHeight, 0) && painted(grassHeight, 0);
        ASSERT_TRUE(solid ? painted(0, 0) : !deepInside) << name << " at " << x << ", " << y;
      }
    }
  }
}

TEST(Ground, LiesWhereTheStagesStandOnIt) {
  EXPECT_EQ(surfaceUnder("ground2", {0, -95}), -70);  // the pitchers' feet
  EXPECT_EQ(surfaceUnder("ground1", {130, 63}), 88);
  for (float x : {680, 707, 735}) EXPECT_EQ(surfaceUnder("ground1", {x, 0}), 257.5f) << "the ledge at " << x;
  for (float x : {912, 928}) EXPECT_EQ(surfaceUnder("ground1", {x, 0}), 395) << "the pit floor at " << x;
  // The search starts below the ledge's surface. Were (x, 330) inside rock, it would return 330 at
  // once and fail.
  for (float x = 660; x <= 920; x += 10)
    EXPECT_GT(surfaceUnder("ground1", {x, 330}), 350) << "a star at " << x;
}

TEST(Ground, ScalesItsPiecesAndLabelsNone) {
  const auto shapes = game::ground::physicsData();
  EXPECT_EQ(game::ground::physicsData(2).get("ground2")[0].polygon.corners()[0],
            shapes.get("ground2")[0].polygon.corners()[0] * 2);
  // Fixture ids count from one, unlike get(): size() is the last valid index, and 0 throws.
  EXPECT_EQ(shapes.getFixtureId("ground1", shapes.get("ground1").size()), "");
  EXPECT_THROW(shapes.getFixtureId("ground1", 0), std::out_of_range);
}

}  // namespace
}  // namespace test
