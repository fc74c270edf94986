#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

class Node;
struct Solid;

/// A colour as a model names it.
struct Paint {
  std::string name;
  Color color;
  bool isTinted = false;

  void Read(const Node& node);
};

/// One copy of a shape in a model, placed in its bone's space.
struct Piece {
  std::shared_ptr<const Solid> shape;
  Mat4 matrix{1};
  std::string bone;
  Paint paint;
  float detail = 1, glow = 0, gloss = 0;
};

/// Unfolds a model's list of shapes, with its groups, copies and included models. Throws `ContentError`.
std::vector<Piece> ReadPieces(const Node& shapes);
/// Swaps colours by a map from old names to new colours. Throws `ContentError`.
void Recolor(std::vector<Piece>& pieces, const Node& swaps);

}  // namespace Engine
