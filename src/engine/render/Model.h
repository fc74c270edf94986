#pragma once

#include <array>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Node.h"
#include "engine/render/Mesh.h"

namespace Engine {

template <class T>
class Fields;
struct Piece;

/// Shapes in colours on named bones, merged into one mesh when first needed. The format is in docs/drawing.md.
class Model final : public Asset {
 public:
  /// What is small in the picture is drawn with fewer triangles.
  enum class Level { Near, Far };

  static constexpr size_t MAX_BONES = 64;

  static void Describe(Fields<Model>& field);
  Model();
  ~Model() override;
  void OnLoaded() override;
  /// Builds both meshes and puts them on the GPU, when there is a context.
  void WarmUp() override;

  /// The bones that vertices refer to. The first has no name: it is the object that shows the model.
  const std::vector<std::string>& Bones() const { return _bones; }
  const std::vector<Piece>& Pieces() const { return _pieces; }
  const Mesh& GetMesh(Level level = Level::Near) const;
  /// Of the vertices in their bones' spaces.
  const Sphere& Bounds() const;
  /// How far the vertices of a bone lie from its origin.
  float BoneRadius(size_t bone) const;

 private:
  Node _shapes;
  Node _recolor;
  float _detail = 1;
  std::vector<Piece> _pieces;
  std::vector<std::string> _bones{""};
  mutable std::array<std::unique_ptr<Mesh>, 2> _meshes;
  mutable Sphere _bounds;
  mutable std::vector<float> _boneRadii;
};

}  // namespace Engine
