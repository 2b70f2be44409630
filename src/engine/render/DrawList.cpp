/*
 * Gathers quads from back to front and sends them to SDL in batches, leaving out areas that a
 * later opaque box hides. Adding a quad records its bounds and, if it is opaque, upright and
 * large, a cover tied to its index. Submitting cuts each piece by the covers of later pieces and
 * batches neighbours of one style. The uncovered parts, vertices and indices are scratch space
 * that these steps share.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <utility>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// In pixels. Below these, the work that is saved is less than the work of saving it.
constexpr float smallestUnblendedArea = 32 * 32;
constexpr float smallestCutArea = 64 * 64;

float areaOf(const Box& box) { return box.width * box.height; }

Box widenedToPixels(const Box& box) {
  return Box::between({std::floor(box.left), std::floor(box.top)},
                      {std::ceil(box.right()), std::ceil(box.bottom())});
}

// A cover may claim only pixels it fills completely: 10.2 to 19.5 becomes 11 to 19, since the
// pixels at the rim still show what lies behind.
Box narrowedToPixels(const Box& box) {
  return Box::between({std::ceil(box.left), std::ceil(box.top)},
                      {std::floor(box.right()), std::floor(box.bottom())});
}

// The comparison is exact and accepts either direction round the box. A quad tilted by a hair is
// no cover, which costs only drawing time.
bool isUprightBox(const Quad& quad) {
  const auto [a, b, c, d] = std::array{quad[0].at, quad[1].at, quad[2].at, quad[3].at};
  return (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x) ||
         (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y);
}

SDL_Vertex toSdl(const Vertex& vertex) {
  // NaN fails the comparison and becomes 0, so the cast to Uint8 below never gets a value out of
  // range.
  const auto within = [](float value, float most) {
    return value > 0 ? std::min(value, most) : 0;
  };  // or NaN
  const auto channel = [&](float level) { return static_cast<Uint8>(within(level + 0.5f, 255)); };
  const Color color = vertex.color;
  return {{vertex.at.x, vertex.at.y},
          {channel(color.r), channel(color.g), channel(color.b), channel(color.a)},
          {within(vertex.inTexture.x, 1), within(vertex.inTexture.y, 1)}};
}

// SDL's software renderer rounds a box's corner and its size apart, which leaves seams between boxes.
void closeSeams(SDL_Renderer& device, std::span<SDL_Vertex> vertices) {
  if (!isSoftware(device)) return;
  for (SDL_Vertex& vertex : vertices)
    vertex.position = {std::round(vertex.position.x), std::round(vertex.position.y)};
}

}  // namespace

// Pieces and covers are cleared together, because covers refer to pieces by index.
void DrawList::reset(const Box& clip) {
  clip_ = clip;
  pieces_.clear();
  covers_.clear();
}

void DrawList::add(const Quad& quad, SDL_Texture* texture, SDL_BlendMode blending) {
  if (!std::ranges::all_of(quad, isFinite, &Vertex::at)) return;
  const Box bounds = intersection(boundsOf(quad), clip_);
  if (bounds.isEmpty()) return;

  // By visible area, 30 by 30 pixels is made to blend, 40 by 40 stays unblended but hides nothing,
  // and an upright 64 by 64 becomes a cover.
  if (blending == SDL_BLENDMODE_NONE) {
    if (areaOf(bounds) < smallestUnblendedArea) blending = SDL_BLENDMODE_BLEND;  // and stays in its batch
    if (areaOf(bounds) >= smallestCutArea && isUprightBox(quad)) {
      // The size before the push is this piece's own index. Covers thus stay in ascending order,
      // which findUncoveredParts relies on.
      covers_.push_back({narrowedToPixels(bounds), pieces_.size()});
    }
  }
  pieces_.push_back({quad, widenedToPixels(bounds), {texture, blending}});
}

// A piece that was made to blend for its size is added so again, which changes nothing.
void DrawList::add(const DrawList& other, std::size_t from, std::size_t to) {
  // The other list must not be this one, as growing the pieces could move those being read.
  for (const Piece& piece : other.pieces().subspan(from, to - from)) {
    add(piece.quad, piece.style.texture, piece.style.blending);
  }
}

std::span<const Box> DrawList::uncoveredParts(const Box& box) {
  findUncoveredParts(intersection(box, clip_), 0);
  std::erase_if(uncovered_, &Box::isEmpty);
  return uncovered_;
}

// Each part is cut out by the device rather than from the quads, so that every pixel inside it comes
// out just as it does when the list is drawn whole.
void DrawList::submitWithin(SDL_Renderer& device, std::span<const Box> parts) {
  for (const Box& part : parts) {
    const SDL_Rect scissors{static_cast<int>(part.left), static_cast<int>(part.top),
                            static_cast<int>(part.width), static_cast<int>(part.height)};
    SDL_RenderSetClipRect(&device, &scissors);
    Style style;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
      const Piece& piece = pieces_[i];
      if (!piece.bounds.overlaps(part)) continue;
      // Only covers of later pieces count, or an opaque piece would hide itself.
      findUncoveredParts(piece.bounds, i + 1);
      for (const Box& uncovered : uncovered_) {
        if (!uncovered.overlaps(part)) continue;
        // The batch so far goes out under its old style before the new one takes over. The first
        // flush finds no indices and draws nothing.
        if (piece.style != style) flush(device, std::exchange(style, piece.style));
        batch(ClippedQuad(piece.quad, uncovered).corners());
      }
    }
    // Must come before the next part's clip rectangle is set, or the last batch would be cut to
    // the wrong part.
    flush(device, style);
  }
  SDL_RenderSetClipRect(&device, nullptr);
}

void DrawList::findUncoveredParts(const Box& box, std::size_t first) {
  uncovered_.assign(1, box);
  // Goes from the newest cover backwards and can stop at the first one that is too old, since
  // their indices ascend.
  for (auto cover = covers_.rbegin(); cover != covers_.rend() && cover->piece >= first; ++cover) {
    // Counting down lets a cut part be replaced by the last one, which has already been looked at.
    // The remainders are appended behind and lie outside this cover, so they need no second look.
    for (std::size_t i = uncovered_.size(); i-- > 0;) {
      const Box part = uncovered_[i];
      const Box hole = intersection(part, cover->box);
      // A small hole is not worth the extra parts: 50 by 50 pixels in a larger part is simply
      // drawn over. A part that is hidden entirely goes at any size.
      if (hole.isEmpty() || (hole != part && areaOf(hole) < smallestCutArea)) continue;
      uncovered_[i] = uncovered_.back();
      uncovered_.pop_back();
      for (const Box& rest : around(hole, part)) {
        if (!rest.isEmpty()) uncovered_.push_back(rest);
      }
    }
  }
}

void DrawList::batch(std::span<const Vertex> outline) {
  const int first = static_cast<int>(vertices_.size());
  for (const Vertex& corner : outline) vertices_.push_back(toSdl(corner));
  // A fan from the outline's first corner, so the outline must be convex. Five corners give three
  // triangles, and fewer than three give none.
  for (int last = first + 2; last < static_cast<int>(vertices_.size()); ++last) {
    indices_.insert(indices_.end(), {first, last - 1, last});
  }
}

void DrawList::flush(SDL_Renderer& device, const Style& style) {
  if (!indices_.empty()) {
    SDL_Texture* const texture = style.texture ? style.texture : white_;
    const SDL_BlendMode blending =
        white_ && style.blending == SDL_BLENDMODE_NONE ? SDL_BLENDMODE_BLEND : style.blending;
    if (texture) {
      SDL_SetTextureBlendMode(texture, blending);
    } else {
      // Without a texture, SDL blends geometry by the renderer's draw mode instead.
      SDL_SetRenderDrawBlendMode(&device, blending);
    }
    closeSeams(device, vertices_);
    SDL_RenderGeometry(&device, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
