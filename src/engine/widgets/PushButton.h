// A button of a default and a pressed picture, with an optional label.
//
// It keeps the touch that began on it, so a release never reaches whatever took its place, and it
// ignores touches that began elsewhere. Hidden or fully transparent, it is switched off.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"

namespace engine {

class PushButton : public Group {
 public:
  struct Label {
    std::string_view text{};
    std::string_view font = systemBoldFont;
    float size = 16;
    Color color = white;
    std::optional<Color> pressedColor{};
    bool embossed = false;
  };
  struct Def {
    std::string_view id{};
    std::string_view file{};
    Vec2 size{};
    Vec2 pressedSize{};              // as `size` unless given
    std::string_view pressedFile{};  // as `file` unless given
    Vec2 at{};
    Vec2 anchor = Anchor::centre;
    Color tint = white;
    float alpha = 1;
    float rotation = 0;
    bool visible = true;
    Label label{};
  };
  // The commonest use: `group.add<PushButton>({...}, [this] { restart(); })`.
  PushButton(Display& display, const Def& def, Action onRelease = {});

  // When it is touched.
  void onPress(Action action) { press_.set(std::move(action)); }
  // When the finger moves and is still on it.
  void onMove(Action action) { move_.set(std::move(action)); }
  // When the touch ends on it.
  void onRelease(Action action) { release_.set(std::move(action)); }
  // At every phase of the touch it keeps, on it or off it, before any of the three above.
  void onEveryPhase(Action action) { everyPhase_.set(std::move(action)); }

  // From its press until that touch is over, wherever the finger has gone.
  bool isHeld() const { return finger_.has_value(); }

  Vec2 size() const override { return normal_.size; }

 private:
  struct Look {
    std::string file;
    Vec2 size;
    Color labelColor;
  };

  Reply follow(const Touch& touch);
  bool isUnder(Vec2 viewPoint) const;
  void wear(const Look& look);

  Look normal_;
  Look pressed_;
  Image& picture_;
  Text* label_ = nullptr;
  std::optional<int> finger_;
  Listener<void()> press_;
  Listener<void()> move_;
  Listener<void()> release_;
  Listener<void()> everyPhase_;
};

}  // namespace engine
