/*
 * Dresses the character: chooses which pieces of a skin are seen, swaps its materials, switches
 * its ragdoll and fits a weapon to both hands. Grades select a set of pieces, and showing a skin
 * as a shop model goes through the same SetGrade. Weapons are found by id in the static data, then
 * created under the skin's two anchors, so the skin has to exist first. Colour lookup and
 * equipping stand apart from this, the latter writing the choice to User.
 */
#include "battle/player/CharacterLooks.h"

#include "app/save/User.h"
#include "app/statics/DataBase.h"
#include "app/statics/ItemRows.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "foundation/util/ObjectUtil.h"

using namespace Engine;
using Korvel::Core::User;
using Korvel::Statics::DataBase;
using Korvel::Statics::EShopMainCategory;
namespace ObjectUtil = Korvel::Util::ObjectUtil;

namespace Quorbit::Common {

void ShopModel::Describe(Fields<ShopModel>& field) { ENGINE_FIELDS(field, _shadowReward_Min, _shadowReward_Max); }

void CharacterSkin::SkinGradeInfo::Describe(Fields<SkinGradeInfo>& field) { ENGINE_FIELDS(field, SkinObjects); }

void CharacterSkin::Describe(Fields<CharacterSkin>& field) {
  field.Base<ShopModel>();
  ENGINE_FIELDS(field, _animator, _bodyRenderer, _allRenderers, _weaponLAnchor, _weaponRAnchor, _hipsTransform,
                _startBoostRootTransform, _rootBoneTf, _ragdollRigidbodys, _allPieces, _skinGradeInfoList);
}

Animator* CharacterSkin::Animator() const { return _animator; }

void CharacterSkin::OnFirstFrame() {
  // A grade that was applied before the first frame, for example by SetVisibleShopModel, must not
  // be reset to 0.
  if (!_isChangedGrade) SetGrade(0);
}

void CharacterSkin::SetGrade(int grade) {
  // Valid grades are the indices of the list: with three entries, 0 to 2. Anything else is logged
  // and leaves the look unchanged.
  if (grade < 0 || grade >= std::ssize(_skinGradeInfoList)) {
    return Log::Error("[CharacterSkin.SetGrade] 지원하지 않는 등급입니다. grade: {0}", grade);
  }
  // Asking for the current grade again does nothing, not even setting _isChangedGrade.
  if (std::exchange(_grade, grade) == grade) return;
  // Hiding everything before showing the grade's own list lets a piece belong to several grades.
  for (const auto& piece : _allPieces) Show(piece, false);
  const auto& pieces = _skinGradeInfoList[grade].SkinObjects;
  if (pieces.empty())
    return Log::Error("[CharacterSkin.SetGrade] 등급에 해당하는 스킨조각이 없습니다. grade: {0}", grade);
  for (const auto& piece : pieces) Show(piece, true);
  _isChangedGrade = true;
}

void CharacterSkin::SetVisibleShopModel(bool isVisible) {
  ShopModel::SetVisibleShopModel(isVisible);
  // Hiding the model leaves its grade and animation alone. Only showing it goes on to change them.
  if (!isVisible) return;
  SetGrade(MaxGrade());
  if (_animator) _animator->Play("Shop_Skin");
}

bool CharacterSkin::VisibleBody() const { return _bodyRenderer && _bodyRenderer->Owner().IsActiveSelf(); }
void CharacterSkin::SetVisibleBody(bool isVisible) { Show(_bodyRenderer, isVisible); }

void CharacterSkin::SetBodyColor(std::shared_ptr<Material> colorMaterial) {
  if (!_bodyRenderer) return Log::Error("[CharacterSkin.SetBodyColor] Body 렌더러를 찾을 수 없습니다.");
  _bodyRenderer->SetMaterial(std::move(colorMaterial));
}

// The renderers are all given the same material object, so a later change to it shows on each of
// them. Empty entries are skipped.
void CharacterSkin::SetMaterialToAllRenderers(const std::shared_ptr<Material>& mat) {
  for (Renderer* renderer : _allRenderers) {
    if (renderer) renderer->SetMaterial(mat);
  }
}

void CharacterSkin::SetEnableRagdoll(bool isOn) {
  // The bones are touched only when the state really changes, so repeated calls cost nothing.
  if (std::exchange(_enableRagdoll, isOn) == isOn) return;
  for (Body* bone : _ragdollRigidbodys) {
    if (!bone) continue;
    // When on, physics moves the bones and gravity pulls them. When off, they are kinematic again
    // and forces no longer move them.
    bone->SetKinematic(!isOn);
    bone->SetGravity(isOn);
  }
}

void CharacterSkin::AddForceToRagdoll(Vec3 force) {
  // Without an active ragdoll, a hips transform or a body on it, the force is quietly dropped. The
  // push goes to the hips alone.
  auto* hips = _enableRagdoll && _hipsTransform ? _hipsTransform->Get<Body>() : nullptr;
  if (hips) hips->AddImpulse(force);
}

void CharacterWeapon::Describe(Fields<CharacterWeapon>& field) {
  field.Base<ShopModel>();
  ENGINE_FIELDS(field, _initLocalPos, _initLocalRot, _initLocalScale);
}

// Returns true only when both hands have been armed. The left weapon comes first and the right is
// tried only after it succeeds, so when the right one fails the result is false while weaponL
// still holds the left.
bool CharacterWeapon::AttachWeaponToSkin(int id, const CharacterSkin* skin, Ref<CharacterWeapon>& weaponL,
                                         Ref<CharacterWeapon>& weaponR) {
  // Both results are cleared before any check, so a caller never keeps an old weapon after a
  // failure. The objects they pointed to are not destroyed here.
  weaponL = weaponR = nullptr;
  if (!skin) {
    Log::Error("[CharacterWeapon.AttachWeaponToSkin] 생성한 무기를 장착할 스킨 정보가 없습니다.");
    return false;
  }
  const auto* row = DataBase::Get<Korvel::Statics::CharacterWeapon>(id);
  if (!row) {
    Log::Error("[CharacterWeapon.AttachWeaponToSkin] 생성할 무기의 스태틱 정보를 찾을 수 없습니다. id: {0}", id);
    return false;
  }
  weaponL = AttachWeaponToSkin_(skin->WeaponTransform_Left(), row->resource_path_left);
  if (weaponL) weaponR = AttachWeaponToSkin_(skin->WeaponTransform_Right(), row->resource_path_right);
  return static_cast<bool>(weaponR);
}

CharacterWeapon* CharacterWeapon::AttachWeaponToSkin_(Object* parent, const std::string& resourcePath) {
  // Checked before loading, so that no weapon is created without a hand to hold it.
  if (!parent) {
    Log::Error("[CharacterWeapon._AttachWeaponToSkin] 무기를 붙일 부모 트랜스폼을 찾을 수 없습니다.");
    return nullptr;
  }
  auto* weapon = ObjectUtil::LoadAndInstantiate<CharacterWeapon>(resourcePath, parent);
  if (!weapon) {
    Log::Error("[CharacterWeapon._AttachWeaponToSkin] 무기를 생성하지 못했습니다. path: {}", resourcePath);
    return nullptr;
  }
  // Each weapon carries its own offset from the hand. It is set after the weapon is placed under
  // its parent, because the pose is relative to that anchor, and the stored angles are converted
  // to a rotation on the way.
  weapon->Owner().SetLocalPose({weapon->_initLocalPos, Euler(weapon->_initLocalRot), weapon->_initLocalScale});
  return weapon;
}

void CharacterWeapon::RemoveWeaponFromSkin(const CharacterWeapon* weapon) { ObjectUtil::SafeDestroy(weapon); }

void CharacterColorSettings::Data::Describe(Fields<Data>& field) { ENGINE_FIELDS(field, CharacterColorId, MainColor); }

void CharacterColorSettings::Describe(Fields<CharacterColorSettings>& field) { ENGINE_FIELDS(field, _dataList); }

// A failed load is logged and gives null, so callers have to check the result before asking for a
// colour.
const CharacterColorSettings* CharacterColorSettings::Instance() {
  const auto settings = Resources::Load<CharacterColorSettings>("CharacterColor/CharacterColorSettings");
  if (!settings) Log::Error("[CharacterColorSettings] .");
  return settings.get();
}

// The first entry with the id wins, and an unknown id gives white instead of an error.
Color CharacterColorSettings::GetColor(int characterColorId) const {
  const auto entry = std::ranges::find(_dataList, characterColorId, &Data::CharacterColorId);
  return entry == _dataList.end() ? Color::White() : entry->MainColor;
}

// True means that the category can be equipped and the id was passed to User. The id itself is not
// checked here, and other categories return false with nothing changed.
bool EquipHelper::TryEquip(EShopMainCategory mainCategory, int itemId) {
  switch (mainCategory) {
    case EShopMainCategory::Skin: User::SetSkin(itemId); return true;
    case EShopMainCategory::Weapon: User::SetItem(itemId); return true;
    default: return false;
  }
}

}  // namespace Quorbit::Common
