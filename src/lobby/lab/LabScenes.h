#pragma once

#include <memory>
#include <vector>

#include "battle/Forward.h"
#include "foundation/ui/UIBase.h"

namespace Engine {
class Mesh;
}

/// The anchors of the developers' scenes, which open with `--dev --scene NAME`.
namespace Quorbit::LAB_ {

namespace Fonts {

/// "FontsLab": six texts in the current language, which the digit keys switch.
class FontsMain final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<FontsMain>& field);

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;

  Engine::Ref<Engine::Text> _korean, _english, _japanese, _chineseSimp, _chineseTrad, _arabic;
};

}  // namespace Fonts

namespace RawImageEnemise {

/// "MeshLab": draws a file of copies of one figure, without an object for any of them.
class RawImageEnemiseMain final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<RawImageEnemiseMain>& field);

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;

  Engine::Ref<Engine::ModelRenderer> _renderer;
  std::shared_ptr<Engine::Mesh> _mesh;
};

}  // namespace RawImageEnemise

/// "BatchesLab": boards to count draws on.
class LAB_BatchesMain_ final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<LAB_BatchesMain_>& field);

 private:
  Engine::Ref<Engine::Object> _boardPrefab;
  std::vector<Engine::Ref<Engine::Object>> _boards;
};

namespace Haptic {

class LAB_HapticMain_Base_ : public Korvel::UIv2::UIBase {};

/// "HapticLab": an empty bench for trying out vibrations.
class LAB_HapticMain_ final : public LAB_HapticMain_Base_ {};

}  // namespace Haptic
}  // namespace Quorbit::LAB_
