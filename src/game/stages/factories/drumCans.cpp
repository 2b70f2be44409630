// Drum cans. Only a projectile sets one off; a neighbour's blast merely throws it about.
#include "game/stages/Stage.h"

namespace game {
namespace {

// The same box whatever the size of the picture.
constexpr BodyDef drumBody{
    .material = {.density = 15.5f, .bounce = 0.1f, .friction = 10},
    .polygon = {{-11.5f, -19.5f}, {11.5f, -19.5f}, {11.5f, 19}, {-11.5f, 19}},
};
constexpr int dramKanBonus = 100;
constexpr float narrowSpread = 5;
constexpr float wideSpread = 50;

void placeDrumCan(Stage& stage, Vec2 at, Vec2 size, float spread) {
  Image& can = stage.picture({.file = "dramKan.png", .size = size, .at = at}, drumBody, BodyName::dramKan);
  can.onCollision([&host = stage.host, &can, spread](const Collision& hit) {
    if (hit.other.myName != BodyName::ball) return;
    host.blowUp(can.position(), spread);
    host.addBonus(dramKanBonus);
    can.remove();  // and with it any other contact of this step
  });
}

}  // namespace

void Stage::makeDramkan1(float x, float y, Vec2 size) { placeDrumCan(*this, {x, y}, size, narrowSpread); }

void Stage::makeDramkan2(float x, float y, Vec2 size) { placeDrumCan(*this, {x, y}, size, wideSpread); }

}  // namespace game
