/*
 * Collects the meshes of one view with their bone matrices and puts them in drawing order. Begin
 * must come first, as AddMesh measures depth against its view. Solid items are grouped so that
 * copies of a mesh can share a draw, while see-through ones are sorted by material order and
 * distance, because blending depends on it.
 */
#include "engine/render/DrawList.h"

#include <tuple>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

using Item = DrawList::Item;

auto DrawOf(const Item& item) { return std::tuple(item.mesh, item.material, item.blend, item.isMirrored); }

bool IsMirror(const Mat4& matrix) {
  // The determinant of the upper three by three: negative when an odd number of axes is flipped,
  // as with scale (-1, 1, 1). Such a matrix reverses the winding of triangles.
  return glm::dot(glm::cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0;
}

/// Draws what is near before what it hides, and keeps the picture free of the order of addresses.
void GroupNearestFirst(std::span<Item> items) {
  // This first sort only brings items of the same draw together, nearest first. The leader's depth
  // then ranks the whole group: with A at 5 and 20 and B at 8, the result is A5, A20, B8.
  // `firstBone` settles ties between groups by the order they were added, where addresses would
  // vary from run to run.
  std::sort(items.begin(), items.end(),
            [](const Item& a, const Item& b) { return std::pair(DrawOf(a), a.depth) < std::pair(DrawOf(b), b.depth); });
  for (size_t i = 0; i < items.size(); ++i) {
    const bool leads = i == 0 || !items[i].SharesDrawWith(items[i - 1]);
    items[i].rank = leads ? std::pair(items[i].depth, items[i].instance.firstBone) : items[i - 1].rank;
  }
  std::sort(items.begin(), items.end(),
            [](const Item& a, const Item& b) { return std::tie(a.rank, a.depth) < std::tie(b.rank, b.depth); });
}

}  // namespace

bool Item::SharesDrawWith(const Item& other) const { return DrawOf(*this) == DrawOf(other); }

void DrawList::Begin(const View& view) {
  _view = &view;
  _items.clear();
  _boneRows.clear();
  _flats.Clear();
}

void DrawList::AddMesh(const Mesh& mesh, const Material& material, std::span<const Mat4> bones, const Sphere& bounds,
                       Color color, Color cover) {
  if (mesh.indices.empty() || color.a <= 0) return;
  // An opaque material with a colour below full alpha is blended instead, and so sorted with the
  // see-through items. `bones` must not be empty, as its first matrix decides the mirroring.
  const bool isFading = material.blend == Blend::Opaque && color.a * material.color.a < 1;
  Item item{.mesh = &mesh,
            .material = &material,
            .blend = isFading ? Blend::Alpha : material.blend,
            .isMirrored = IsMirror(bones.front()),
            .depth = glm::dot(bounds.center - _view->position, _view->forward),
            .instance = {color, cover, static_cast<float>(_boneRows.size() / 3)}};
  // Measured to its far side, the ground comes after all that stands on it.
  if (item.IsSolid()) item.depth += bounds.radius;
  // A NaN depth would break the ordering that std::sort relies on. Leaving before any bone rows
  // are added keeps the rows in step with the items.
  if (!std::isfinite(item.depth)) return;
  _items.push_back(item);
  for (const Mat4& bone : bones) {
    // glm indexes by column first, so this picks out rows. Three rows per bone make `firstBone`
    // the row count divided by 3: after 20 bones, 60 rows give 20.
    for (int row = 0; row < 3; ++row) _boneRows.emplace_back(bone[0][row], bone[1][row], bone[2][row], bone[3][row]);
  }
}

std::span<const Item> DrawList::SortedItems() {
  const auto seeThrough = std::partition(_items.begin(), _items.end(), [](const Item& item) { return item.IsSolid(); });
  GroupNearestFirst({_items.begin(), seeThrough});
  // Within one material order the farthest comes first, and equal depths keep the order in which
  // they were added.
  std::sort(seeThrough, _items.end(), [](const Item& a, const Item& b) {
    return std::tuple(a.material->order, -a.depth, a.instance.firstBone) <
           std::tuple(b.material->order, -b.depth, b.instance.firstBone);
  });
  return _items;
}

}  // namespace Engine
