// The look that sheets and notices share: the palette and the thick outline of the game's pictures.
#pragma once

#include "engine/display/Shapes.h"

namespace platform::SheetStyle {

inline constexpr engine::Color ink{34, 26, 46};
inline constexpr engine::Color faintInk{104, 92, 112};
inline constexpr engine::Color paper{255, 248, 232};
inline constexpr engine::Color cream{243, 230, 200};
inline constexpr engine::Color gold{255, 208, 51};
inline constexpr engine::Color teal{17, 123, 131};

inline constexpr engine::Stroke outline{.color = ink, .width = 2.5f};
inline constexpr engine::Stroke thinOutline{.color = ink, .width = 1.5f};

}  // namespace platform::SheetStyle
