// A text in UTF-8. Its fill, which may be a gradient, colours its letters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/display/Shapes.h"

namespace engine {

inline constexpr std::string_view systemBoldFont = "system-bold";

enum class Align { left, centre };

// All that decides a text's shape.
struct TextFormat {
  std::string_view font = systemBoldFont;  // a constant
  float size = 16;
  float wrapWidth = 0;  // 0: lines break only at '\n'
  Align align = Align::left;

  friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

class Text : public Shape {
 public:
  struct Def {
    std::string_view text{};
    std::string_view font = systemBoldFont;
    float size = 16;
    Vec2 at{};
    Vec2 anchor = Anchor::centre;
    Paint fill = white;
    bool embossed = false;
    float wrapWidth = 0;
    Align align = Align::left;
    float alpha = 1;
  };
  Text(Display& display, const Def& def);

  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  const TextFormat& format() const { return format_; }
  bool isEmbossed() const { return embossed_; }
  Vec2 size() const override;
  void accept(NodeVisitor& visitor) const override;

 private:
  std::string text_;
  TextFormat format_;
  bool embossed_;
  mutable std::optional<Vec2> measured_;  // only when someone asks
};

}  // namespace engine
