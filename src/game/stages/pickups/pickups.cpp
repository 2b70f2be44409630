/*
 * Fills in the data behind the hidden balls. For each ball, one array places images in the world,
 * another places them in the popup, and a Pickup ties both to a settings flag and a line in two
 * languages. ballPickup reads the flag to decide whether to lay the items, and on a ball's touch
 * sets it and hands the same Pickup to UnlockPopup. A Pickup holds only spans, so its arrays have
 * to live as long as it does, which namespace scope ensures.
 */
#include "game/stages/pickups/pickups.h"

#include <array>

namespace game::pickups {

// World coordinates, with y growing downwards, so -140 lies above the origin.
constexpr auto ironBallItems = std::to_array<Image::Def>({
    {.file = "ironBall.png", .size = {10, 10}, .at = {20, -140}},
});
// Popup coordinates: x 240 is the column of the title and the OK button, and a 40 high picture at
// y 160 reaches from 140 to 180, between the title at 120 and the item's line at 210.
constexpr auto ironBallPictures = std::to_array<Image::Def>({
    {.file = "ironBall.png", .size = {40, 40}, .at = {240, 160}},
});
// A constexpr variable would by itself be local to this translation unit. The extern declaration
// in the header, seen first, makes it visible to the stages, so a new Pickup needs one there too.
constexpr Pickup ironBall{
    .key = &SettingsRecord::ironBallUnlock,
    .items = ironBallItems,
    .pictures = ironBallPictures,
    .itemLine = {.en = "The Iron Ball has been unlocked.", .ja = "  アイアンボールをゲットしました!!  "},
};

constexpr auto grenadeBallItems = std::to_array<Image::Def>({
    {.file = "grenade.png", .size = {20, 20}, .at = {820, 40}},
});
constexpr auto grenadeBallPictures = std::to_array<Image::Def>({
    {.file = "grenade.png", .size = {40, 40}, .at = {240, 160}},
});
constexpr Pickup grenadeBall{
    .key = &SettingsRecord::grenadeBallUnlock,
    .items = grenadeBallItems,
    .pictures = grenadeBallPictures,
    .itemLine = {.en = "The Grenade has been unlocked.", .ja = "  グレネードボールをゲットしました!!  "},
};

// The same image file as the iron ball. In looks only the tint tells the two apart, so the popup's
// picture has to repeat it.
constexpr auto bouncyBallItems = std::to_array<Image::Def>({
    {.file = "ironBall.png", .size = {10, 10}, .at = {950, 345}, .tint = {244, 211, 0}},
});
constexpr auto bouncyBallPictures = std::to_array<Image::Def>({
    {.file = "ironBall.png", .size = {40, 40}, .at = {240, 160}, .tint = {244, 211, 0}},
});
constexpr Pickup bouncyBall{
    .key = &SettingsRecord::bouncyBallUnlock,
    .items = bouncyBallItems,
    .pictures = bouncyBallPictures,
    .itemLine = {.en = "The Boncy Ball has been unlocked.", .ja = "  スーパーボールをゲットしました!!  "},
};

// Three separate bodies, but one find: the first that a ball touches silences the collision
// handlers of all three, and OK removes the whole group. At 5 wide and 4 apart, the lower two
// overlap by 1.
constexpr auto painShotItems = std::to_array<Image::Def>({
    {.file = "Ball.png", .size = {5, 5}, .at = {490, -57}, .tint = grey(155)},
    {.file = "Ball.png", .size = {5, 5}, .at = {492, -52}, .tint = grey(155)},
    {.file = "Ball.png", .size = {5, 5}, .at = {488, -52}, .tint = grey(155)},
});
constexpr auto painShotPictures = std::to_array<Image::Def>({
    {.file = "Ball.png", .size = {10, 10}, .at = {240, 170}, .tint = grey(155)},
    {.file = "Ball.png", .size = {10, 10}, .at = {255, 175}, .tint = grey(155)},
    {.file = "Ball.png", .size = {10, 10}, .at = {225, 175}, .tint = grey(155)},
});
constexpr Pickup painShot{
    .key = &SettingsRecord::painShotUnlock,
    .items = painShotItems,
    .pictures = painShotPictures,
    .itemLine = {.en = "The Pain Shot has been unlocked.",
                 .ja = "  newVarnokショット１号をゲットしました!!  "},
};

constexpr auto bouncyShotGunBallItems = std::to_array<Image::Def>({
    {.file = "ironBall.png", .size = {5, 5}, .at = {1310, -380}, .tint = {155, 155, 0}},
    {.file = "ironBall.png", .size = {5, 5}, .at = {1312, -375}, .tint = {230, 0, 5}},
    {.file = "ironBall.png", .size = {5, 5}, .at = {1308, -375}, .tint = {0, 155, 222}},
});
constexpr auto bouncyShotGunBallPictures = std::to_array<Image::Def>({
    {.file = "ironBall.png", .size = {20, 20}, .at = {240, 170}, .tint = {255, 155, 0}},
    {.file = "ironBall.png", .size = {20, 20}, .at = {265, 185}, .tint = {5, 155, 244}},
    {.file = "ironBall.png", .size = {20, 20}, .at = {215, 185}, .tint = {225, 5, 0}},
});
constexpr Pickup bouncyShotGunBall{
    .key = &SettingsRecord::bouncyShotGunBallUnlock,
    .items = bouncyShotGunBallItems,
    .pictures = bouncyShotGunBallPictures,
    .itemLine = {.en = "The bouncy ShotGun Ball has been unlocked.",
                 .ja = "  newVarnokショット3号をゲットしました!!  "},
};

constexpr auto ironShotGunBallItems = std::to_array<Image::Def>({
    {.file = "ironBall.png", .size = {10, 10}, .at = {1190, 290}},
    {.file = "ironBall.png", .size = {10, 10}, .at = {1195, 300}},
    {.file = "ironBall.png", .size = {10, 10}, .at = {1185, 300}},
});
// At 30 wide with centres at 225 and 255, the lower two just touch, and their lower edge at 200
// stays above the item's line at 210.
constexpr auto ironShotGunBallPictures = std::to_array<Image::Def>({
    {.file = "ironBall.png", .size = {30, 30}, .at = {240, 170}},
    {.file = "ironBall.png", .size = {30, 30}, .at = {255, 185}},
    {.file = "ironBall.png", .size = {30, 30}, .at = {225, 185}},
});
constexpr Pickup ironShotGunBall{
    .key = &SettingsRecord::ironShotGunBallUnlock,
    .items = ironShotGunBallItems,
    .pictures = ironShotGunBallPictures,
    .itemLine = {.en = "The Iron ShotGun Ball has been unlocked.",
                 .ja = "  newVarnokショット4号をゲットしました!!  "},
};

constexpr auto grenadeShotGunBallItems = std::to_array<Image::Def>({
    {.file = "grenade.png", .size = {10, 10}, .at = {890, 410}},
    {.file = "grenade.png", .size = {10, 10}, .at = {895, 420}},
    {.file = "grenade.png", .size = {10, 10}, .at = {885, 420}},
});
constexpr auto grenadeShotGunBallPictures = std::to_array<Image::Def>({
    {.file = "grenade.png", .size = {30, 30}, .at = {240, 170}},
    {.file = "grenade.png", .size = {30, 30}, .at = {255, 185}},
    {.file = "grenade.png", .size = {30, 30}, .at = {225, 185}},
});
constexpr Pickup grenadeShotGunBall{
    .key = &SettingsRecord::grenadeShotGunBallUnlock,
    .items = grenadeShotGunBallItems,
    .pictures = grenadeShotGunBallPictures,
    .itemLine = {.en = "The Demolisher has been unlocked.",
                 .ja = "  newVarnokショット2号をゲットしました!!  "},
};

constexpr auto lazerBallItems = std::to_array<Image::Def>({
    {.file = "Ball.png", .size = {10, 10}, .at = {-160, -200}, .tint = {0, 250, 250}, .alpha = 0.5f},
});
// One centre for both, so the 40 wide ball leaves a ring of 15 of the 70 wide orb around it. The
// popup adds pictures in array order, the orb first.
constexpr auto lazerBallPictures = std::to_array<Image::Def>({
    {.file = "orb.png", .size = {70, 70}, .at = {240, 170}, .tint = {0, 250, 150}, .alpha = 0.8f},
    {.file = "Ball.png", .size = {40, 40}, .at = {240, 170}, .tint = {0, 250, 250}, .alpha = 0.8f},
});
constexpr Pickup lazerBall{
    .key = &SettingsRecord::lazerBallUnlock,
    .items = lazerBallItems,
    .pictures = lazerBallPictures,
    .itemLine = {.en = "The\u3000Particle Lance has been unlocked.",
                 .ja = "  レーザーボールをゲットしました!!  "},
};

}  // namespace game::pickups
