#include "engine/render/Changes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace engine {
namespace {

// In pixels. Smaller tiles redraw less around what moved, but each box costs the device a pass over
// the list, so where there would be too many boxes the tiles grow.
constexpr int smallestTile = 32;
constexpr std::size_t mostBoxes = 24;
// A piece may be matched this far after the last match. Beyond it the list is taken to have changed
// there, which costs pixels but never a stale one.
constexpr std::size_t farthestMatch = 256;

using Piece = DrawList::Piece;

bool isSame(const Piece& a, const Piece& b) { return a.style == b.style && a.quad == b.quad; }

// Equal pieces hash alike, but for a zero's sign, which only costs a match.
std::size_t hashOf(const Piece& piece) {
  std::size_t hash =
      std::hash<const void*>()(piece.style.texture) ^ static_cast<std::size_t>(piece.style.blending);
  const auto mixIn = [&](float value) {
    hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 1099511628211U;
  };
  for (const Vertex& corner : piece.quad) {
    for (const float value : {corner.at.x, corner.at.y, corner.color.r, corner.color.g, corner.color.b,
                              corner.color.a, corner.inTexture.x, corner.inTexture.y}) {
      mixIn(value);
    }
  }
  return hash;
}

// The pieces of the frame before, to be found again in order: their places, sorted by hash.
class Earlier {
 public:
  explicit Earlier(std::span<const Piece> pieces) : pieces_(pieces) {
    places_.reserve(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) places_.push_back({hashOf(pieces[i]), i});
    std::ranges::sort(places_, {}, [](const Place& place) { return std::pair(place.hash, place.piece); });
    nextPlace_.assign(places_.size(), 0);
  }

  // The first piece equal to this one from `first` on, if it is near enough.
  std::optional<std::size_t> find(const Piece& piece, std::size_t first) {
    const std::size_t hash = hashOf(piece);
    const auto begin = std::ranges::lower_bound(places_, hash, {}, &Place::hash);
    if (begin == places_.end() || begin->hash != hash) return std::nullopt;
    const auto end = std::ranges::upper_bound(begin, places_.end(), hash, {}, &Place::hash);
    // Kept at the first place of those with this hash, since `first` only grows.
    std::size_t& next = nextPlace_[static_cast<std::size_t>(begin - places_.begin())];
    const std::span<const Place> alike(begin, end);
    while (next < alike.size() && alike[next].piece < first) ++next;
    for (std::size_t i = next; i < alike.size() && alike[i].piece - first <= farthestMatch; ++i) {
      if (isSame(pieces_[alike[i].piece], piece)) return alike[i].piece;
    }
    return std::nullopt;
  }

 private:
  struct Place {
    std::size_t hash;
    std::size_t piece;
  };

  std::span<const Piece> pieces_;
  std::vector<Place> places_;
  std::vector<std::size_t> nextPlace_;
};

// The clip in tiles, each either changed or not.
class Tiles {
 public:
  Tiles(const Box& clip, int size)
      : clip_(clip),
        tileSize_(size),
        columns_(static_cast<int>(std::ceil(clip.width / static_cast<float>(size)))),
        rows_(static_cast<int>(std::ceil(clip.height / static_cast<float>(size)))),
        changed_(static_cast<std::size_t>(std::max(0, columns_)) *
                 static_cast<std::size_t>(std::max(0, rows_))) {}

  void mark(const Box& box) {
    const Box inside = intersection(box, clip_);
    if (inside.isEmpty()) return;
    const auto tileOf = [this](float offset) {
      return static_cast<int>(std::floor(offset / static_cast<float>(tileSize_)));
    };
    const int right = std::min(columns_ - 1, tileOf(inside.right() - clip_.left - 0.5f));
    const int bottom = std::min(rows_ - 1, tileOf(inside.bottom() - clip_.top - 0.5f));
    for (int row = std::max(0, tileOf(inside.top - clip_.top)); row <= bottom; ++row) {
      for (int column = std::max(0, tileOf(inside.left - clip_.left)); column <= right; ++column) {
        changed_[indexOf(column, row)] = true;
      }
    }
  }

  // Each row's runs of changed tiles, and a run that matches the one above it joins its box.
  std::vector<Box> boxes() const {
    std::vector<Box> boxes;
    std::vector<std::size_t> open;  // the boxes that reach down to the row above
    for (int row = 0; row < rows_; ++row) {
      std::vector<std::size_t> reaching;
      for (int column = 0; column < columns_;) {
        if (!isChanged(column, row)) {
          ++column;
          continue;
        }
        const int first = column;
        while (column < columns_ && isChanged(column, row)) ++column;
        const Box run = tileBox(first, row, column - first);
        const auto above = std::ranges::find_if(open, [&](std::size_t box) {
          return boxes[box].left == run.left && boxes[box].width == run.width;
        });
        if (above != open.end()) {
          boxes[*above].height = run.bottom() - boxes[*above].top;
          reaching.push_back(*above);
        } else {
          reaching.push_back(boxes.size());
          boxes.push_back(run);
        }
      }
      open = std::move(reaching);
    }
    return boxes;
  }

 private:
  std::size_t indexOf(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column);
  }
  bool isChanged(int column, int row) const { return changed_[indexOf(column, row)]; }
  Box tileBox(int column, int row, int count) const {
    const Box box{clip_.left + static_cast<float>(column * tileSize_),
                  clip_.top + static_cast<float>(row * tileSize_), static_cast<float>(count * tileSize_),
                  static_cast<float>(tileSize_)};
    return intersection(box, clip_);
  }

  Box clip_;
  int tileSize_;
  int columns_;
  int rows_;
  std::vector<bool> changed_;
};

}  // namespace

// A pixel takes its colour from the pieces over it, in their order. So wherever only pieces that both
// lists hold, in the same order, come together, nothing changes. The pieces are paired greedily, in order.
std::vector<Box> changesBetween(const DrawList& before, const DrawList& now) {
  const std::span<const Piece> old = before.pieces();
  Earlier earlier(old);
  std::vector<Box> changed;
  std::size_t matchedUpTo = 0;  // in the old list, past the last match
  const auto skipTo = [&](std::size_t place) {
    for (; matchedUpTo < place; ++matchedUpTo) changed.push_back(old[matchedUpTo].bounds);
  };
  for (const Piece& piece : now.pieces()) {
    const std::optional<std::size_t> match = earlier.find(piece, matchedUpTo);
    if (!match) {
      changed.push_back(piece.bounds);
      continue;
    }
    skipTo(*match);
    matchedUpTo = *match + 1;
  }
  skipTo(old.size());
  return tilesCovering(now.clip(), changed);
}

std::vector<Box> tilesCovering(const Box& clip, std::span<const Box> boxes) {
  for (int size = smallestTile;; size *= 2) {
    Tiles tiles(clip, size);
    for (const Box& box : boxes) tiles.mark(box);
    std::vector<Box> covering = tiles.boxes();
    if (covering.size() <= mostBoxes) return covering;
  }
}

}  // namespace engine
