/*
 * Walks the tree depth first and turns each visible shape into figures on the draw list. The
 * transform to the screen and the alpha are members that paint sets for a node and puts back after
 * it, so a visit reads them as its own node's. Children are added in their group's order. Images
 * and texts get their textures from the two caches.
 */
#include "engine/render/NodePainter.h"

#include <algorithm>
#include <utility>

#include "engine/display/Image.h"
#include "engine/render/Embossing.h"
#include "engine/render/Figure.h"

namespace engine {
namespace {

// Half of one level in 255: anything fainter would round to no alpha at all.
constexpr float faintestAlpha = 0.5f / 255;
// In pixels. A smaller picture is drawn in one piece.
constexpr float smallestPatchedArea = 128 * 128;

}  // namespace

// Sets all the state of a walk afresh, so one painter can do several layers in turn.
void NodePainter::paint(const Group& layer, const Transform& viewToScreen, Subjects subjects) {
  subjects_ = subjects;
  toScreen_ = viewToScreen;
  alpha_ = 1;
  paint(static_cast<const Node&>(layer));
}

void NodePainter::paint(const Node& node) {
  // A node can only dim what it inherits: under a parent at 0.5, its own alpha of 2 counts as 1
  // and gives 0.5.
  const float alpha = alpha_ * std::min(node.alpha(), 1.0f);
  if (!node.shows() || alpha < faintestAlpha) return;
  // Returning here skips the node's children as well, whether or not they have bodies.
  if (subjects_ == Subjects::notPhysical && node.body() && !node.listensToFingers()) return;

  // The parent's values are kept on the stack while the children build on this node's, then
  // restored for its siblings.
  const Transform parentToScreen = std::exchange(toScreen_, toScreen_ * node.toParent());
  const float parentAlpha = std::exchange(alpha_, alpha);
  node.accept(*this);
  toScreen_ = parentToScreen;
  alpha_ = parentAlpha;
}

// The margin is added to the whole size, so half falls on each side, as with a stroke centred on
// the edge: 100 wide with a stroke of 4 is tested as 104. Sizes may be negative, hence the abs. A
// transform with a zero axis, or one that gives endless bounds, shows nothing.
bool NodePainter::mayShow(Vec2 size, float margin) const {
  const Box bounds = toScreen_.apply(Box::around({}, {std::abs(size.x) + margin, std::abs(size.y) + margin}));
  const bool isFlattened = toScreen_.xAxis == Vec2{} || toScreen_.yAxis == Vec2{};
  return !isFlattened && isFinite(bounds.size()) && bounds.overlaps(list_.clip());
}

void NodePainter::visit(const Group& group) {
  for (const auto& child : group.children()) paint(*child);
}

void NodePainter::visit(const Rect& rect) {
  if (!mayShow(rect.size(), rect.stroke().width)) return;
  const Figure figure = Figure(toScreen_, rect.size(), rect.cornerRadius()).snap();
  figure.fill(list_, {.paint = rect.fill(), .alpha = alpha_});
  figure.stroke(list_, rect.stroke(), alpha_);
}

void NodePainter::visit(const Circle& circle) {
  if (!mayShow(circle.size(), circle.stroke().width)) return;
  const Figure figure(toScreen_, circle.size(), circle.radius());
  figure.fill(list_, {.paint = circle.fill(), .alpha = alpha_});
  figure.stroke(list_, circle.stroke(), alpha_);
}

void NodePainter::visit(const Line& line) {
  const Stroke& stroke = line.stroke();
  if (!mayShow(line.size(), stroke.width)) return;
  Figure::line(toScreen_, line.reach(), stroke.width).fill(list_, {.paint = stroke.color, .alpha = alpha_});
}

void NodePainter::visit(const Image& image) {
  if (image.fill().isTransparent() || !mayShow(image.size())) return;
  Figure figure(toScreen_, image.size());
  const auto& [texture, extent, ink] = pictures_.copyFor(image.file(), figure.size());
  if (!texture) return;
  const Paint& tint = image.fill();
  // The texture lacks the picture's empty margins, so the tint is taken where the ink begins and
  // ends. With an extent from 0.25 to 0.75 of the height, the gradient runs from a quarter to
  // three quarters of the way between the tints.
  Brush brush{.paint = Gradient{.from = mix(tint.top, tint.bottom, extent.top),
                                .to = mix(tint.top, tint.bottom, extent.bottom())},
              .alpha = alpha_,
              .texture = texture.get(),
              .additive = image.blend() == Blend::add};

  // Snapping must precede trimming, so that it acts on the whole picture's border and not on the
  // ink's.
  if (ink.hasHardBorder) figure.snap();
  figure.trim(extent);
  // The area is that of the trimmed figure: 100 by 200 is 20000, above 16384, and goes patch by
  // patch.
  if (figure.isUpright() && figure.size().x * figure.size().y >= smallestPatchedArea) {
    for (const InkMap::Patch& patch : ink.patches) {
      brush.textureIsOpaque = patch.opaque;
      figure.fillPart(list_, brush, patch.box);
    }
  } else if (ink.hasHardBorder) {
    figure.fill(list_, brush);
  } else {
    figure.fillPart(list_, brush, Figure::whole);
  }
}

void NodePainter::visit(const Text& text) {
  const float size = text.format().size;
  if (text.fill().isTransparent() || size <= 0 || !mayShow(text.size(), size)) return;
  // The longer axis decides, so that an uneven scale does not leave the letters short of pixels
  // one way.
  const float scale = std::max(length(toScreen_.xAxis), length(toScreen_.yAxis));
  const TextCache::Raster& raster = texts_.rasterFor(text, scale);
  if (!raster.texture) return;

  // Letters are sharpest with their pixels on the screen's, which a changing scale cannot have.
  const bool isPixelForPixel = std::abs(raster.scale - scale) <= 0.001f * scale;
  const auto stamp = [&](const Texture& texture, Vec2 offset, const Paint& paint) {
    const Vec2 shift = toScreen_.applyToVector(offset);
    // Brings raster pixels to screen pixels. A raster made at 2 and shown at 1.5 has axes of 0.75;
    // a matching one gets exactly 1 along the longer axis.
    const float shrink = 1 / (isPixelForPixel ? scale : raster.scale);
    // Origin and shift are rounded apart so that a relief keeps its distance from the letters
    // wherever the text stands. With an origin of 10.4 and a shift of 1.2 they lie at 10 and 11;
    // rounding the sum would give 12.
    Transform toScreen{
        toScreen_.xAxis * shrink, toScreen_.yAxis * shrink,
        isPixelForPixel ? rounded(toScreen_.origin) + rounded(shift) : toScreen_.origin + shift};
    toScreen.origin = toScreen.apply(raster.box.centre());
    Figure(toScreen, raster.box.size())
        .fillPart(list_, {.paint = paint, .alpha = alpha_, .texture = texture.get()}, Figure::whole);
  };
  if (text.isEmbossed()) {
    const auto stampRelief = [&](const Texture& texture, const embossing::Relief& relief) {
      stamp(texture, relief.offsetFor(size), relief.colorBehind(text.fill().top));
    };
    // Shadows and gleam go first because the letters must cover them.
    for (const embossing::Relief& shadow : embossing::shadows) stampRelief(raster.texture, shadow);
    stampRelief(raster.gleam, embossing::gleam);
  }
  stamp(raster.texture, {}, text.fill());
}

}  // namespace engine
