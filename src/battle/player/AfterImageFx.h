#pragma once

#include "battle/Forward.h"
#include "engine/core/Color.h"
#include "engine/scene/Object.h"

namespace Engine {
class Mesh;
}

namespace Quorbit::Common {

/// Leaves fading copies of a model's pose behind it.
class AfterImageFx final : public Engine::Component {
 public:
  using Models = std::vector<Engine::Ref<Engine::ModelRenderer>>;

  static void Describe(Engine::Fields<AfterImageFx>& field);

  /// A burst of images, in place of one that is under way. A negative interval or lifetime means the component's own.
  void PlayCapture(int count, float interval, float leftTime);
  void PlayCapture() { PlayCapture(_creationsCount, _creationsInterval, _leftTime); }
  void RefreshMeshes(Models skinned, Models rigid);
  void CreateAfterImage(float leftTime);

 private:
  struct MeshData {
    std::shared_ptr<const Engine::Mesh> Mesh;
    std::shared_ptr<Engine::Material> Mat;
    double CreatedAt;
    float LeftTime;
  };

  void OnFirstFrame() override;
  void OnAfterUpdate() override;
  Engine::Routine Co_Capture(int count, float interval, float leftTime);
  const std::shared_ptr<Engine::Material>& GetNextMaterial();

  std::shared_ptr<Engine::Material> _originalMat;
  int _matPoolingCount = 32;
  int _creationsCount = 3;
  float _creationsInterval = 0.1f;
  float _leftTime = 0.5f;
  std::string _matPropertyName;  // The colour that fades.
  Engine::Color _matPropertyBeginColor = Engine::Color::White();
  Engine::Color _matPropertyFinishColor = Engine::Color::Clear();
  Models _skinnedRenderList, _meshFilterList;

  std::vector<MeshData> _datas;
  std::vector<std::shared_ptr<Engine::Material>> _matList;
  int _lastUsedMatIndex = -1;
  Engine::RoutineHandle _coCapture;
};

}  // namespace Quorbit::Common
