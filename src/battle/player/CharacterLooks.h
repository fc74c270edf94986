#pragma once

#include "battle/Forward.h"
#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/scene/Object.h"

namespace Korvel::Statics {
enum class EShopMainCategory;
}

/// The components on the skin and weapon templates, which the run, the shop and the rewards all show.
namespace Quorbit::Common {

/// A skin or a weapon on show.
class IShopModel {
 public:
  virtual bool VisibleShopModel() const = 0;
  virtual void SetVisibleShopModel(bool isVisible) = 0;
  /// The shares of the picture's height between which the silhouette reward fills the model.
  virtual float ShadowRewardHeightNormalMin() const = 0;
  virtual float ShadowRewardHeightNormalMax() const = 0;

 protected:
  ~IShopModel() = default;
};

/// What skins and weapons have in common.
class ShopModel : public Engine::Component, public IShopModel {
 public:
  static void Describe(Engine::Fields<ShopModel>& field);

  bool VisibleShopModel() const final { return Owner().IsActiveSelf(); }
  void SetVisibleShopModel(bool isVisible) override { Owner().SetActive(isVisible); }
  float ShadowRewardHeightNormalMin() const final { return _shadowReward_Min; }
  float ShadowRewardHeightNormalMax() const final { return _shadowReward_Max; }

 private:
  float _shadowReward_Min = 0;
  float _shadowReward_Max = 1;
};

/// Marks a part of a skin that the grades switch on and off.
class CharacterSkinPiece final : public Engine::Component {};

/// A rigged body that gains pieces from grade to grade, and can fall as a ragdoll.
class CharacterSkin final : public ShopModel {
 public:
  /// Exactly the pieces that one grade shows.
  struct SkinGradeInfo {
    static void Describe(Engine::Fields<SkinGradeInfo>& field);
    std::vector<Engine::Ref<CharacterSkinPiece>> SkinObjects;
  };

  static void Describe(Engine::Fields<CharacterSkin>& field);

  /// -1 until one is set.
  int Grade() const { return _grade; }
  int MinGrade() const { return 0; }
  int MaxGrade() const { return std::max(static_cast<int>(_skinGradeInfoList.size()) - 1, 0); }
  void SetGrade(int grade);

  /// On show it stands at its highest grade, in the shop pose.
  void SetVisibleShopModel(bool isVisible) override;
  bool VisibleBody() const;
  void SetVisibleBody(bool isVisible);
  void SetBodyColor(std::shared_ptr<Engine::Material> colorMaterial);
  void SetMaterialToAllRenderers(const std::shared_ptr<Engine::Material>& mat);

  bool EnableRagdoll() const { return _enableRagdoll; }
  void SetEnableRagdoll(bool isOn);
  void ResetRagdoll() { SetEnableRagdoll(false); }
  /// An impulse on the hips, while the ragdoll is on.
  void AddForceToRagdoll(Engine::Vec3 force);

  Engine::Animator* Animator() const;
  Engine::Object* RootBoneTransform() const { return _rootBoneTf; }
  Engine::Object* HipsTransform() const { return _hipsTransform; }
  Engine::Object* WeaponTransform_Left() const { return _weaponLAnchor; }
  Engine::Object* WeaponTransform_Right() const { return _weaponRAnchor; }
  Engine::Object* StartBoostRootTransform() const { return _startBoostRootTransform; }

 private:
  void OnFirstFrame() override;

  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<Engine::Renderer> _bodyRenderer;
  std::vector<Engine::Ref<Engine::Renderer>> _allRenderers;
  Engine::Ref<Engine::Object> _weaponLAnchor, _weaponRAnchor, _hipsTransform, _startBoostRootTransform, _rootBoneTf;
  std::vector<Engine::Ref<Engine::Body>> _ragdollRigidbodys;
  std::vector<Engine::Ref<CharacterSkinPiece>> _allPieces;
  std::vector<SkinGradeInfo> _skinGradeInfoList;
  int _grade = -1;
  bool _isChangedGrade = false;
  bool _enableRagdoll = false;
};

/// One of the two weapons in a skin's hands.
class CharacterWeapon final : public ShopModel {
 public:
  static void Describe(Engine::Fields<CharacterWeapon>& field);

  /// Makes both weapons of a table row. When only the right one fails, the left stays attached.
  static bool AttachWeaponToSkin(int id, const CharacterSkin* skin, Engine::Ref<CharacterWeapon>& weaponL,
                                 Engine::Ref<CharacterWeapon>& weaponR);
  static void RemoveWeaponFromSkin(const CharacterWeapon* weapon);

 private:
  static CharacterWeapon* AttachWeaponToSkin_(Engine::Object* parent, const std::string& resourcePath);

  // Its pose in the hand.
  Engine::Vec3 _initLocalPos{0}, _initLocalRot{0}, _initLocalScale{1};
};

/// The colour that stands for each body colour on the lobby's wheel.
class CharacterColorSettings final : public Engine::Asset {
 public:
  struct Data {
    static void Describe(Engine::Fields<Data>& field);
    int CharacterColorId = -1;
    Engine::Color MainColor;
  };

  static void Describe(Engine::Fields<CharacterColorSettings>& field);
  /// Null, with an error line, when the asset is missing.
  static const CharacterColorSettings* Instance();

  /// White for an unknown id.
  Engine::Color GetColor(int characterColorId) const;

 private:
  std::vector<Data> _dataList;
};

struct EquipHelper {
  /// Marks the item as worn in the save record; the caller saves. False for an unknown category.
  static bool TryEquip(Korvel::Statics::EShopMainCategory mainCategory, int itemId);
};

}  // namespace Quorbit::Common
