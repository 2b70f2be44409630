#include "game/stages/pickups/ballPickup.h"

#include "game/stages/pickups/UnlockPopup.h"

namespace game {
namespace {

constexpr BodyDef itemBody{.type = BodyType::kinematic, .material = prizeBody, .sensor = true};

// No throw begins while the world stands still, so the HUD's buttons and the camera stay in reach.
void take(StageHost& host, const Pickup& pickup, Group& items) {
  // The same step may hold more contacts, with this item or with another of its cluster.
  for (const auto& item : items.children()) item->onCollision({});

  const StageHost::Ready scene = host.ready();
  scene.scope.sounds.play("start.wav");
  scene.settings.*pickup.key = true;
  scene.settings.saveSettings();
  scene.hudGroup.emplace<UnlockPopup>(scene.scope, scene.system, pickup, host.freeze(),
                                      [&items] { items.remove(); });
}

}  // namespace

bool ballPickup(Stage& stage, const Pickup& pickup) {
  if (stage.settings.*pickup.key != false) return false;

  Group& items = stage.worldGroup.addGroup();
  for (const Image::Def& picture : pickup.items) {
    Image& item = stage.picture(picture, itemBody, BodyName::newItem);
    items.insert(item);
    item.onCollision([&host = stage.host, &pickup, &items](const Collision& hit) {
      if (hit.other.myName == BodyName::ball) take(host, pickup, items);
    });
  }
  return true;
}

}  // namespace game
