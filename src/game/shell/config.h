// The view and the fonts, and the engine's names made at home in the game.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/display/Text.h"
#include "engine/render/FontFace.h"
#include "engine/time/Duration.h"

namespace game {

using namespace engine;

// The phone's 320 by 480, held in landscape.
inline constexpr Vec2 contentSize{480, 320};
inline constexpr Vec2 screenCentre = contentSize / 2;

namespace Font {
inline constexpr std::string_view domBold = "DomBold BT";
inline constexpr std::string_view c64 = "C64 USER";
inline constexpr std::string_view eightBit = "8BIT WONDER";
inline constexpr std::string_view helvetica = "Helvetica";
inline constexpr std::string_view helveticaBold = "Helvetica-Bold";
}  // namespace Font

inline constexpr auto fontFaces = std::to_array<FontFace>({
    {.name = Font::domBold,
     .family = "Yanone Kaffeesatz",
     .bold = true,
     .package = "fonts-yanone-kaffeesatz",
     .scale = 1.15f},
    // At its full size, two digits would overflow the training tiles.
    {.name = Font::c64, .family = "Px IBM CGA", .package = "fonts-pc", .scale = 0.8f},
    // At its full size, the titles of a clear would reach the edges of its panel.
    {.name = Font::eightBit, .family = "Px IBM CGA", .package = "fonts-pc", .scale = 0.85f, .capitals = true},
    {.name = Font::helvetica, .family = "Liberation Sans", .package = "fonts-liberation2"},
    {.name = Font::helveticaBold, .family = "Liberation Sans", .bold = true, .package = "fonts-liberation2"},
    {.name = systemBoldFont, .family = "Liberation Sans", .bold = true, .package = "fonts-liberation2"},
});

inline constexpr FontCatalogue fontCatalogue{
    .faces = fontFaces,
    .fallback = {.family = "RocknRoll One", .package = "fonts-rocknroll"},
};

}  // namespace game
