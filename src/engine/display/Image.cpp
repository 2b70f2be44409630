#include "engine/display/Image.h"

#include "engine/display/Display.h"
#include "engine/display/Metrics.h"
#include "engine/display/NodeVisitor.h"

namespace engine {

Image::Image(Display& display, const Spec& spec)
    : Shape(display, spec.tint),
      file_(spec.file),
      size_(spec.size == ownSize ? display.metrics().pictureSize(spec.file) : spec.size),
      blend_(spec.blend) {
  setPosition(spec.at);
  setAlpha(spec.alpha);
  setRotation(spec.rotation);
  setScale(spec.scale);
}

void Image::accept(NodeVisitor& visitor) const { visitor.visit(*this); }

}  // namespace engine
