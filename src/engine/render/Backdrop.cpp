#include "engine/render/Backdrop.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/render/Changes.h"

namespace engine {
namespace {

// Of the clip's area. Beyond it, the back is drawn in the frame.
constexpr float mostMoving = 0.5f;
// The picture catches up after this many frames, or once this much of the clip's area lags.
constexpr long framesBehindAtMost = 30;
constexpr float mostBehind = 0.25f;

float areaOf(std::span<const Box> boxes) {
  return std::accumulate(boxes.begin(), boxes.end(), 0.0f,
                         [](float sum, const Box& box) { return sum + box.width * box.height; });
}

// The back ends with the last piece that spans the whole clip, as a sky or a tint over a scene does,
// if it blends more than a copy of it costs.
std::size_t endOfBack(const DrawList& list) {
  const std::span<const DrawList::Piece> pieces = list.pieces();
  std::size_t end = pieces.size();
  while (end > 0 && pieces[end - 1].bounds != list.clip()) --end;
  float blended = 0;
  for (const DrawList::Piece& piece : pieces.first(end)) {
    if (piece.style.blending != SDL_BLENDMODE_NONE) blended += areaOf({&piece.bounds, 1});
  }
  return blended >= areaOf({&list.clip(), 1}) ? end : 0;
}

// Into where it meets the holes and the rest, none overlapping if the holes do not.
void split(const Box& part, std::span<const Box> holes, std::vector<Box>& inside, std::vector<Box>& outside) {
  const std::size_t first = outside.size();
  outside.push_back(part);
  for (const Box& hole : holes) {
    for (std::size_t i = outside.size(); i-- > first;) {
      const Box rest = outside[i];
      const Box common = intersection(rest, hole);
      if (common.isEmpty()) continue;
      inside.push_back(common);
      outside[i] = outside.back();
      outside.pop_back();
      for (const Box& side : around(common, rest)) {
        if (!side.isEmpty()) outside.push_back(side);
      }
    }
  }
}

// Blending may round apart in pixels of another kind, so the picture takes the target's.
Uint32 formatOfTarget(SDL_Renderer& device) {
  Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
  if (SDL_Texture* target = SDL_GetRenderTarget(&device)) {
    SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr);
  } else if (SDL_Window* window = SDL_RenderGetWindow(&device)) {
    format = SDL_GetWindowPixelFormat(window);
  }
  return format == SDL_PIXELFORMAT_UNKNOWN ? Uint32{SDL_PIXELFORMAT_ARGB8888} : format;
}

}  // namespace

void Backdrop::draw(SDL_Renderer& device, DrawList& list, std::span<const Box> parts) {
  const std::size_t end = endOfBack(list);
  back_.reset(list.clip());
  back_.add(list, 0, end);
  // What is opaque in front cuts the pieces behind it into parts, which the device may fill a level
  // apart from the pieces whole. So it cuts them in the picture too, and its moves are the back's.
  for (std::size_t i = end; i < list.pieces().size(); ++i) {
    if (list.pieces()[i].style.blending == SDL_BLENDMODE_NONE) back_.add(list, i, i + 1);
  }
  if (end == 0) isCurrent_ = false;
  if (end > 0 && update(device, parts)) {
    fromPicture_.clear();
    drawnWhole_.clear();
    for (const Box& part : parts) split(part, behind_, drawnWhole_, fromPicture_);
    front_.reset(list.clip());
    front_.add(list, end, list.pieces().size());
    copy(device);
    front_.submitWithin(device, fromPicture_);
    list.submitWithin(device, drawnWhole_);
  } else {
    list.submitWithin(device, parts);
  }
  std::swap(back_, backBefore_);
}

// Where the back moves as a whole, as when the camera moves, drawing its layers in the frame costs less
// than drawing them into the picture too. Once no more than a part of it moves, the picture is drawn
// again, whole.
bool Backdrop::update(SDL_Renderer& device, std::span<const Box> parts) {
  const Box& clip = back_.clip();
  const std::vector<Box> moved =
      backBefore_.clip() == clip ? changesBetween(backBefore_, back_) : std::vector<Box>{clip};
  if (areaOf(moved) > areaOf({&clip, 1}) * mostMoving) {
    isCurrent_ = false;
    return false;
  }
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&device, &width, &height);
  if (!isCurrent_ || width != width_ || height != height_) {
    if (parts.empty() || !hasPictureOfSize(device, width, height)) return false;
    drawIntoPicture(device);
    isCurrent_ = true;
    behind_.clear();
    framesBehind_ = 0;
    return true;
  }
  if (!moved.empty()) {
    behind_.insert(behind_.end(), moved.begin(), moved.end());
    behind_ = tilesCovering(clip, behind_);
  }
  if (!behind_.empty() &&
      (++framesBehind_ >= framesBehindAtMost || areaOf(behind_) > areaOf({&clip, 1}) * mostBehind)) {
    drawIntoPicture(device, behind_);
    behind_.clear();
    framesBehind_ = 0;
  }
  return true;
}

void Backdrop::drawIntoPicture(SDL_Renderer& device, std::span<const Box> parts) {
  SDL_Texture* const target = SDL_GetRenderTarget(&device);
  SDL_SetRenderTarget(&device, picture_.get());
  if (parts.empty()) {
    SDL_SetRenderDrawColor(&device, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&device);
    back_.submit(device);
  } else {
    back_.submitWithin(device, parts);
  }
  SDL_SetRenderTarget(&device, target);
}

// One batch of the picture's parts, each pixel for pixel: for a device, fewer draws cost less than many.
void Backdrop::copy(SDL_Renderer& device) {
  vertices_.clear();
  indices_.clear();
  const auto width = static_cast<float>(width_);
  const auto height = static_cast<float>(height_);
  for (const Box& part : fromPicture_) {
    for (const Box& shown : front_.uncoveredParts(part)) {
      const int first = static_cast<int>(vertices_.size());
      for (const Vec2 corner : {Vec2{shown.left, shown.top}, Vec2{shown.right(), shown.top},
                                Vec2{shown.right(), shown.bottom()}, Vec2{shown.left, shown.bottom()}}) {
        vertices_.push_back(
            {{corner.x, corner.y}, {255, 255, 255, 255}, {corner.x / width, corner.y / height}});
      }
      indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
  }
  if (indices_.empty()) return;
  SDL_RenderGeometry(&device, picture_.get(), vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
}

bool Backdrop::hasPictureOfSize(SDL_Renderer& device, int width, int height) {
  if (picture_ && width_ == width && height_ == height) return true;
  drop();
  picture_ = canvasOf(device, formatOfTarget(device), width, height);
  if (!picture_) return false;
  width_ = width;
  height_ = height;
  return true;
}

}  // namespace engine
