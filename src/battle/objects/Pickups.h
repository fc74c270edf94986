#pragma once

#include "battle/objects/BattleItem.h"

namespace Korvel::Statics {
struct ShopItem;
}

namespace Quorbit {

/// A coin.
class ItemAI_Diamond final : public BaseItemAI {
  void CollisionProc() override;
};

class ItemAI_GoldenKey final : public BaseItemAI {
  void CollisionProc() override;
};

/// A ticket for a boss raid.
class ItemAI_Ticket final : public BaseItemAI {
  void CollisionProc() override;
};

/// The skin or weapon that a trial stage lends for the rest of the run. On other stages it removes itself.
class ItemAI_SkinTrial final : public BaseItemAI {
 public:
  static void Describe(Engine::Fields<ItemAI_SkinTrial>& field);

 private:
  void OnFirstFrame() override;
  void CollisionProc() override;
  void CreateSkin();
  template <class Row, class Look>
  void CreateSkin(int itemId, Engine::Object* root);

  Engine::Ref<Engine::Object> _skinRoot, _weaponRoot;
  Engine::Ref<Engine::Object> _skinStayFx, _weaponStayFx, _skinEatFx, _weaponEatFx;
  const Korvel::Statics::ShopItem* _info = nullptr;
  bool _isActive = true;
};

}  // namespace Quorbit
