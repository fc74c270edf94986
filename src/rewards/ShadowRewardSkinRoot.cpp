/*
 * Puts one shop model at a time on its stand, a skin or a weapon under its own root, and takes it
 * away again. TryShow switches the studio on and builds the model from the item's row; Hide
 * destroys it and switches the studio off.
 */
#include "rewards/ShadowRewardSkinRoot.h"

#include "app/statics/ItemRows.h"
#include "battle/player/CharacterLooks.h"
#include "engine/core/Fields.h"
#include "foundation/util/ObjectUtil.h"

using namespace Engine;
using namespace Korvel::Statics;

namespace Quorbit::Ingame {

void ShadowRewardSkinRoot::Describe(Fields<ShadowRewardSkinRoot>& field) {
  ENGINE_FIELDS(field, _skinRoot, _weaponRoot);
}

Common::IShopModel* ShadowRewardSkinRoot::TryShow(EShopMainCategory mainCategory, int itemId) {
  Owner().SetActive(true);
  switch (mainCategory) {
    case EShopMainCategory::Skin: return CreateSkin<CharacterSkin, Common::CharacterSkin>(itemId, _skinRoot);
    case EShopMainCategory::Weapon: return CreateSkin<CharacterWeapon, Common::CharacterWeapon>(itemId, _weaponRoot);
    default: return nullptr;
  }
}

template <class Row, class Model>
Common::IShopModel* ShadowRewardSkinRoot::CreateSkin(int itemId, Object* root) {
  // The old model goes before the new one is looked up, so an item without a model leaves the
  // stand empty.
  DestroyObj();
  const Model* original = ItemExtension::GetResource<Model>(DataBase::Get<Row>(itemId));
  Model* model = original ? Korvel::Util::ObjectUtil::Instantiate(original, root) : nullptr;
  if (!model) return nullptr;
  model->SetVisibleShopModel(true);
  _obj = model->Owner();
  return model;
}

void ShadowRewardSkinRoot::Hide() {
  DestroyObj();
  Owner().SetActive(false);
}

void ShadowRewardSkinRoot::DestroyObj() {
  if (_obj) _obj->DestroyNow();
}

}  // namespace Quorbit::Ingame
