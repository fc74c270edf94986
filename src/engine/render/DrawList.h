#pragma once

#include "engine/render/Batch.h"
#include "engine/render/View.h"

namespace Engine {

class Material;
class Mesh;

/// All that one view shows, as its renderers hand it in. It keeps its memory from frame to frame.
class DrawList {
 public:
  /// What differs between the copies of a mesh in one draw.
  struct Instance {
    Pixel color, cover;
    float firstBone;
  };
  struct Item {
    const Mesh* mesh;
    const Material* material;
    Blend blend;
    bool isMirrored;
    float depth;
    Instance instance;
    std::pair<float, float> rank{};  ///< Of its draw among the others.

    bool IsSolid() const { return Engine::IsSolid(blend); }
    bool SharesDrawWith(const Item& other) const;
  };

  /// The view must live until the list is painted.
  void Begin(const View& view);
  const View& GetView() const { return *_view; }

  /// `bones` holds a world matrix for each bone of the mesh. Mesh and material must live until the list is painted.
  void AddMesh(const Mesh& mesh, const Material& material, std::span<const Mat4> bones, const Sphere& bounds,
               Color color = Color::White(), Color cover = Color::Clear());
  /// Orders below 0 lie under see-through meshes, the others over them.
  Batch& Flats() { return _flats; }

  /// The solid ones grouped into draws, the nearest group first; then the see-through ones from far to near.
  std::span<const Item> SortedItems();
  /// The upper three rows of every bone matrix.
  const std::vector<Vec4>& BoneRows() const { return _boneRows; }

 private:
  const View* _view = nullptr;
  std::vector<Item> _items;
  std::vector<Vec4> _boneRows;
  Batch _flats;
};

}  // namespace Engine
