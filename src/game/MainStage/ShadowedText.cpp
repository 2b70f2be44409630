#include "game/MainStage/ShadowedText.h"

namespace game {
namespace {

constexpr Vec2 shadowOffset{0.6f, 0.6f};

}  // namespace

ShadowedText::ShadowedText(Display& display, const Spec& spec)
    : Group(display),
      copies_{addCopy(spec, -shadowOffset, grey(155)), addCopy(spec, shadowOffset, black),
              addCopy(spec, {}, spec.fill)} {
  setPosition(spec.at);
}

void ShadowedText::setText(std::string_view text) {
  for (Text* copy : copies_) copy->setText(text);
}

Text* ShadowedText::addCopy(Spec spec, Vec2 offset, const Paint& fill) {
  spec.at = offset;
  spec.fill = fill;
  return &add<Text>(spec);
}

}  // namespace game
