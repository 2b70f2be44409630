// A picture from the resources. Its fill multiplies its pixels.
#pragma once

#include <string>
#include <string_view>

#include "engine/display/Shapes.h"

namespace engine {

enum class Blend { normal, add };

// In place of a size: the size of the picture's file.
inline constexpr Vec2 ownSize{};

class Image : public Shape {
 public:
  struct Def {
    std::string_view file{};  // as Resources::picture takes it
    Vec2 size = ownSize;
    Vec2 at{};
    Color tint = white;
    float alpha = 1;
    float rotation = 0;
    Vec2 scale{1, 1};
    Blend blend = Blend::normal;
  };
  Image(Display& display, const Def& def);

  const std::string& file() const { return file_; }
  void setFile(std::string_view file) { file_ = file; }
  Vec2 size() const override { return size_; }
  void setSize(Vec2 size) { size_ = size; }
  Blend blend() const { return blend_; }
  void accept(NodeVisitor& visitor) const override;

 private:
  std::string file_;
  Vec2 size_;
  Blend blend_;
};

}  // namespace engine
