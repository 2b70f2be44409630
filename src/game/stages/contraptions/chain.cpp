/*
 * Strings level chains between two bodies. hang() does the work: it pins each new piece to the one
 * before it and the last piece to the far body, so both ends must exist beforehand. chainTo() and
 * ropeBridge() make those ends, then raise the ball or the two end boards, which the later pieces
 * would otherwise cover.
 */
#include "game/stages/contraptions/chain.h"

namespace game {
namespace {

// From the joint at a piece's left to the piece's centre.
constexpr float jointToCentre = 20;
constexpr float linearDamping = 0.007f;
constexpr float angularDamping = 5000;  // keeps the chain from whipping

constexpr Material ironBallMaterial{.density = 0.1f, .bounce = 0, .friction = 0.1f};
constexpr float ironBallRadius = 23;
constexpr Vec2 ironBallSize{52, 52};
constexpr Vec2 anchorSize{2, 2};

constexpr Chain bridgeDeck{
    .origin = {220, 120},
    .piece = {.file = "board.png", .material = {.density = 1.5f, .bounce = 0.3f, .friction = 0.3f}},
    .count = 16,
    .spacing = 26,
    .lastJointX = 662,
};
constexpr BodyDef bridgeEndBody{.type = BodyType::fixed, .material = {.friction = 0.5f}};

void hang(Stage& stage, const Chain& chain, Node& first, Node& last) {
  const BodyDef body{
      .material = chain.piece.material, .linearDamping = linearDamping, .angularDamping = angularDamping};
  Node* previous = &first;
  for (int i = 1; i <= chain.count; ++i) {
    // For the bridge, with origin 220 and spacing 26, the joints run from x = 246 to 636 and the
    // centres from 266 to 656. The closing pivot at 662 is one more spacing on, so 16 boards take
    // 17 pivots.
    const Vec2 joint = chain.origin + Vec2{chain.spacing * static_cast<float>(i), 0};
    Node& piece = stage.picture({.file = chain.piece.file,
                                 .at = joint + Vec2{jointToCentre, 0},
                                 .tint = chain.tint,
                                 .rotation = chain.piece.rotation},
                                body, BodyName::wood);
    stage.physics.addPivot(*previous, piece, joint);
    previous = &piece;
  }
  // With a count of 0 the loop adds nothing, and this pivot ties the two ends directly together.
  stage.physics.addPivot(*previous, last, {chain.lastJointX, chain.origin.y});
}

void chainTo(Stage& stage, const ChainedCatcher& layout, Vec2 ballSize, BodyType ballType) {
  // `ballSize` changes the picture alone: the body keeps ironBallRadius, even for the fixed speck
  // of hangingCatcher().
  Node& circleObj1 = stage.picture({.file = "ironBall.png", .size = ballSize, .at = layout.ball},
                                   {.type = ballType, .material = ironBallMaterial, .radius = ironBallRadius},
                                   BodyName::wood);
  Node& catcher = placeCatcher(stage, layout.catcher);
  // The chain is built from left to right, so `catcherEnd` tells whether the catcher or the ball
  // is the body that it starts from.
  if (layout.catcherEnd == ChainedCatcher::End::first) {
    hang(stage, layout.chain, catcher, circleObj1);
  } else {
    hang(stage, layout.chain, circleObj1, catcher);
  }
  circleObj1.toFront();
}

}  // namespace

void chainedCatcher(Stage& stage, const ChainedCatcher& layout) {
  chainTo(stage, layout, ironBallSize, BodyType::dynamic);
}

void hangingCatcher(Stage& stage, const ChainedCatcher& layout) {
  chainTo(stage, layout, anchorSize, BodyType::fixed);
}

void ropeBridge(Stage& stage) {
  const auto end = [&](float x) -> Node& {
    return stage.picture({.file = bridgeDeck.piece.file, .at = {x, bridgeDeck.origin.y}}, bridgeEndBody,
                         BodyName::wood);
  };
  Node& left = end(250);
  Node& right = end(670);
  hang(stage, bridgeDeck, left, right);
  left.toFront();
  right.toFront();
}

}  // namespace game
