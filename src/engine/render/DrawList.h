// One frame's quads, from back to front. Without a graphics card a frame costs what its pixels
// cost, so the list is looked over as a whole and nothing is sent that something opaque would hide.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/render/Quad.h"

namespace engine {

class DrawList {
 public:
  // Starts afresh. Nothing is drawn outside `clip`, which lies on whole pixels.
  void reset(const Box& clip);
  const Box& clip() const { return clip_; }

  // SDL_BLENDMODE_NONE promises that the quad is opaque. The texture may be null.
  void add(const Quad& quad, SDL_Texture* texture, SDL_BlendMode blending);
  // Pieces [from, to) of another list, as they were added to it.
  void add(const DrawList& other, std::size_t from, std::size_t to);
  void submit(SDL_Renderer& device) { submitWithin(device, {&clip_, 1}); }
  // While set, every piece is drawn as a blended picture: the plain ones through this one, which is
  // white, and the opaque ones blended, which leaves the same pixels.
  void drawAllAsPictures(SDL_Texture* white) { white_ = white; }
  // Draws only inside these boxes, which lie on whole pixels and must not overlap.
  void submitWithin(SDL_Renderer& device, std::span<const Box> parts);

  struct Style {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blending = SDL_BLENDMODE_BLEND;

    friend bool operator==(const Style&, const Style&) = default;
  };
  struct Piece {
    Quad quad;
    Box bounds;  // clipped, and widened to whole pixels
    Style style;
  };
  std::span<const Piece> pieces() const { return pieces_; }
  // The parts of `box` that no opaque piece of the list hides. They last until the list is next used.
  std::span<const Box> uncoveredParts(const Box& box);

 private:
  // A box in which a piece hides all that came before it.
  struct Cover {
    Box box;
    std::size_t piece;
  };

  // Leaves in `uncovered_` what the covers of pieces from `first` on leave of `box`.
  void findUncoveredParts(const Box& box, std::size_t first);
  void batch(std::span<const Vertex> outline);
  void flush(SDL_Renderer& device, const Style& style);

  Box clip_;
  SDL_Texture* white_ = nullptr;
  std::vector<Piece> pieces_;
  std::vector<Cover> covers_;
  // Kept from frame to frame for their memory.
  std::vector<Box> uncovered_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
