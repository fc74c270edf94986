/*
 * Joins and tidies triangle meshes in memory and puts them on the GPU when first bound. `Append`
 * and `Weld` belong before `Bind`, which uploads once per context and does not notice later
 * changes. The arrays stay in memory, so a mesh can be uploaded again after its context is lost.
 */
#include "engine/render/Mesh.h"

#include <bit>
#include <map>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/Shaders.h"

namespace Engine {

// `boneMatrices` needs an entry for every bone that `other` uses, and `other` must be a different
// mesh, as it is read while this one grows.
void Mesh::Append(const Mesh& other, const Mat4* boneMatrices) {
  const uint32_t first = vertices.size();
  for (Vertex vertex : other.vertices) {
    const Mat4& matrix = boneMatrices[std::exchange(vertex.bone, 0)];
    vertex.position = matrix * Vec4(vertex.position, 1);
    // The 0 keeps the matrix's translation out of the normal.
    vertex.normal = Normalized(Vec3(matrix * Vec4(vertex.normal, 0)));
    vertices.push_back(vertex);
  }
  for (const uint32_t index : other.indices) indices.push_back(first + index);
}

void Mesh::Weld() {
  constexpr float STEPS_PER_UNIT = 4096;
  using Key = std::array<int32_t, sizeof(Vertex) / sizeof(int32_t)>;
  std::map<Key, uint32_t> places;
  std::vector<Vertex> kept;
  for (uint32_t& index : indices) {
    const Vertex& vertex = vertices[index];
    Vertex snapped = vertex;
    // Rounding by floor also turns -0 and tiny negatives into +0, which matters because keys are
    // compared by their bits. Colour, bone and the other bytes are part of the key, so differently
    // painted corners stay apart.
    snapped.position = glm::floor(vertex.position * STEPS_PER_UNIT + 0.5f);
    snapped.normal = glm::floor(vertex.normal * STEPS_PER_UNIT + 0.5f);
    const auto [place, isNew] = places.try_emplace(std::bit_cast<Key>(snapped), kept.size());
    // The first of several alike vertices survives with its exact values. Those that no index
    // names never get here.
    if (isNew) kept.push_back(vertex);
    index = place->second;
  }
  vertices = std::move(kept);
}

Sphere Mesh::Bounds() const {
  if (vertices.empty()) return {};
  Vec3 least = vertices.front().position, most = least;
  for (const Vertex& vertex : vertices) {
    least = glm::min(least, vertex.position);
    most = glm::max(most, vertex.position);
  }
  return {(least + most) / 2.f, glm::distance(least, most) / 2};
}

void Mesh::Bind() const {
  // Asked before `Get`, which makes the object and would hide that its data is still to be
  // uploaded.
  const bool isUploaded = _vertexArray.Exists();
  glBindVertexArray(_vertexArray.Get());
  if (isUploaded) return;

  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Get());
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STATIC_DRAW);
  // The vertex array records this binding, so it must be bound by now.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
  Shaders::SetInputs(0, sizeof(Vertex),
                     {{3, Shaders::Input::Float, offsetof(Vertex, position)},
                      {3, Shaders::Input::Float, offsetof(Vertex, normal)},
                      {4, Shaders::Input::Byte, offsetof(Vertex, color)},
                      {4, Shaders::Input::Byte, offsetof(Vertex, bone)}});
}

}  // namespace Engine
