/*
 * Fills in a picture from its definition and passes it to visitors as an image.
 */
#include "engine/display/Image.h"

#include "engine/display/Display.h"
#include "engine/display/Metrics.h"
#include "engine/display/NodeVisitor.h"

namespace engine {

// Only a size of {0, 0} asks the metrics for the file's own; setFile() later leaves the size
// unchanged.
Image::Image(Display& display, const Def& def)
    : Shape(display, def.tint),
      file_(def.file),
      size_(def.size == ownSize ? display.metrics().pictureSize(def.file) : def.size),
      blend_(def.blend) {
  setPosition(def.at);
  setAlpha(def.alpha);
  setRotation(def.rotation);
  setScale(def.scale);
}

void Image::accept(NodeVisitor& visitor) const { visitor.visit(*this); }

}  // namespace engine
