#pragma once

#include "engine/scene/Component.h"

namespace Korvel::Statics {
enum class EShopMainCategory;
}

namespace Quorbit::Common {
class IShopModel;
}

namespace Quorbit::Ingame {

/// The little studio in which the reward screens' one model stands. Its camera draws into a picture, so the model is
/// in view wherever the game's camera may be.
class ShadowRewardSkinRoot final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<ShadowRewardSkinRoot>& field);

  /// Replaces the model. Null for an item without one; an unknown category leaves the last in place.
  Common::IShopModel* TryShow(Korvel::Statics::EShopMainCategory mainCategory, int itemId);
  void Hide();

 private:
  template <class Row, class Model>
  Common::IShopModel* CreateSkin(int itemId, Engine::Object* root);
  void DestroyObj();

  Engine::Ref<Engine::Object> _skinRoot, _weaponRoot;
  Engine::Ref<Engine::Object> _obj;
};

}  // namespace Quorbit::Ingame
