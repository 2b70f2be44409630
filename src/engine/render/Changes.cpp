#include "engine/render/Changes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>

namespace engine {
namespace {

// In pixels. Smaller tiles redraw less around what moved, but each box costs the device a pass over
// the list, so where there would be too many boxes the tiles grow.
constexpr int smallestTile = 32;
constexpr std::size_t mostBoxes = 12;
// A piece may be matched this far after the last match. Beyond it the list is taken to have changed
// there, which costs pixels but never a stale one.
constexpr std::size_t farthestMatch = 256;

using Piece = DrawList::Piece;

bool isSame(const Piece& a, const Piece& b) {
  return a.style == b.style && std::memcmp(&a.quad, &b.quad, sizeof(Quad)) == 0;
}

std::size_t hashOf(const Piece& piece) {
  std::size_t hash =
      std::hash<const void*>()(piece.style.texture) ^ static_cast<std::size_t>(piece.style.blending);
  const auto* words = reinterpret_cast<const unsigned char*>(&piece.quad);
  for (std::size_t i = 0; i < sizeof(Quad); ++i) hash = (hash ^ words[i]) * 1099511628211u;
  return hash;
}

// The clip in tiles, each either changed or not.
class Tiles {
 public:
  Tiles(const Box& clip, int size)
      : clip_(clip),
        tileSize_(size),
        columns_(static_cast<int>(std::ceil(clip.width / static_cast<float>(size)))),
        rows_(static_cast<int>(std::ceil(clip.height / static_cast<float>(size)))),
        changed_(static_cast<std::size_t>(std::max(0, columns_ * rows_))) {}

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
        changed_[static_cast<std::size_t>(row * columns_ + column)] = true;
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
  bool isChanged(int column, int row) const {
    return changed_[static_cast<std::size_t>(row * columns_ + column)];
  }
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
  const std::span<const Piece> fresh = now.pieces();
  std::vector<Box> changed;

  std::unordered_map<std::size_t, std::vector<std::size_t>> oldByHash;
  for (std::size_t i = 0; i < old.size(); ++i) oldByHash[hashOf(old[i])].push_back(i);
  std::unordered_map<std::size_t, std::size_t> nextCandidate;

  std::size_t matchedUpTo = 0;  // in the old list, past the last match
  for (const Piece& piece : fresh) {
    std::optional<std::size_t> match;
    const std::size_t hash = hashOf(piece);
    if (const auto found = oldByHash.find(hash); found != oldByHash.end()) {
      const std::vector<std::size_t>& places = found->second;
      std::size_t& next = nextCandidate[hash];
      while (next < places.size() && places[next] < matchedUpTo) ++next;
      for (std::size_t i = next; i < places.size() && places[i] - matchedUpTo <= farthestMatch; ++i) {
        if (isSame(old[places[i]], piece)) {
          match = places[i];
          break;
        }
      }
    }
    if (!match) {
      changed.push_back(piece.bounds);
      continue;
    }
    for (std::size_t skipped = matchedUpTo; skipped < *match; ++skipped)
      changed.push_back(old[skipped].bounds);
    matchedUpTo = *match + 1;
  }
  for (std::size_t skipped = matchedUpTo; skipped < old.size(); ++skipped)
    changed.push_back(old[skipped].bounds);

  for (int size = smallestTile;; size *= 2) {
    Tiles tiles(now.clip(), size);
    for (const Box& box : changed) tiles.mark(box);
    std::vector<Box> boxes = tiles.boxes();
    if (boxes.size() <= mostBoxes) return boxes;
  }
}

}  // namespace engine
