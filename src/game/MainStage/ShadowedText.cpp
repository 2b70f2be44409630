/*
 * Stacks three copies of a text in one group, two shadows and a face, and passes text changes on
 * to all three.
 */
#include "game/MainStage/ShadowedText.h"

namespace game {
namespace {

constexpr Vec2 shadowOffset{0.6f, 0.6f};

}  // namespace

// Braces evaluate from left to right, so the face is added last, over its shadows, where face()
// expects it.
ShadowedText::ShadowedText(Display& display, const Def& def)
    : Group(display),
      copies_{addCopy(def, -shadowOffset, grey(155)), addCopy(def, shadowOffset, black),
              addCopy(def, {}, def.fill)} {
  setPosition(def.at);
}

void ShadowedText::setText(std::string_view text) {
  for (Text* copy : copies_) copy->setText(text);
}

Text* ShadowedText::addCopy(Def def, Vec2 offset, const Paint& fill) {
  def.at = offset;
  def.embossed = def.embossed && offset == Vec2{};  // the face alone
  def.fill = fill;
  return &add<Text>(def);
}

}  // namespace game
