#pragma once

#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/GpuName.h"
#include "engine/render/View.h"

namespace Engine {

class Material;

/// Coloured triangles, each vertex bound to one bone. Seen from outside, a triangle's corners run clockwise.
class Mesh {
 public:
  struct Vertex {
    Vec3 position{0};  ///< In its bone's space.
    Vec3 normal{0};
    Pixel color = Color::White();
    uint8_t bone = 0;
    uint8_t tint = 0;   ///< 255 where the material's colour and texture apply.
    uint8_t glow = 0;   ///< 255 where light and shade do not.
    uint8_t gloss = 0;  ///< Added to the material's.
  };

  /// Adds `other`, each of its vertices moved by the matrix of its bone and bound to bone 0.
  void Append(const Mesh& other, const Mat4* boneMatrices);
  /// Merges vertices that are alike and drops the unused, so that each is shaded once.
  void Weld();
  /// Holds every vertex as it is stored.
  Sphere Bounds() const;
  /// For the drawing code. The mesh must not change afterwards.
  void Bind() const;

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

 private:
  mutable GpuName _vertexArray{GpuName::Kind::VertexArray};
  mutable GpuName _vertexBuffer{GpuName::Kind::Buffer};
  mutable GpuName _indexBuffer{GpuName::Kind::Buffer};
};

/// Shows a mesh in this frame only, as the cameras that see `layer` draw it.
void DrawMeshThisFrame(std::shared_ptr<const Mesh> mesh, const Mat4& matrix, std::shared_ptr<Material> material,
                       Layer layer);

}  // namespace Engine
