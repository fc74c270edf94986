#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace Engine {

class Mesh;
class Model;

/// Shows a model. Its bones are the objects of those names below the skeleton; a bone that is off hides its pieces.
class ModelRenderer final : public Renderer {
 public:
  static void Describe(Fields<ModelRenderer>& field);

  const std::shared_ptr<Model>& GetModel() const { return _model; }
  void SetModel(std::shared_ptr<Model> model);
  /// Adds the model as it is posed now, in world space, to `mesh`.
  void BakeInto(Mesh& mesh) const;

  Sphere Bounds() const override;
  void Draw(DrawList& list) const override;
  std::string Check() const override;

  Color cover = Color::Clear();  ///< Replaces every colour, as far as its alpha says: a flash, a silhouette.

 private:
  const Object& Skeleton() const;
  void BindBones() const;
  void PoseBones(Mat4* matrices) const;

  std::shared_ptr<Model> _model;
  Ref<Object> _skeleton;  // Its own object when none is given.
  mutable std::vector<Ref<const Object>> _bones;
  mutable Ref<const Object> _hub;
  mutable float _reach = 0;  // How far from the hub any pose can go.
};

}  // namespace Engine
