#include "game/stages/pickups/ballPickup.h"

#include "game/stages/pickups/UnlockPopup.h"

namespace game {
namespace {

constexpr BodyDef itemBody{.type = BodyType::kinematic, .material = prizeBody, .sensor = true};

void take(const StageHost::Ready& scene, const Pickup& pickup, Group& items) {
  // The same step may hold more contacts, with this item or with another of its cluster.
  for (const auto& item : items.children()) item->onCollision({});

  scene.scope.sounds.play("start.wav");
  scene.settings.*pickup.key = true;
  scene.settings.saveSettings();

  // The HUD's buttons stay in reach, but a touch that misses OK must not throw into a halted world.
  auto& shield =
      scene.hudGroup.add<Rect>({.box = Box::around(screenCentre, contentSize * 2), .fill = transparent});
  shield.toBack();
  shield.onTouch([](const Touch&) { return Reply::take; });
  scene.hudGroup.emplace<UnlockPopup>(scene.scope, scene.system, pickup, [&items, &shield] {
    items.remove();
    shield.remove();
  });
}

}  // namespace

bool ballPickup(Stage& stage, const Pickup& pickup) {
  if (stage.settings.*pickup.key != false) return false;

  Group& items = stage.worldGroup.addGroup();
  for (const Image::Def& picture : pickup.items) {
    Image& item = stage.picture(picture, itemBody, BodyName::newItem);
    items.insert(item);
    item.onCollision([&host = stage.host, &pickup, &items](const Collision& hit) {
      if (hit.other.myName == BodyName::ball) take(host.ready(), pickup, items);
    });
  }
  return true;
}

}  // namespace game
