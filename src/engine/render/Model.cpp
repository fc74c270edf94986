/*
 * Reads shapes into pieces and builds from them, when first asked, a near and a far mesh.
 * `OnLoaded` comes first, as it fills the pieces and the bone list whose positions the vertices
 * store. Bounds and bone radii are measured on the far mesh and kept, so the pieces must not
 * change once a mesh is built.
 */
#include "engine/render/Model.h"

#include <span>

#include <GLES3/gl3.h>

#include "engine/core/Fields.h"
#include "engine/render/Graphics.h"
#include "engine/render/Piece.h"
#include "engine/render/Solid.h"

namespace Engine {
namespace {

constexpr float FAR_DETAIL = 0.6f;

}  // namespace

void Model::Describe(Fields<Model>& field) {
  field("shapes", &Model::_shapes);
  field("recolor", &Model::_recolor);
  field("detail", &Model::_detail);
}

// Defined here, where `Piece` is complete; the header only declares it, and the vector of pieces
// needs its size.
Model::Model() = default;
Model::~Model() = default;

void Model::OnLoaded() {
  std::vector<Piece> pieces = ReadPieces(_shapes);
  Recolor(pieces, _recolor);
  for (Piece& piece : pieces) {
    piece.detail *= _detail;
    // Bones are numbered as they first appear, after the unnamed one at 0: pieces on "arm", "arm"
    // and "head" give arm 1 and head 2.
    if (std::find(_bones.begin(), _bones.end(), piece.bone) != _bones.end()) continue;
    if (_bones.size() == MAX_BONES) _shapes.Fail("too many bones");
    _bones.push_back(piece.bone);
  }
  _pieces = std::move(pieces);
}

void Model::WarmUp() {
  if (!Graphics::IsStarted()) return;
  GetMesh(Level::Near).Bind();
  GetMesh(Level::Far).Bind();
  // Otherwise a later index buffer binding would be written into the far mesh's vertex array.
  glBindVertexArray(0);
}

const Mesh& Model::GetMesh(Level level) const {
  std::unique_ptr<Mesh>& mesh = _meshes[static_cast<size_t>(level)];
  if (mesh) return *mesh;

  mesh = std::make_unique<Mesh>();
  for (const Piece& piece : _pieces) {
    // `Tessellate` appends to the mesh, so what follows this index belongs to the present piece
    // and gets its paint and bone.
    const size_t first = mesh->vertices.size();
    const auto bone = std::find(_bones.begin(), _bones.end(), piece.bone) - _bones.begin();
    piece.shape->Tessellate(piece.matrix, piece.detail * (level == Level::Far ? FAR_DETAIL : 1), *mesh);
    for (Mesh::Vertex& vertex : std::span(mesh->vertices).subspan(first)) {
      vertex.color = piece.paint.color;
      vertex.bone = static_cast<uint8_t>(bone);
      vertex.tint = Pixel::Byte(piece.paint.isTinted);
      vertex.glow = Pixel::Byte(piece.glow);
      vertex.gloss = Pixel::Byte(piece.gloss);
    }
  }
  // Welding compares paint and bone as well, so it has to wait until they are set.
  mesh->Weld();
  return *mesh;
}

const Sphere& Model::Bounds() const {
  // A radius of 0 means not measured yet.
  if (_bounds.radius == 0) _bounds = GetMesh(Level::Far).Bounds();
  return _bounds;
}

float Model::BoneRadius(size_t bone) const {
  // A single pass fills the radii of all bones; one without vertices keeps 0.
  if (_boneRadii.empty()) {
    _boneRadii.resize(_bones.size());
    for (const Mesh::Vertex& vertex : GetMesh(Level::Far).vertices) {
      _boneRadii[vertex.bone] = std::max(_boneRadii[vertex.bone], glm::length(vertex.position));
    }
  }
  return _boneRadii[bone];
}

}  // namespace Engine
