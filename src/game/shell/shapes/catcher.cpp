/*
 * Lists the outlines of the catcher and his mitt as polygons of three to seven corners, in two
 * sets: one with the mitts as bodies of their own, one with body and mitt in a single body. Each
 * physicsData() names its arrays and has ShapeData copy them at the given scale. Both sets use the
 * names catcherL and catcherR, so the namespace decides which outline a caller gets.
 */
#include "game/shell/shapes/ShapeData.h"

namespace game {
namespace {

// Only the density varies: the first catcherL below has 2 for its first piece and 0.5 for the
// other two, and every other body uses 1 throughout.
constexpr Fixture piece(float density, Polygon polygon) {
  return {.material = {.density = density, .bounce = 0.1f, .friction = 0.5f}, .polygon = polygon};
}

}  // namespace

namespace catcher {

// The right-facing bodies are not exact mirror images of the left-facing ones, and stay so.
constexpr std::array catcherL{
    piece(2, {{2, 12}, {-1, 10}, {-3, -5}, {7, -8}, {15, 3}, {15, 10}}),
    piece(0.5f, {{1, -16}, {7, -8}, {-3, -5}, {-5, -16}}),
    piece(0.5f, {{1, 16}, {2, 12}, {12, 12}, {13, 16}}),
};

// Neighbouring pieces share corners, so they meet without a gap: {-7, -8} and {3, -5} belong to
// the first two, {-2, 12} to the first and third.
constexpr std::array catcherR{
    piece(1, {{-18, 3}, {-7, -8}, {3, -5}, {1, 10}, {-2, 12}, {-18, 12}}),
    piece(1, {{3, -5}, {-7, -8}, {-1, -16}, {5, -16}}),
    piece(1, {{-13, 16}, {-12, 12}, {-2, 12}, {-1, 16}}),
};

constexpr std::array mittL{
    piece(1, {{-9, 0}, {-12, 1}, {-12, -1}}), piece(1, {{-13, -7}, {-9, -7}, {-12, -5}}),
    piece(1, {{-9, 0}, {-4, -1}, {-12, 1}}),  piece(1, {{-8, -5}, {-3, -5}, {-4, -1}, {-9, 0}}),
    piece(1, {{-9, -7}, {-3, -5}, {-8, -5}}), piece(1, {{-9, -7}, {-3, -5}, {-13, -7}}),
};

// This is mittL mirrored about x = -8, not about the origin: {-9, 0} becomes {-7, 0}, and {-12, 1}
// becomes {-4, 1}. Both mitts therefore lie between x = -13 and x = -3.
constexpr std::array mittR{
    piece(1, {{-4, 1}, {-7, 0}, {-4, -1}}),    piece(1, {{-7, -7}, {-3, -7}, {-4, -5}}),
    piece(1, {{-12, -1}, {-7, 0}, {-4, 1}}),   piece(1, {{-12, -1}, {-13, -5}, {-8, -5}, {-7, 0}}),
    piece(1, {{-13, -5}, {-7, -7}, {-8, -5}}), piece(1, {{-13, -5}, {-7, -7}, {-3, -7}}),
};

ShapeData physicsData(float scale) {
  return ShapeData({{"catcherL", catcherL}, {"catcherR", catcherR}, {"mittL", mittL}, {"mittR", mittR}},
                   scale);
}

}  // namespace catcher

namespace catcherForEdit {

// The triangles with a corner at {-6, -3} close the space between mitt and body. The body differs
// from the one in the other set: its right edge is at 18, not 15.
constexpr std::array catcherL{
    piece(1, {{-9, 0}, {-6, 2}, {-11, 1}, {-11, -1}}),
    piece(1, {{-12, -7}, {-9, -7}, {-11, -5}}),
    piece(1, {{2, 12}, {-1, 10}, {-6, -3}, {-3, -5}, {7, -8}, {18, 3}, {18, 12}}),
    piece(1, {{1, -16}, {7, -8}, {-3, -5}, {-5, -16}}),
    piece(1, {{-6, -3}, {-6, 2}, {-9, 0}}),
    piece(1, {{1, 16}, {2, 12}, {12, 12}, {13, 16}}),
    piece(1, {{-6, -3}, {-1, 10}, {-6, 2}}),
    piece(1, {{-9, -7}, {-3, -5}, {-6, -3}}),
    piece(1, {{-9, -7}, {-3, -5}, {-12, -7}}),
};

constexpr std::array catcherR{
    piece(1, {{12, 1}, {7, 2}, {10, 0}, {12, -1}}),
    piece(1, {{10, -7}, {13, -7}, {12, -5}}),
    piece(1, {{-17, 3}, {-6, -8}, {4, -5}, {7, -3}, {2, 10}, {-1, 12}, {-17, 12}}),
    piece(1, {{4, -5}, {-6, -8}, {0, -16}, {6, -16}}),
    piece(1, {{7, 2}, {7, -3}, {10, 0}}),
    piece(1, {{-12, 16}, {-11, 12}, {-1, 12}, {0, 16}}),
    piece(1, {{2, 10}, {7, -3}, {7, 2}}),
    piece(1, {{4, -5}, {10, -7}, {7, -3}}),
    piece(1, {{4, -5}, {10, -7}, {13, -7}}),
};

ShapeData physicsData(float scale) {
  return ShapeData({{"catcherL", catcherL}, {"catcherR", catcherR}}, scale);
}

}  // namespace catcherForEdit

}  // namespace game
