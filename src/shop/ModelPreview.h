#pragma once

#include <map>

#include "shop/ShopViews.h"

namespace Korvel::Util::SimpleCC {
class CameraController;
}
namespace Quorbit::Common {
class ShopModel;
}

namespace Quorbit::Shop::UI {

class ModelView_Base : public Korvel::UIv2::UIBase {
 public:
  static void Describe(Engine::Fields<ModelView_Base>& field);

  Engine::Ref<Engine::Object> GO_Bg_Skin, GO_Bg_Weapon;
  Engine::Ref<Engine::Image> RIMG_Model;
};

/// The picture of the turntable, before a backdrop that goes with the category.
class ModelView final : public ModelView_Base {
 public:
  void Init(EShopMainCategory mainCategory);
};

/// The turntable. It shows one item at a time, and keeps each model that it has made for the rest of the scene.
class ModelController final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<ModelController>& field);

  void Init(EShopMainCategory mainCategory);
  /// An item whose model cannot be made leaves the turntable empty.
  void ShowModel(const ShopItem* shopItem);

 private:
  void OnUpdate() override;
  template <class Row, class Model>
  Common::ShopModel* AddModelToContainer(const ShopItem& shopItem);

  Engine::Ref<Engine::Object> _modelRoot, _modelWeaponRoot;
  Engine::Ref<Korvel::Util::SimpleCC::CameraController> _cameraController;
  float _rotationSpeed = 90;  // degrees a second

  std::map<int, Engine::Ref<Common::ShopModel>> _shopModelSet;  // By the id of the shop's row.
  Engine::Ref<Common::ShopModel> _currentModel;
  Engine::Ref<Engine::Object> _modelParent;
  EShopMainCategory _mainCategory = EShopMainCategory::Unknown;
  std::function<Common::ShopModel*(const ShopItem&)> _onAddModelToContainer;  // The category's maker of models.
  float _rotY = 180;
};

}  // namespace Quorbit::Shop::UI
