/*
 * Builds the character's model and weapons from saved or given item ids and swaps them during
 * play. The skin is made first and the weapon second, because weapons are attached to the skin. A
 * saved id without a row falls back to the starter pack's, and `TryChangeSkinIngame` also brings
 * the tier's size and the camera's target over to the new body.
 */
#include "app/save/User.h"
#include "app/save/UserData.h"
#include "app/startup/BuildSetting.h"
#include "app/statics/DataBase.h"
#include "app/statics/ItemRows.h"
#include "app/statics/RemoteConfig.h"
#include "battle/flow/BattleManager.h"
#include "battle/player/CharacterLooks.h"
#include "battle/player/Player.h"
#include "battle/stage/StageConfig.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "foundation/util/ObjectUtil.h"

using namespace Engine;
using namespace Korvel::Statics;
using Korvel::BuildTools::BuildSetting;
using Korvel::Core::User;

namespace Quorbit {
namespace {

constexpr int NONE_CHOSEN = -1;

/// A saved id whose row is gone counts as no choice: without a body, the save could never be played again.
template <class Row>
int StillKnown(int savedId) {
  return DataBase::Get<Row>(savedId) ? savedId : NONE_CHOSEN;
}

}  // namespace

Object* Player::ModelRootBoneTransform() const { return _skin ? _skin->RootBoneTransform() : nullptr; }

int Player::SavedSkinId() { return StillKnown<CharacterSkin>(User::Skin()); }

bool Player::TryCreateSkin(bool forced) { return TryCreateSkin_(SavedSkinId(), forced) && RefreshWeapon(); }

bool Player::TryCreateSkin_(int skinId, bool forced) {
  // Unless forced, an existing skin counts as success and is kept.
  if (_skin && !forced) return true;
  if (skinId == NONE_CHOSEN) skinId = GetRemoteConfigInt(RemoteConfig::STARTERPACK_SKIN);
  const auto* row = DataBase::Get<CharacterSkin>(skinId);
  if (!row) {
    Log::Error("[Player.TryCreateSkin] 생성할 스킨의 스태틱스 정보를 가져올 수 없습니다. statics-id: {0}", skinId);
    return false;
  }
  const Object* original = Resources::Template(row->resource_path);
  if (!original) {
    Log::Error("[Player.TryCreateSkin] 생성할 스킨의 리소스 경로를 가져올 수 없습니다. id: {0},  path: {1}", skinId,
               row->resource_path);
    return false;
  }
  auto* skin = Korvel::Util::ObjectUtil::Instantiate<Common::CharacterSkin>(original, &Owner());
  if (!skin) {
    Log::Error("[Player.TryCreateSkin] 스킨 생성에 실패했습니다. id: {0},  path: {1}", skinId, row->resource_path);
    return false;
  }

  // The trail may hang from the old skin, so it has to move before that skin is destroyed.
  if (_startBoostTrail) {
    _startBoostTrail->SetParent(skin->StartBoostRootTransform());
    _startBoostTrail->SetLocalPose({});
  }
  // Destroyed only now, so that the failures above leave the old model in place.
  if (_skin) _skin->Owner().DestroyNow();
  _skin = skin;
  animator = skin->Animator();
  // `Transcend` returns early under the same cheat, so the highest grade is set here.
  if (Battle().data_StageConfig->cheat_FullSkinFromStart_OnlyDev && BuildSetting::IS_DEV())
    skin->SetGrade(skin->MaxGrade());
  ApplySkinColor();
  return true;
}

bool Player::TryChangeSkinIngame(int skinId) {
  if (!TryCreateSkin_(skinId, true) || !RefreshWeapon()) return false;
  // Without this reset `Transcend` would do nothing after a tier at or past the last, and the new
  // body would not get its size.
  transcendLevel = 0;  // The new skin starts bare, however far the old one had come.
  Transcend(EarnedTier(), true);
  // The bone followed so far belonged to the old model.
  Battle().SetEndgameCamFollowY(ModelRootBoneTransform());
  return true;
}

void Player::ClearWeapon() {
  // `exchange` empties the member as it hands the weapon over, so that `TryCreateWeapon_` does not
  // take the old weapon for a current one.
  Common::CharacterWeapon::RemoveWeaponFromSkin(std::exchange(_weaponL, nullptr));
  Common::CharacterWeapon::RemoveWeaponFromSkin(std::exchange(_weaponR, nullptr));
}

bool Player::RefreshWeapon() {
  ClearWeapon();
  return TryCreateWeapon_(StillKnown<CharacterWeapon>(User::Item()));
}

bool Player::TryCreateWeapon_(int weaponId) {
  // A weapon in either hand counts as done; to change weapons, call `ClearWeapon` first.
  if (_weaponL || _weaponR) return true;
  if (weaponId == NONE_CHOSEN) weaponId = GetRemoteConfigInt(RemoteConfig::STARTERPACK_WEAPON);
  return Common::CharacterWeapon::AttachWeaponToSkin(weaponId, _skin, _weaponL, _weaponR);
}

bool Player::TryChangeWeaponIngame(int weaponId) {
  ClearWeapon();
  // The old weapon is already off by now, and a failure does not bring it back.
  if (!TryCreateWeapon_(weaponId)) return false;
  PlayAnimation("Change");
  return true;
}

void Player::HideWeapons() {
  Show(_weaponL, false);
  Show(_weaponR, false);
}

std::shared_ptr<Material> Player::LoadSkinColor() {
  const int id = Common::UserData::SkinColorId();
  const auto* row = DataBase::Get<CharacterColor>(id);
  if (!row) {
    Log::Error("[Player.ApplySkinColor] 스킨 컬러 정보를 찾을 수 없습니다. id: {0}", id);
    return nullptr;
  }
  auto material = Resources::Load<Material>(row->resource_path);
  if (!material) Log::Error("[Player.ApplySkinColor] 스킨 컬러 매터리얼을 로드할 수 없습니다. id: {0}", id);
  return material;
}

void Player::ApplySkinColor() {
  // Without a row or a material the skin keeps the colour it has.
  if (const auto material = _skin ? LoadSkinColor() : nullptr) _skin->SetBodyColor(material);
}

}  // namespace Quorbit
