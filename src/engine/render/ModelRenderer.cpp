/*
 * Poses a model by giving each of its bones the world matrix of an object with that name. The
 * objects are looked up once, at first use, and kept in the order of the model's bones, so that a
 * vertex's bone number picks its matrix. The same step works out a hub and a reach, from which
 * `Bounds` makes a sphere that need not be measured again for each pose. `SetModel` drops the
 * bindings.
 */
#include "engine/render/ModelRenderer.h"

#include "engine/core/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

constexpr float FAR_LEVEL_PIXELS = 42;  // A model whose radius is smaller than this on screen has its far mesh.
constexpr float POSED_SHARE = 0.6f;     // Of bounds that allow for every pose, what one pose fills.

using BoneMatrices = std::array<Mat4, Model::MAX_BONES>;

// A descendant goes before the skeleton itself when both bear the name. Null if neither does.
const Object* FindBone(const Object& skeleton, const std::string& name) {
  const Object* below = skeleton.FindDescendant(name);
  return below || skeleton.Name() != name ? below : &skeleton;
}

}  // namespace

void ModelRenderer::Describe(Fields<ModelRenderer>& field) {
  field.Base<Renderer>();
  field("model", &ModelRenderer::_model);
  field("skeleton", &ModelRenderer::_skeleton);
  field("cover", &ModelRenderer::cover);
}

void ModelRenderer::SetModel(std::shared_ptr<Model> model) {
  _model = std::move(model);
  _bones.clear();
  _hub = nullptr;
}

const Object& ModelRenderer::Skeleton() const { return _skeleton ? *_skeleton : Owner(); }

std::string ModelRenderer::Check() const {
  if (!_model) return {};
  // Bone 0 has no name and stands for the owner, so it is not looked up.
  for (const std::string& bone : std::span(_model->Bones()).subspan(1)) {
    if (!FindBone(Skeleton(), bone)) return fmt::format("no bone '{}' below '{}'", bone, Skeleton().Name());
  }
  return {};
}

void ModelRenderer::BindBones() const {
  // The owner is added below in any case, so a filled list means bound. Bones renamed or moved to
  // another parent later are not noticed until the model is set again.
  if (!_bones.empty()) return;
  const Object& skeleton = Skeleton();
  _bones.push_back(&Owner());
  for (const std::string& name : std::span(_model->Bones()).subspan(1)) _bones.push_back(FindBone(skeleton, name));

  // The bones hang from the lowest object that holds them all, which goes wherever a ragdoll does.
  _hub = _bones.size() > 1 ? _bones[1].Get() : nullptr;
  for (const Object* bone : std::span(_bones).subspan(1)) {
    while (_hub && bone && !bone->IsWithin(*_hub)) _hub = _hub->Parent();
  }
  _reach = 0;
  for (size_t i = 1; _hub && i < _bones.size(); ++i) {
    float reach = _model->BoneRadius(i);
    for (const Object* link = _bones[i]; link && link != _hub.Get(); link = link->Parent()) {
      const Vec3 scale = glm::max(glm::abs(link->LocalScale()), 1.f);
      // Lengths are added, so the result holds however the links are turned. A radius of 0.2 on a
      // bone 0.5 from its parent, itself 1 from the hub, reaches 1.7. Scales below 1 count as 1,
      // so a bone that is shrunk while binding may still grow back to full size.
      reach = reach * std::max({scale.x, scale.y, scale.z}) + glm::length(link->LocalPosition());
    }
    _reach = std::max(_reach, reach);
  }
}

void ModelRenderer::PoseBones(Mat4* matrices) const {
  BindBones();
  for (const Object* bone : _bones) {
    // While the renderer is not live, a bone's own switch decides alone. A hidden or missing bone
    // gets a zero matrix, which collapses its triangles to a point; the owner's matrix is always
    // used.
    const bool isShown = bone && (IsLive() ? bone->IsActive() : bone->IsActiveSelf());
    *matrices++ = isShown || bone == &Owner() ? bone->WorldMatrix() : Mat4(0);
  }
}

Sphere ModelRenderer::Bounds() const {
  if (!_model) return {};
  if (_model->Bones().size() == 1) return _model->Bounds().Transformed(Owner().WorldMatrix());

  BindBones();
  const Sphere own = Sphere{.radius = _model->BoneRadius(0)}.Transformed(Owner().WorldMatrix());
  if (!_hub) return own;
  Sphere all = Sphere{.radius = _reach}.Transformed(_hub->WorldMatrix());
  // Widened to hold the pieces on the owner itself: with centres 1 apart and an own radius of 0.5,
  // at least 1.5.
  if (own.radius > 0) all.radius = std::max(all.radius, glm::distance(all.center, own.center) + own.radius);
  return all;
}

void ModelRenderer::Draw(DrawList& list) const {
  if (!_model) return;
  const Sphere bounds = Bounds();
  // `Bounds` has bound the bones by now, so `_hub` is settled. A posed radius of 2 counts as 1.2,
  // which at 30 pixels a unit is 36 and selects the far mesh.
  const float radius = bounds.radius * (_hub ? POSED_SHARE : 1);
  const bool isSmall = radius * list.GetView().PixelsPerUnit(bounds.center) < FAR_LEVEL_PIXELS;
  BoneMatrices matrices;
  PoseBones(matrices.data());
  list.AddMesh(_model->GetMesh(isSmall ? Model::Level::Far : Model::Level::Near), *SharedMaterial(),
               std::span(matrices).first(_bones.size()), bounds, color, cover);
}

void ModelRenderer::BakeInto(Mesh& mesh) const {
  if (!_model) return;
  BoneMatrices matrices;
  PoseBones(matrices.data());
  // `Append` applies the matrices, so the baked vertices no longer follow the bones. The near mesh
  // is used, whatever the distance.
  mesh.Append(_model->GetMesh(), matrices.data());
}

}  // namespace Engine
