/*
 * Shows the model of a chosen shop item on a turntable, and the backdrop that suits the category.
 * ModelController::Init must run before ShowModel: it picks the parent object, the camera position
 * and the function that makes models for the category. ShowModel then hides the current model,
 * reuses or makes the wanted one and shows it, while OnUpdate turns the root.
 */
#include "shop/ModelPreview.h"

#include "app/save/UserData.h"
#include "battle/player/CharacterLooks.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "foundation/util/CameraController.h"
#include "foundation/util/ObjectUtil.h"

using namespace Engine;
namespace Statics = Korvel::Statics;

namespace Quorbit::Shop::UI {
namespace {

// When the row or the material is missing, the skin keeps the body colour it has and is still
// shown.
void DressInChosenColor(Common::CharacterSkin& skin) {
  const int colorId = Common::UserData::SkinColorId();
  const auto* row = Statics::DataBase::Get<Statics::CharacterColor>(colorId);
  if (!row) return Log::Error("[Shop.ModelController.ShowModel] 스킨 컬러 정보를 찾을 수 없습니다. id: {}", colorId);
  const auto material = row->ColorMaterial();
  if (!material)
    return Log::Error("[Shop.ModelController.ShowModel] 스킨 컬러 매터리얼을 로드할 수 없습니다. id: {}", colorId);
  skin.SetBodyColor(material);
}

}  // namespace

void ModelView_Base::Describe(Fields<ModelView_Base>& field) {
  ENGINE_FIELDS(field, GO_Bg_Skin, GO_Bg_Weapon, RIMG_Model);
}

void ModelView::Init(EShopMainCategory mainCategory) {
  // For Unknown both backdrops stay as they are.
  if (mainCategory == EShopMainCategory::Unknown) return;
  Show(GO_Bg_Skin, mainCategory == EShopMainCategory::Skin);
  Show(GO_Bg_Weapon, mainCategory == EShopMainCategory::Weapon);
}

void ModelController::Describe(Fields<ModelController>& field) {
  ENGINE_FIELDS(field, _modelRoot, _modelWeaponRoot, _cameraController, _rotationSpeed);
}

void ModelController::Init(EShopMainCategory mainCategory) {
  // Stored before the switch, so ShowModel compares against it even for a category that is refused
  // below. No maker is set in that case.
  _mainCategory = mainCategory;
  switch (mainCategory) {
    case EShopMainCategory::Skin:
      _modelParent = _modelRoot;
      _onAddModelToContainer =
          std::bind_front(&ModelController::AddModelToContainer<Statics::CharacterSkin, Common::CharacterSkin>, this);
      return _cameraController->CameraMoveToImmediate("skin");
    case EShopMainCategory::Weapon:
      _modelParent = _modelWeaponRoot;
      _onAddModelToContainer = std::bind_front(
          &ModelController::AddModelToContainer<Statics::CharacterWeapon, Common::CharacterWeapon>, this);
      return _cameraController->CameraMoveToImmediate("weapon");
    default:
      return Log::Error("[Shop.ModelController.Init] 지원하지 않는 카테고리 입니다. category: {}",
                        EnumName(mainCategory));
  }
}

void ModelController::ShowModel(const ShopItem* shopItem) {
  if (!shopItem) return Log::Error("[Shop.ModelController.ShowModel] 보여줄 모델 정보가 없습니다.");
  // Both refusals come before anything is hidden, so the model on show stays there.
  if (shopItem->MainCategoryEnum != _mainCategory) {
    return Log::Error("[Shop.ModelController.ShowModel] 해당 모델은 메인 카테고리가 달라서 보여줄 수 없습니다. id: {}",
                      shopItem->id);
  }

  if (_currentModel) _currentModel->SetVisibleShopModel(false);
  const auto kept = _shopModelSet.find(shopItem->id);
  // A kept entry may hold null, which leads to another attempt below just as a missing entry does.
  _currentModel = kept == _shopModelSet.end() ? nullptr : kept->second.Get();
  // The maker is empty until Init has accepted a category.
  if (!_currentModel && _onAddModelToContainer) _currentModel = _onAddModelToContainer(*shopItem);
  if (!_currentModel) return;

  _currentModel->SetVisibleShopModel(true);
  // Done at each showing, not just when the model is made, so a kept skin takes on a colour chosen
  // since.
  if (auto* skin = dynamic_cast<Common::CharacterSkin*>(_currentModel.Get())) DressInChosenColor(*skin);
}

// Row is the table that item_id is looked up in, and Model the kind of prefab loaded for it. The
// result is kept under the shop row's id instead, so two rows that sell one item get a model each.
// A failure before the prefab is instantiated stores nothing, and the next ShowModel tries again.
template <class Row, class Model>
Common::ShopModel* ModelController::AddModelToContainer(const ShopItem& shopItem) {
  const Row* item = Statics::DataBase::Get<Row>(shopItem.item_id);
  if (!item) {
    Log::Error(
        "[Shop.ModelController.AddModelToContainer] 스태틱 정보를 가져오지 못했습니다. type:Character{},  id: {}",
        EnumName(_mainCategory), shopItem.item_id);
    return nullptr;
  }
  const auto* prefab = Statics::ItemExtension::GetResource<Model>(item);
  if (!prefab) {
    Log::Error("[Shop.ModelController.AddModelToContainer] 리소스를 로드하지 못했습니다. path: {}",
               item->ResourcePath());
    return nullptr;
  }
  Common::ShopModel* model = Korvel::Util::ObjectUtil::Instantiate(prefab, _modelParent);
  _shopModelSet[shopItem.id] = model;
  return model;
}

void ModelController::OnUpdate() {
  _modelRoot->SetLocalEuler({0, _rotY, 0});
  // Wraps at 360 so that the angle stays small. At the default 90 degrees a second, a full turn
  // takes four seconds.
  _rotY = Repeat(_rotY + _rotationSpeed * Time::Delta(), 360);
}

}  // namespace Quorbit::Shop::UI
